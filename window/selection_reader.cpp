#include "selection_reader.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quillot {

namespace {

constexpr int PatienceMs = 5000;               // for each answer of the owner
constexpr std::uint32_t PieceWords = 1 << 18;  // 1 MiB of the property at a time

std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t atom = reply != nullptr ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A property's reply, freed with it.
struct PropertyReply {
    explicit PropertyReply(xcb_get_property_reply_t* r) : reply(r) {}
    ~PropertyReply() { std::free(reply); }
    PropertyReply(const PropertyReply&) = delete;
    PropertyReply& operator=(const PropertyReply&) = delete;

    std::string_view Value() const {
        return {static_cast<const char*>(xcb_get_property_value(reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(reply))};
    }

    xcb_get_property_reply_t* reply;
};

}  // namespace

std::unique_ptr<SelectionReader> SelectionReader::Start(QClipboard::Mode mode, Piece piece,
                                                        Done done) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection) return nullptr;
    xcb_connection_t* connection = x11->connection();
    std::unique_ptr<SelectionReader> reader(
        new SelectionReader(connection, std::move(piece), std::move(done)));

    const std::uint32_t selection = mode == QClipboard::Selection ? std::uint32_t{XCB_ATOM_PRIMARY}
                                                                  : Atom(connection, "CLIPBOARD");
    const std::uint32_t utf8 = Atom(connection, "UTF8_STRING");
    reader->incremental_ = Atom(connection, "INCR");
    reader->property_ = Atom(connection, "QUILLOT_PASTE");
    if (selection == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE || reader->property_ == XCB_ATOM_NONE) {
        return nullptr;
    }

    // A window of its own receives the text, so that the toolkit's windows see none of it.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    reader->window_ = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, reader->window_, screen->root, 0, 0, 1, 1,
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    QCoreApplication::instance()->installNativeEventFilter(reader.get());
    xcb_convert_selection(connection, reader->window_, selection, utf8, reader->property_,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
    reader->patience_.start(PatienceMs);
    return reader;
}

SelectionReader::SelectionReader(xcb_connection_t* connection, Piece piece, Done done)
    : connection_(connection), piece_(std::move(piece)), done_(std::move(done)) {
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, [this] { Finish(End::Failed); });
}

SelectionReader::~SelectionReader() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (window_ != 0) {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }
}

void SelectionReader::Abandon(std::unique_ptr<SelectionReader> reader) {
    if (reader == nullptr) return;
    SelectionReader* left = reader.release();
    left->abandoned_ = true;
    left->piece_ = nullptr;
    left->done_ = nullptr;
    if (left->state_ == State::Finished) {
        left->deleteLater();
    } else if (left->state_ == State::Incremental) {
        left->state_ = State::Draining;
    }
}

bool SelectionReader::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || state_ == State::Finished) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != window_) return false;
            if (state_ != State::Asked) return true;
            if (notify->property == XCB_ATOM_NONE) {
                Finish(End::NoText);
            } else {
                state_ = State::Whole;
                ReadProperty();
            }
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == window_ && change->atom == property_ &&
                change->state == XCB_PROPERTY_NEW_VALUE) {
                if (state_ == State::Incremental) ReadIncrement();
                if (state_ == State::Draining) DropIncrement();
            }
            // The toolkit sees these too: it may be the owner, waiting for the deletions.
            return false;
        }
        default:
            return false;
    }
}

void SelectionReader::ReadProperty() {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, offset_, PieceWords);
    const PropertyReply got(xcb_get_property_reply(connection_, cookie, nullptr));
    if (got.reply == nullptr) return Finish(End::Failed);
    if (got.reply->type == incremental_) {
        // The owner sends the text in pieces, each once the last one is taken away.
        state_ = abandoned_ ? State::Draining : State::Incremental;
        Delete();
        return;
    }
    if (got.reply->format != 8) return Finish(End::NoText);
    const std::string_view value = got.Value();
    offset_ += static_cast<std::uint32_t>(value.size() / 4);
    const bool wanted = !abandoned_ && piece_(value);
    if (!wanted || got.reply->bytes_after == 0) {
        Delete();
        return Finish(End::Complete);
    }
    // The rest later, so that the events in between are handled first.
    patience_.start(PatienceMs);
    QTimer::singleShot(0, this, [this] {
        if (state_ == State::Whole) ReadProperty();
    });
}

void SelectionReader::ReadIncrement() {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff);
    const PropertyReply got(xcb_get_property_reply(connection_, cookie, nullptr));
    xcb_flush(connection_);
    if (got.reply == nullptr) return Finish(End::Failed);
    if (got.reply->type == XCB_ATOM_NONE) return;  // news of a piece already taken
    const std::string_view value = got.Value();
    if (value.empty()) return Finish(End::Complete);
    patience_.start(PatienceMs);
    if (!piece_(value)) {
        Report(End::Complete);
        state_ = State::Draining;
    }
}

void SelectionReader::DropIncrement() {
    // Only the size: the owner goes on to the next piece once this one is deleted.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    const PropertyReply got(xcb_get_property_reply(connection_, cookie, nullptr));
    if (got.reply == nullptr) return Finish(End::Failed);
    if (got.reply->type == XCB_ATOM_NONE) return;  // news of a piece already taken
    Delete();
    if (got.reply->bytes_after == 0) Finish(End::Complete);
}

void SelectionReader::Delete() {
    xcb_delete_property(connection_, window_, property_);
    xcb_flush(connection_);
    patience_.start(PatienceMs);
}

void SelectionReader::Report(End end) {
    if (reported_) return;
    reported_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, end] {
            const Done done = std::move(done_);
            done_ = nullptr;
            if (done) done(end);
        },
        Qt::QueuedConnection);
}

void SelectionReader::Finish(End end) {
    if (state_ == State::Finished) return;
    state_ = State::Finished;
    patience_.stop();
    Report(end);
    if (abandoned_) deleteLater();
}

}  // namespace quillot
