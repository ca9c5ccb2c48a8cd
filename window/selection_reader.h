// Reading the text of the X11 clipboard or primary selection without waiting for it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

struct xcb_connection_t;

namespace quillot {

// Asks the selection's owner for its text in UTF-8 and hands the text on in pieces as they
// arrive, from the event loop: a text of any size costs neither a wait nor more memory than a
// piece. Only on X11; elsewhere Start gives null.
class SelectionReader final : public QObject, public QAbstractNativeEventFilter {
  public:
    enum class End {
        Complete,  // the whole text came, or as much of it as Piece asked for
        NoText,    // the owner has no text in UTF-8 (or there is no owner)
        Failed,    // the owner stopped answering
    };
    // Takes a piece; false when no more is wanted.
    using Piece = std::function<bool(std::string_view)>;
    // Called once, from the event loop, never from within Piece; no more pieces after it.
    using Done = std::function<void(End)>;

    static std::unique_ptr<SelectionReader> Start(QClipboard::Mode mode, Piece piece, Done done);
    // Stops handing on pieces and calls nobody. The owner is still let finish sending, the
    // pieces dropped unread, since some owners serve no one else until then; the reader then
    // deletes itself.
    static void Abandon(std::unique_ptr<SelectionReader> reader);
    ~SelectionReader() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    SelectionReader(xcb_connection_t* connection, Piece piece, Done done);
    void ReadProperty();
    void ReadIncrement();
    void DropIncrement();
    void Delete();
    void Report(End end);
    void Finish(End end);

    xcb_connection_t* connection_;
    Piece piece_;
    Done done_;
    std::uint32_t window_ = 0;
    std::uint32_t property_ = 0;
    std::uint32_t incremental_ = 0;  // the INCR type, for texts sent in pieces
    enum class State { Asked, Whole, Incremental, Draining, Finished } state_ = State::Asked;
    bool reported_ = false;     // Done is called
    bool abandoned_ = false;    // nobody waits for the text
    std::uint32_t offset_ = 0;  // Whole: how much of the property was read, in 32-bit units
    QTimer patience_;
};

}  // namespace quillot
