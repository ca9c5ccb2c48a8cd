// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in which a teacher pastes a game handed in as one line of text, to open its review.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace quillot {

class GameLineDialog final : public QDialog {
    Q_OBJECT
  public:
    // open takes the line when it is confirmed: empty when the game opened, or else the reason
    // it did not, shown under the box while the dialog stays open.
    using Opener = std::function<std::optional<QString>(const QString& line)>;
    GameLineDialog(QWidget* parent, Opener open);

    void accept() override;

  private:
    Opener open_;
    QLineEdit* text_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace quillot
