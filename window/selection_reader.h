// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text of the X11 clipboard, primary selection or a drop without waiting for it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

struct xcb_connection_t;

namespace quillot {

// A drop from another program that offers its text in UTF-8: what it takes to ask for the text.
struct DropOffer {
    std::uint32_t target = 0;  // the form of UTF-8 text asked for
    std::uint32_t time = 0;    // the drop's time, as the owner expects it
};

// Asks the selection's owner for its text in UTF-8 and hands the text on in pieces as they
// arrive, from the event loop: a text of any size costs neither a wait nor more memory than a
// piece. Only on X11; elsewhere Start gives null.
class SelectionReader final : public QObject, public QAbstractNativeEventFilter {
  public:
    enum class End {
        Complete,  // the whole text came, or as much of it as Piece asked for
        NoText,    // the owner has no text in UTF-8 (or there is no owner)
        Failed,    // the owner stopped answering, or ended before the text did
    };
    // Takes a piece; false when no more is wanted.
    using Piece = std::function<bool(std::string_view)>;
    // Called once, from the event loop, never from within Piece; no more pieces after it.
    using Done = std::function<void(End)>;

    static std::unique_ptr<SelectionReader> Start(QClipboard::Mode mode, Piece piece, Done done);
    // The text of the drop that the toolkit is delivering; call it from the drop's event.
    static std::unique_ptr<SelectionReader> Start(const DropOffer& drop, Piece piece, Done done);
    // Stops handing on pieces and calls nobody. An owner that has begun sending is let finish
    // for at most a second or two, the pieces dropped unread, since some owners serve no one
    // else until then; the reader then deletes itself.
    static void Abandon(std::unique_ptr<SelectionReader> reader);
    ~SelectionReader() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    SelectionReader(xcb_connection_t* connection, Piece piece, Done done);
    static std::unique_ptr<SelectionReader> Ask(xcb_connection_t* connection,
                                                std::uint32_t selection, std::uint32_t target,
                                                std::uint32_t time, Piece piece, Done done);
    void WatchOwner(std::uint32_t selection);
    void ReadProperty();
    void ReadIncrement();
    void DropIncrement();
    void Delete();
    void Drain();
    void Report(End end);
    void Finish(End end);

    xcb_connection_t* connection_;
    Piece piece_;
    Done done_;
    std::uint32_t window_ = 0;
    std::uint32_t property_ = 0;
    std::uint32_t incremental_ = 0;  // the INCR type, for texts sent in pieces
    std::uint32_t owner_ = 0;        // the owner's window, watched for its end
    enum class State { Asked, Whole, Incremental, Draining, Finished } state_ = State::Asked;
    bool reported_ = false;     // Done is called
    bool abandoned_ = false;    // nobody waits for the text
    std::uint32_t offset_ = 0;  // Whole: how much of the property was read, in 32-bit units
    QTimer patience_;
};

// Follows the drags of other programs over the application's windows, so that a drop's text
// can be read as it arrives rather than by the toolkit, all at once. Only on X11; elsewhere
// Start gives null.
class DropWatch final : public QAbstractNativeEventFilter {
  public:
    static std::unique_ptr<DropWatch> Start();
    ~DropWatch() override;
    DropWatch(const DropWatch&) = delete;
    DropWatch& operator=(const DropWatch&) = delete;

    // The drop being delivered right now, when it comes from another program and offers UTF-8.
    std::optional<DropOffer> Current() const { return dropping_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    explicit DropWatch(xcb_connection_t* connection);
    // The form of UTF-8 text that the drag's source offers, 0 for none.
    std::uint32_t Utf8Target(std::uint32_t source, bool listed, const std::uint32_t* types) const;

    xcb_connection_t* connection_;
    std::uint32_t enter_, leave_, drop_, typeList_;
    std::uint32_t utf8Targets_[2];  // in the order preferred
    std::uint32_t source_ = 0;      // the drag's source window
    std::uint32_t target_ = 0;      // its UTF-8 text, 0 for none
    std::optional<DropOffer> dropping_;
};

}  // namespace quillot
