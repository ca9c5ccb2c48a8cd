// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection_reader.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quillot {

namespace {

// Two native event filters take text from other X11 programs without waiting for its owner. A
// SelectionReader has a window of its own, to which the owner's text comes as a property. The
// owner's answer moves the state from Asked to Whole, and ReadProperty hands the text on in
// pieces, or goes over to Incremental, where each property event brings ReadIncrement one more.
// Report queues the single call of Done, and Finish stops the work. DropWatch remembers what a
// drag offers, so that its drop can be passed to Start while it is being delivered.
constexpr int PatienceMs = 5000;               // for each answer of the owner
constexpr int DrainMs = 2000;                  // for an owner let finish what nobody reads
constexpr std::uint32_t PieceWords = 1 << 18;  // 1 MiB of the property at a time

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Asks the server for the number of a name, creating it if need be, and waits for the reply. A
// failed request gives XCB_ATOM_NONE, which Ask checks for the selection, the target and the
// property.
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
    // Takes over the reply, which may be null after a failed request, so callers test it before
    // they call Value. A copy would free the same reply twice, hence no copying.
    explicit PropertyReply(xcb_get_property_reply_t* r) : reply(r) {}
    ~PropertyReply() { std::free(reply); }
    PropertyReply(const PropertyReply&) = delete;
    PropertyReply& operator=(const PropertyReply&) = delete;

    // The view points into the reply and is good only as long as this object lives.
    std::string_view Value() const {
        return {static_cast<const char*>(xcb_get_property_value(reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(reply))};
    }

    xcb_get_property_reply_t* reply;
};

// Sets the events that this connection hears of a window of another program, ignoring an
// error (the window may be gone already).
void HearOf(xcb_connection_t* connection, std::uint32_t window, std::uint32_t events) {
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &events);
    // Discarding the reply also drops an error, which would otherwise turn up among the
    // connection's events.
    xcb_discard_reply(connection, cookie.sequence);
}

}  // namespace

std::unique_ptr<SelectionReader> SelectionReader::Start(QClipboard::Mode mode, Piece piece,
                                                        Done done) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return nullptr;
    // Other modes, such as FindBuffer, have no X11 selection here, so they give null like a
    // missing X11 connection.
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection) return nullptr;
    const std::uint32_t selection = mode == QClipboard::Selection ? std::uint32_t{XCB_ATOM_PRIMARY}
                                                                  : Atom(connection, "CLIPBOARD");
    return Ask(connection, selection, Atom(connection, "UTF8_STRING"), XCB_CURRENT_TIME,
               std::move(piece), std::move(done));
}

std::unique_ptr<SelectionReader> SelectionReader::Start(const DropOffer& drop, Piece piece,
                                                        Done done) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return nullptr;
    // A drop's text is asked for with the time from the drop message, where a paste uses
    // XCB_CURRENT_TIME.
    return Ask(connection, Atom(connection, "XdndSelection"), drop.target, drop.time,
               std::move(piece), std::move(done));
}

// Returns null when a needed atom is missing. The destructor copes with that half-built reader,
// since window_ and owner_ are still 0. Otherwise the order matters: the window listens for
// property changes, the filter is installed and the owner is watched before the request goes out,
// so that no answer is missed.
std::unique_ptr<SelectionReader> SelectionReader::Ask(xcb_connection_t* connection,
                                                      std::uint32_t selection,
                                                      std::uint32_t target, std::uint32_t time,
                                                      Piece piece, Done done) {
    std::unique_ptr<SelectionReader> reader(
        new SelectionReader(connection, std::move(piece), std::move(done)));
    reader->incremental_ = Atom(connection, "INCR");
    reader->property_ = Atom(connection, "QUILLOT_PASTE");
    if (selection == XCB_ATOM_NONE || target == XCB_ATOM_NONE ||
        reader->property_ == XCB_ATOM_NONE) {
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
    reader->WatchOwner(selection);
    xcb_convert_selection(connection, reader->window_, selection, target, reader->property_,
                          time);
    xcb_flush(connection);
    reader->patience_.start(PatienceMs);
    return reader;
}

SelectionReader::SelectionReader(xcb_connection_t* connection, Piece piece, Done done)
    : connection_(connection), piece_(std::move(piece)), done_(std::move(done)) {
    patience_.setSingleShot(true);
    // One timer serves both limits: PatienceMs for the next answer and DrainMs for an owner being
    // let finish. Either running out ends in Failed, which an abandoned reader tells nobody.
    connect(&patience_, &QTimer::timeout, this, [this] { Finish(End::Failed); });
}

SelectionReader::~SelectionReader() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // owner_ is 0 when no owner is watched or it has ended, so there is nothing to undo then.
    if (owner_ != 0) HearOf(connection_, owner_, 0);
    if (window_ != 0) xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

// Takes the reader from its holder, after which the reader owns itself: Finish deletes it when the
// transfer ends or time runs out. Clearing the callbacks matters because they may refer to the
// holder, which can be gone by then.
void SelectionReader::Abandon(std::unique_ptr<SelectionReader> reader) {
    if (reader == nullptr) return;
    SelectionReader* left = reader.release();
    left->abandoned_ = true;
    left->piece_ = nullptr;
    left->done_ = nullptr;
    switch (left->state_) {
        case State::Finished:
            // Finish has already run and will not delete it. A queued report may still come first,
            // and finds done_ empty.
            left->deleteLater();
            break;
        case State::Asked:  // the answer may yet start pieces
        case State::Incremental:
            left->Drain();
            break;
        case State::Whole:  // ends at its next read
        case State::Draining:
            break;
    }
}

void SelectionReader::WatchOwner(std::uint32_t selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection), nullptr);
    const std::uint32_t owner = reply != nullptr ? reply->owner : std::uint32_t{XCB_WINDOW_NONE};
    std::free(reply);
    // A window of this program keeps the events that the toolkit chose for it; this program
    // never leaves its own paste unanswered.
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // The server gives each client one range of ids. With base 0x04000000 and mask 0x001fffff,
    // window 0x04000007 gives 0x04000000 without the mask's bits and is this program's own, while
    // 0x02600001 gives 0x02600000 and is another's.
    if (owner == XCB_WINDOW_NONE || (owner & ~setup->resource_id_mask) == setup->resource_id_base) {
        return;
    }
    owner_ = owner;
    HearOf(connection_, owner_, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
}

// Runs for each native event of the application. It returns true just for answers sent to this
// reader's window, and lets everything else go on to the toolkit.
bool SelectionReader::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || state_ == State::Finished) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as an owner's answer is: 159 & 0x7f gives
    // 31, XCB_SELECTION_NOTIFY.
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
            // In the states Asked and Whole a new value is passed over: the property is read once
            // the owner's answer says that it is ready.
            if (change->window == window_ && change->atom == property_ &&
                change->state == XCB_PROPERTY_NEW_VALUE) {
                if (state_ == State::Incremental) {
                    ReadIncrement();
                } else if (state_ == State::Draining) {
                    DropIncrement();
                }
            }
            // The toolkit sees these too: it may be the owner, waiting for the deletions.
            return false;
        }
        case XCB_DESTROY_NOTIFY: {
            // The owner ended; a text it was still to send never comes.
            const auto* gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (owner_ != 0 && gone->window == owner_) {
                // Cleared before finishing, so that the destructor does not address a window that
                // no longer exists.
                owner_ = 0;
                Finish(End::Failed);
            }
            return false;
        }
        default:
            return false;
    }
}

// Reads one piece at offset_ and leaves the property in place until the last. For 2.5 MiB the
// offsets are 0, 262144 and 524288 words, and bytes_after is 0 on the third read. The first read
// also shows whether the text will come incrementally instead.
void SelectionReader::ReadProperty() {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, offset_, PieceWords);
    const PropertyReply got(xcb_get_property_reply(connection_, cookie, nullptr));
    if (got.reply == nullptr) return Finish(End::Failed);
    if (got.reply->type == incremental_) {
        // The owner sends the text in pieces, each once the last one is taken away.
        if (abandoned_) {
            state_ = State::Draining;  // within the time that Abandon gave
            // Deleting the INCR property tells the owner to send the first piece.
            Delete();
        } else {
            state_ = State::Incremental;
            Delete();
            patience_.start(PatienceMs);
        }
        return;
    }
    if (got.reply->format != 8) return Finish(End::NoText);
    const std::string_view value = got.Value();
    offset_ += static_cast<std::uint32_t>(value.size() / 4);
    // abandoned_ is tested first because Abandon has emptied piece_, and calling an empty function
    // would throw.
    const bool wanted = !abandoned_ && piece_(value);
    if (!wanted || got.reply->bytes_after == 0) {
        Delete();
        return Finish(End::Complete);
    }
    // The rest later, so that the events in between are handled first.
    patience_.start(PatienceMs);
    // The timer is bound to this, so a destroyed reader gets no call. The state is checked again
    // because the owner's end may have finished the reading in between.
    QTimer::singleShot(0, this, [this] {
        if (state_ == State::Whole) ReadProperty();
    });
}

// Reads a whole piece and deletes it in one request, the deletion being the owner's sign to send
// the next. An empty piece marks the end of the text.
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
        // The caller hears at once that it has enough, while the owner is let finish. The report
        // of the later Finish then does nothing.
        Report(End::Complete);
        Drain();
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
}

void SelectionReader::Drain() {
    // An owner that never ends would keep this program busy: after DrainMs it is left waiting.
    if (state_ == State::Incremental) state_ = State::Draining;
    patience_.start(DrainMs);
}

// Queued, because it can be reached from the native event filter or just after a call of piece_.
// The first end reported wins.
void SelectionReader::Report(End end) {
    if (reported_) return;
    reported_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, end] {
            // Moved to a local first, so that the callback outlives the reader if it destroys it.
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
    // Deferred, since members of this object are still running.
    if (abandoned_) deleteLater();
}

std::unique_ptr<DropWatch> DropWatch::Start() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return nullptr;
    std::unique_ptr<DropWatch> watch(new DropWatch(connection));
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    return watch;
}

DropWatch::DropWatch(xcb_connection_t* connection)
    : connection_(connection),
      enter_(Atom(connection, "XdndEnter")),
      leave_(Atom(connection, "XdndLeave")),
      drop_(Atom(connection, "XdndDrop")),
      typeList_(Atom(connection, "XdndTypeList")),
      utf8Targets_{Atom(connection, "UTF8_STRING"), Atom(connection, "text/plain;charset=utf-8")} {}

DropWatch::~DropWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Keeps source_ and target_ from the enter message until the leave or drop. Each X11 event clears
// the last offer, so Current has a value only while the drop's own message is handled. It always
// returns false, leaving the drag to the toolkit.
bool DropWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    // The toolkit delivers a drop while it handles the drop's message, before the next event.
    dropping_.reset();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* said = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (said->format != 32) return false;
    const std::uint32_t* data = said->data.data32;
    if (said->type == enter_) {
        source_ = data[0];
        // Bit 0 of data[1] says that the source has more than three types and lists them on its
        // window.
        target_ = Utf8Target(source_, (data[1] & 1) != 0, data + 2);
    } else if (said->type == leave_) {
        source_ = target_ = 0;
    } else if (said->type == drop_) {
        // A drop counts only from the window that entered last, and only if it offered UTF-8.
        if (data[0] == source_ && target_ != 0) dropping_ = DropOffer{target_, data[2]};
        source_ = target_ = 0;
    }
    return false;
}

// The order of utf8Targets_ decides, not the source's: if text/plain;charset=utf-8 is offered
// before UTF8_STRING, UTF8_STRING is still returned. If the list cannot be read, the three types
// from the message are used.
std::uint32_t DropWatch::Utf8Target(std::uint32_t source, bool listed,
                                    const std::uint32_t* types) const {
    // Up to three types come with the message; more are listed on the source's window.
    std::vector<std::uint32_t> offered(types, types + 3);
    if (listed) {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, source, typeList_, XCB_ATOM_ATOM, 0, 1024);
        const PropertyReply got(xcb_get_property_reply(connection_, cookie, nullptr));
        if (got.reply != nullptr && got.reply->format == 32) {
            const auto* atoms = static_cast<const std::uint32_t*>(xcb_get_property_value(got.reply));
            // The length is in bytes and an atom takes four, so 40 bytes hold 10 types.
            offered.assign(atoms, atoms + xcb_get_property_value_length(got.reply) / 4);
        }
    }
    for (const std::uint32_t target : utf8Targets_) {
        if (std::find(offered.begin(), offered.end(), target) != offered.end()) return target;
    }
    return 0;
}

}  // namespace quillot
