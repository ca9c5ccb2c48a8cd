// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in which a teacher types or pastes a row of digits 0 and 1 to play.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "typed_row.h"
#include "selection_reader.h"

class QLabel;
class QLineEdit;
class QDropEvent;
class QMimeData;

namespace quillot {

// What is wrong with a typed row, as the dialog says it; empty for a good row.
QString RowEntryMessage(const RowEntry& entry);

// Checks the text when it is confirmed (OK or Enter): a good row closes the dialog and is
// announced by RowEntered; a bad one keeps the dialog open with the reason under the text box
// and the offending character selected.
//
// The text box holds at most MaxTextLength characters, typed or pasted. A paste or drop too
// long for it is judged whole and never enters it: a good row replaces the box's text by its
// bare digits; a bad one leaves the box as it was and its reason is shown, and shown again on
// confirming until the text is edited. On X11 a paste, and a drop from another program, is
// read as it arrives, while the dialog goes on handling events: keys pressed meanwhile act
// after it, Escape at once, and Escape or closing ends the reading. A text that stops coming
// before its end leaves the box as it was and says so; the keys pressed meanwhile are dropped.
class RowEntryDialog final : public QDialog {
    Q_OBJECT
  public:
    // Room for any good row with generous spacing.
    static constexpr int MaxTextLength = 200;

    explicit RowEntryDialog(QWidget* parent);
    ~RowEntryDialog() override;

    void accept() override;
    void reject() override;

  signals:
    // The row's digits, MinRowSize to MaxRowSize of them, e.g. "1011001001".
    void RowEntered(const QString& row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Taken { No, Inserted, Refused };

    // Pastes the clipboard or the selection: as it arrives where the platform allows, else
    // at once; false when the box should paste it itself.
    bool Paste(QClipboard::Mode mode, bool replacesSelection);
    // Takes a drop onto the box: true when the event is dealt with, false when the box should
    // take it itself.
    bool Drop(QDropEvent* drop);
    // Starts to collect a text on its way, handing the pieces to the reader that start makes.
    void Read(const std::function<std::unique_ptr<SelectionReader>(SelectionReader::Piece,
                                                                   SelectionReader::Done)>& start);
    void PasteArrived(SelectionReader::End end);
    // Judges a text bound for the box that is too long for it; No when it fits, and the box
    // takes it as usual.
    Taken TakeLongText(const QMimeData* source, bool replacesSelection);
    Taken Judge(const RowEntry& entry);
    // How many characters a paste may have to fit in the box.
    qsizetype Room(bool replacesSelection) const;
    void ShowMessage(const QString& message);
    void SelectCharacter(const QByteArray& text, const RowEntry& entry);

    QLineEdit* text_ = nullptr;
    QLabel* message_ = nullptr;
    QString refused_;  // the reason a long paste was refused, until the text is edited

    std::unique_ptr<DropWatch> drops_;

    // A paste or drop on its way.
    std::unique_ptr<SelectionReader> reading_;
    QClipboard::Mode pasteMode_ = QClipboard::Clipboard;
    bool pasteReplacesSelection_ = true;
    int dropAt_ = -1;  // a drop: where in the box it goes; -1 for a paste
    RowEntryReader pasted_;
    QByteArray pastedStart_;  // its first bytes: all of it, when it fits in the box
    std::vector<std::unique_ptr<QEvent>> held_;  // keys pressed meanwhile
    bool confirmWhenPasted_ = false;
};

}  // namespace quillot
