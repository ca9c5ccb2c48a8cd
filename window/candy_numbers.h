// SPDX-License-Identifier: GPL-3.0-or-later
// The candies' numbers, 1 to N, in small type under the row, so that a class can follow a
// line that names candies by number. Decorative: each candy's name says its number too.
#pragma once

#include <QWidget>

namespace quillot {

class GameScreen;

class CandyNumbers final : public QWidget {
    Q_OBJECT
  public:
    explicit CandyNumbers(QWidget* parent);

    // Shows the numbers of the row on the screen, where the screen puts them.
    void Show(const GameScreen& screen);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const GameScreen* screen_ = nullptr;
    int count_ = 0;
    bool shown_ = false;
    int zoom_ = 0;
};

}  // namespace quillot
