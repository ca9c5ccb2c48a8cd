// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks for a worksheet: the rows' size and difficulty and how many rows, then
// prints it through the system's print dialog.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "worksheet.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace quillot {

class WorksheetDialog final : public QDialog {
    Q_OBJECT
  public:
    // make deals the worksheet, or says why it cannot yet (empty).
    using Maker = std::function<std::optional<Worksheet>(int size, Difficulty, int count)>;
    WorksheetDialog(QWidget* parent, int size, Maker make);

    // The worksheet as the dialog's fields ask for it now.
    std::optional<Worksheet> Make() const;
    void accept() override;

  private:
    Maker make_;
    QSpinBox* size_ = nullptr;
    QComboBox* difficulty_ = nullptr;
    QSpinBox* count_ = nullptr;
};

}  // namespace quillot
