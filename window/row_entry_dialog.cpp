// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_entry_dialog.h"

#include "row_code.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyleHints>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "game_screen.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

// Takes a row as text or as a row code, and decides how pasted or dropped text reaches the text
// box. An event filter on the box routes paste keys, middle clicks, drops and the context menu to
// Paste or Drop, which start a reader or, without one, judge the text at once. Text that fits goes
// into the box; longer text goes through Judge, which inserts the bare row or keeps the reason in
// refused_. While reading_ is set, keys wait in held_ and a confirmation in confirmWhenPasted_,
// and PasteArrived settles both.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The text that a paste or drop of the source would insert, in UTF-8. Taken as bytes, so that
// no UTF-16 copy is made where the source holds UTF-8 itself.
QByteArray PlainText(const QMimeData& source) {
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    // A source with neither format gives empty bytes, which TakeLongText counts as fitting and
    // leaves to the box.
    return source.hasFormat(utf8) ? source.data(utf8) : source.data(QStringLiteral("text/plain"));
}

// The text box's context menu, as the toolkit's own but for Paste, which calls paste, and
// which is offered when the clipboard has text without reading the text: the toolkit's menu
// reads all of it, however long, just to open.
QMenu* TextMenu(QLineEdit* box, const std::function<void()>& paste) {
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool keys = QGuiApplication::styleHints()->showShortcutsInContextMenus() &&
                      !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    const auto add = [&](const char* text, QKeySequence::StandardKey key, const char* icon,
                         bool enabled) {
        // Looked up in QLineEdit's own translation context, so that the toolkit's translations of
        // its menu serve here too.
        QString label = QLineEdit::tr(text);
        if (keys && key != QKeySequence::UnknownKey) {
            // QMenu shows what follows a tab as the shortcut column. This is text only: the action
            // gets no shortcut of its own, and the keys still go to the box.
            label += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(label);
        action->setObjectName(QString::fromLatin1(icon));
        const QIcon picture = QIcon::fromTheme(QString::fromLatin1(icon));
        if (!picture.isNull()) action->setIcon(picture);
        action->setEnabled(enabled);
        return action;
    };
    const bool selected = box->hasSelectedText();
    QObject::connect(add("&Undo", QKeySequence::Undo, "edit-undo", box->isUndoAvailable()),
                     &QAction::triggered, box, &QLineEdit::undo);
    QObject::connect(add("&Redo", QKeySequence::Redo, "edit-redo", box->isRedoAvailable()),
                     &QAction::triggered, box, &QLineEdit::redo);
    menu->addSeparator();
    QObject::connect(add("Cu&t", QKeySequence::Cut, "edit-cut", selected), &QAction::triggered, box,
                     &QLineEdit::cut);
    QObject::connect(add("&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered,
                     box, &QLineEdit::copy);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QObject::connect(add("&Paste", QKeySequence::Paste, "edit-paste",
                         clipboard != nullptr && clipboard->hasText()),
                     &QAction::triggered, box, paste);
    QObject::connect(add("Delete", QKeySequence::UnknownKey, "edit-delete", selected),
                     &QAction::triggered, box, &QLineEdit::del);
    menu->addSeparator();
    // Offered only while there is text not yet selected, so neither for an empty box nor for one
    // wholly selected.
    QObject::connect(add("Select All", QKeySequence::SelectAll, "select-all",
                         !box->text().isEmpty() && box->selectedText() != box->text()),
                     &QAction::triggered, box, &QLineEdit::selectAll);
    return menu;
}

}  // namespace

QString RowEntryMessage(const RowEntry& entry) {
    return Words(words::RowEntryMessage(entry));
}

RowEntryDialog::RowEntryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RowEntryDialog"));
    setWindowTitle(Words(words::RowDialogTitle));
    // The dialog deletes itself once closed, so whoever opens it must not use its pointer after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* prompt = new QLabel(Words(words::RowPrompt()), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("RowText"));
    text_->setAccessibleName(Words(words::RowBox));
    text_->setPlaceholderText(Words(words::RowExample));
    // The box cuts off whatever exceeds this, so a longer paste has to be caught before it gets
    // there: cut text could pass for a different row.
    text_->setMaxLength(MaxTextLength);
    text_->installEventFilter(this);
    prompt->setBuddy(text_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("RowMessage"));
    message_->setWordWrap(true);
    message_->hide();
    QPalette colours = message_->palette();
    colours.setColor(QPalette::WindowText, ToColor(palette::Of("ErrorText")));
    message_->setPalette(colours);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Words(words::RowConfirm));
    buttons->button(QDialogButtonBox::Cancel)->setText(Words(words::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &RowEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RowEntryDialog::reject);
    // A changed text is checked again when confirmed; the old reason no longer applies.
    connect(text_, &QLineEdit::textEdited, this, [this] {
        // textEdited comes from the user's editing, not from setText.
        refused_.clear();
        message_->hide();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(text_);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    setMinimumWidth(460);
    // Null where drags cannot be followed; Drop then takes the text from the event at once.
    drops_ = DropWatch::Start();
}

RowEntryDialog::~RowEntryDialog() {
    // The reader's callbacks hold this dialog's pointer. Abandon makes sure that none is called
    // afterwards, while an owner in the middle of sending can still finish.
    SelectionReader::Abandon(std::move(reading_));
}

void RowEntryDialog::accept() {
    // The text to be checked is not in the box yet. PasteArrived calls accept again when it is,
    // unless the text is lost or the dialog is dismissed first.
    if (reading_) {
        confirmWhenPasted_ = true;
        return;
    }
    // The refused text never entered the box, so checking the box here would judge something other
    // than what the user pasted.
    if (!refused_.isEmpty()) {
        ShowMessage(refused_);
        return;
    }
    const QByteArray text = text_->text().toUtf8();
    // Text that looks like a row code is judged as one to the end: a faulty code shows its own
    // message and is not tried as digits.
    if (LooksLikeRowCode(View(text))) {
        const RowCodeEntry code = ReadRowCode(View(text));
        if (code.error == RowCodeError::None) {
            emit RowEntered(QString::fromStdString(code.row));
            QDialog::accept();
            return;
        }
        ShowMessage(Words(words::RowCodeMessage(code)));
        return;
    }
    const RowEntry entry = ReadRowEntry(View(text));
    if (entry.error == RowEntryError::None) {
        emit RowEntered(QString::fromStdString(entry.row));
        QDialog::accept();
        return;
    }
    ShowMessage(RowEntryMessage(entry));
    // Only this error points at a character; the others leave the cursor where it is.
    if (entry.error == RowEntryError::BadCharacter) SelectCharacter(text, entry);
}

void RowEntryDialog::reject() {
    SelectionReader::Abandon(std::move(reading_));
    // With the reading abandoned PasteArrived will not run, so what waited for it is dropped here.
    held_.clear();
    confirmWhenPasted_ = false;
    QDialog::reject();
}

bool RowEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text_) return QDialog::eventFilter(watched, event);
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (reading_) {
                // Passed on unheld, so that Escape reaches the dialog and can end a reading that
                // is slow to finish.
                if (key->key() == Qt::Key_Escape) return false;
                // The event belongs to its sender and is gone after this call, so a copy is kept.
                // Returning true keeps the key from the box until the text has arrived.
                held_.emplace_back(key->clone());
                return true;
            }
            if (!key->matches(QKeySequence::Paste)) return false;
            // Where Ctrl+Shift+Insert pastes at all, it pastes the selection.
            const bool selection = key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return Paste(selection ? QClipboard::Selection : QClipboard::Clipboard, true);
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
                return false;
            }
            // During a reading a further middle click is swallowed rather than started as a second
            // paste.
            return reading_ || Paste(QClipboard::Selection, false);
        }
        case QEvent::Drop:
            return Drop(static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu: {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            QMenu* menu = TextMenu(text_, [this] {
                // Runs when Paste is chosen, not when the menu opens, so reading_ is checked at
                // that moment. The toolkit's paste serves when Paste leaves the text to the box.
                if (!reading_ && !Paste(QClipboard::Clipboard, true)) text_->paste();
            });
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // popup returns at once, leaving the event loop to run the menu; the attribute above
            // frees it when it closes.
            menu->popup(request->globalPos());
            return true;
        }
        default:
            return false;
    }
}

bool RowEntryDialog::Paste(QClipboard::Mode mode, bool replacesSelection) {
    // Kept in fields because PasteArrived needs them long after this call has returned.
    pasteMode_ = mode;
    pasteReplacesSelection_ = replacesSelection;
    dropAt_ = -1;
    Read([mode](SelectionReader::Piece piece, SelectionReader::Done done) {
        return SelectionReader::Start(mode, std::move(piece), std::move(done));
    });
    if (reading_) return true;
    // Without a reader the text is judged now. A refusal counts as handled too, or the box would
    // go on to insert the refused text cut short.
    return TakeLongText(QGuiApplication::clipboard()->mimeData(mode), replacesSelection) !=
           Taken::No;
}

bool RowEntryDialog::Drop(QDropEvent* drop) {
    Taken taken = Taken::Refused;  // while a text is on its way, another waits for no one
    const std::optional<DropOffer> offer = drops_ ? drops_->Current() : std::nullopt;
    if (!reading_ && offer) {
        pasteReplacesSelection_ = false;
        // Worked out now, as the drop's position is known only during its event, while the text
        // comes later.
        dropAt_ = text_->cursorPositionAt(drop->position().toPoint());
        Read([offer](SelectionReader::Piece piece, SelectionReader::Done done) {
            return SelectionReader::Start(*offer, std::move(piece), std::move(done));
        });
    }
    if (reading_ && offer) {
        // Taken as a copy, so that the source keeps its text whatever the text turns out to be.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
    } else {
        if (!reading_) taken = TakeLongText(drop->mimeData(), false);
        if (taken == Taken::No) return false;
        if (taken == Taken::Inserted) {
            drop->acceptProposedAction();
        } else {
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
        }
    }
    // The box stops showing where the drop would go.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(text_, &leave);
    return true;
}

void RowEntryDialog::Read(
    const std::function<std::unique_ptr<SelectionReader>(SelectionReader::Piece,
                                                         SelectionReader::Done)>& start) {
    pasted_ = RowEntryReader();
    pastedStart_.clear();
    reading_ = start(
        [this](std::string_view piece) {
            // Keeps at most 801 bytes, 4 × 200 + 1: the box's 200 UTF-16 units never need more
            // than 800 bytes of UTF-8, and the extra byte marks a text as too long. With 790 bytes
            // kept, a piece of 50 adds 11, and later pieces add none.
            const qsizetype kept = std::min(static_cast<qsizetype>(piece.size()),
                                            4 * MaxTextLength + 1 - pastedStart_.size());
            if (kept > 0) pastedStart_.append(piece.data(), kept);
            // Sees every piece whole, so a long text is judged without being stored.
            pasted_.Read(piece);
            // Once it is too long for the box and its bad character is known, the rest
            // changes nothing.
            return !(pasted_.Decided() && pastedStart_.size() > 4 * MaxTextLength);
        },
        [this](SelectionReader::End end) { PasteArrived(end); });
}

void RowEntryDialog::PasteArrived(SelectionReader::End end) {
    // Done first, so that reading_ is null below: the filter would otherwise hold the keys again
    // when they are sent.
    SelectionReader::Abandon(std::move(reading_));
    bool lost = false;
    switch (end) {
        case SelectionReader::End::Complete: {
            const bool fits =
                pastedStart_.size() <= 4 * MaxTextLength &&
                QString::fromUtf8(pastedStart_).size() <= Room(pasteReplacesSelection_);
            if (fits) {
                // insert replaces selected text, which a middle click or a drop must leave alone.
                if (!pasteReplacesSelection_) text_->deselect();
                if (dropAt_ >= 0) text_->setCursorPosition(dropAt_);
                text_->insert(QString::fromUtf8(pastedStart_));
            } else {
                Judge(pasted_.Finish());
            }
            break;
        }
        case SelectionReader::End::NoText: {
            // A drop is over: its text cannot be asked for again.
            if (dropAt_ >= 0) {
                lost = true;
                break;
            }
            // The owner may offer its text otherwise; the toolkit reads it then.
            const QMimeData* source = QGuiApplication::clipboard()->mimeData(pasteMode_);
            if (TakeLongText(source, pasteReplacesSelection_) == Taken::No) {
                if (!pasteReplacesSelection_) text_->deselect();
                text_->insert(QGuiApplication::clipboard()->text(pasteMode_));
            }
            break;
        }
        case SelectionReader::End::Failed:
            lost = true;
            break;
    }
    pastedStart_ = QByteArray();
    pasted_ = RowEntryReader();
    if (lost) {
        // The keys were meant for the text that did not come.
        held_.clear();
        confirmWhenPasted_ = false;
        ShowMessage(Words(words::RowTextLost));
        return;
    }
    // The keys pressed meanwhile, in order, until one of them starts another paste.
    while (!reading_ && !held_.empty()) {
        // Taken off the list before it is sent, since handling it may start a paste. The loop then
        // stops, and the remaining keys wait for that text.
        const std::unique_ptr<QEvent> key = std::move(held_.front());
        held_.erase(held_.begin());
        QCoreApplication::sendEvent(text_, key.get());
    }
    // If a held key began another paste, the confirmation waits for that one as well.
    if (!reading_ && confirmWhenPasted_) {
        confirmWhenPasted_ = false;
        accept();
    }
}

RowEntryDialog::Taken RowEntryDialog::TakeLongText(const QMimeData* source,
                                                   bool replacesSelection) {
    if (source == nullptr) return Taken::No;
    QByteArray text = PlainText(*source);
    const qsizetype room = Room(replacesSelection);
    // UTF-8 takes at least as many bytes as UTF-16 takes units.
    if (text.size() <= room) return Taken::No;
    // Bytes alone do not settle it: 150 letters é are 300 bytes but 150 units, and fit a room of
    // 200. Beyond 800 bytes nothing can fit, so a huge text is not decoded just to be measured.
    if (text.size() <= 4 * MaxTextLength && QString::fromUtf8(text).size() <= room) {
        return Taken::No;
    }
    const RowEntry entry = ReadRowEntry(View(text));
    text = QByteArray();
    return Judge(entry);
}

RowEntryDialog::Taken RowEntryDialog::Judge(const RowEntry& entry) {
    if (entry.error != RowEntryError::None) {
        refused_ = RowEntryMessage(entry);
        ShowMessage(refused_);
        return Taken::Refused;
    }
    // A whole row by itself: it takes the place of everything in the box, as one undo step.
    text_->selectAll();
    text_->insert(QString::fromStdString(entry.row));
    return Taken::Inserted;
}

qsizetype RowEntryDialog::Room(bool replacesSelection) const {
    // A paste over a selection gains its length: with 150 characters, 20 of them selected, the
    // room is 70, but 50 for a drop, which replaces nothing.
    return MaxTextLength - text_->text().size() +
           (replacesSelection ? text_->selectedText().size() : 0);
}

void RowEntryDialog::ShowMessage(const QString& message) {
    message_->setText(message);
    message_->show();
    // The dialog grows to every line of the message at its width.
    layout()->activate();
    const int needed = heightForWidth(width());
    if (needed > height()) resize(width(), needed);
    text_->setFocus(Qt::OtherFocusReason);
}

// Each length is found by decoding the bytes and counting units. In "1é0x" the x is at byte 4 but
// unit 3, so the selection starts at 3 with length 1; a character outside the basic plane selects
// 2 units.
void RowEntryDialog::SelectCharacter(const QByteArray& text, const RowEntry& entry) {
    // The text box counts UTF-16 units; the entry counts bytes of UTF-8.
    const qsizetype start =
        QString::fromUtf8(text.constData(), static_cast<qsizetype>(entry.offset)).size();
    const qsizetype length =
        QString::fromUtf8(entry.character.data(), static_cast<qsizetype>(entry.character.size()))
            .size();
    text_->setSelection(static_cast<int>(start), static_cast<int>(length));
}

}  // namespace quillot
