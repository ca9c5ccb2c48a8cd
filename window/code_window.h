// SPDX-License-Identifier: GPL-3.0-or-later
// The row's code shown large, for a class to copy from the board or the projector.
#pragma once

#include <QDialog>

#include <string>

class QLabel;

namespace quillot {

class CodeWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit CodeWindow(QWidget* parent);
    // Shows the code in type as large as a third of the screen's width allows.
    void Show(const std::string& code);

  private:
    QLabel* code_ = nullptr;
};

// Opens the window over parent with the code, or brings up the one open there.
CodeWindow* ShowCode(QWidget* parent, const std::string& code);

}  // namespace quillot
