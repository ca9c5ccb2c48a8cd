// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation view on the desktop: a full-screen window over the game that draws what the
// screen lays out for the projector, and takes only its own keys.
#pragma once

#include <QWidget>

#include <array>

#include "game_screen.h"

class QLabel;

namespace quillot {

class CandyLabel;

class PresentationWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit PresentationWindow(QWidget* parent);
    // Draws the screen's view at this window's size.
    void Show(const GameScreen& screen);

  signals:
    void Chosen(quillot::Command command);
    void CandyClicked(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const GameScreen* screen_ = nullptr;
    std::array<CandyLabel*, MaxRowSize> candies_{};
    std::array<QLabel*, MaxRowSize> numbers_{};
    QLabel* code_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* panel_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace quillot
