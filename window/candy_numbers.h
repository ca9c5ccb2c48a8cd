// SPDX-License-Identifier: GPL-3.0-or-later
// The candies' numbers, 1 to N, in small type under the row, so that a class can follow a
// line that names candies by number. Decorative: each candy's name says its number too.
#pragma once

#include <QWidget>

#include <vector>

#include "geometry.h"

namespace quillot {

class CandyNumbers final : public QWidget {
    Q_OBJECT
  public:
    explicit CandyNumbers(QWidget* parent);

    // Shows numbers 1 to N in the rectangles given, in the parent's pixels; none for none.
    void Show(std::vector<geometry::Rect> rects);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<geometry::Rect> rects_;
};

}  // namespace quillot
