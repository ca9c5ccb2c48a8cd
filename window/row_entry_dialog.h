// The dialog in which a teacher types or pastes a row of digits 0 and 1 to play.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include "row_entry.h"

class QLabel;
class QLineEdit;

namespace quillot {

// What is wrong with a typed row, as the dialog says it; empty for a good row.
QString RowEntryMessage(const RowEntry& entry);

// Checks the text when it is confirmed (OK or Enter): a good row closes the dialog and is
// announced by RowEntered; a bad one keeps the dialog open with the reason under the text box
// and the offending character selected.
class RowEntryDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit RowEntryDialog(QWidget* parent);

    void accept() override;

  signals:
    // The row's digits, MinRowSize to MaxRowSize of them, e.g. "1011001001".
    void RowEntered(const QString& row);

  private:
    void SelectCharacter(const QByteArray& text, const RowEntry& entry);

    QLineEdit* text_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace quillot
