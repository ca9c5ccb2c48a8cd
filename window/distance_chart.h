// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a game's distances: the fewest moves left at every step beside the shortest
// path, with the mistakes marked. Drawn with QPainter in device-independent pixels and cosmetic
// pens, so that it stays sharp at any scale; long games are thinned to one column per pixel.
#pragma once

#include <QWidget>

#include <span>
#include <vector>

#include "game_review.h"

namespace quillot {

// The values whose x positions fall into one column of pixels: the first and last of them in
// order, and the smallest and largest.
struct ColumnSpan {
    int column = 0;
    int first = 0;
    int last = 0;
    int low = 0;
    int high = 0;
    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

// The values at steps 0..values.size()-1 laid out over `columns` pixel columns, step `lastStep`
// at the right edge: step s falls into column s * columns / lastStep (the last column at most).
// One span per column that holds a step, left to right.
std::vector<ColumnSpan> DecimateColumns(std::span<const int> values, int lastStep, int columns);

// The distance between two labelled ticks of an axis from 0 to `largest` over `length` pixels:
// the smallest of 1, 2, 5, 10, 20, 50, ... that leaves at least `spacing` pixels between ticks.
int TickStep(int largest, double length, double spacing);

class DistanceChart final : public QWidget {
    Q_OBJECT
  public:
    explicit DistanceChart(QWidget* parent);

    // The zoom step in percent: the marks, lines and spaces grow with it; the fonts are the
    // widget's.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // Shows the review; it must stay alive and unchanged until the next call.
    void Show(const GameReview& review);
    // Marks a step (0 the start, n after action n) with a vertical line; -1 for none.
    void Choose(int step);
    int Chosen() const { return chosen_; }

    // Where the plot lies in the widget, and where a step's distance is drawn in it, in
    // device-independent pixels.
    QRectF PlotArea() const;
    QPointF PointOf(int step, int distance) const;
    // The step drawn last at the right edge: the last action, or the end of the shortest path
    // when that lies further.
    int LastStep() const;
    int TopDistance() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A click on the chart or an arrow key while it has the focus asks for this step.
    void StepChosen(int step);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Where the plot lies and the scale of its axes, found once for a whole paint.
    struct Frame {
        QRectF plot;
        int lastStep = 1;
        int topDistance = 1;
        QPointF Point(double step, double distance) const {
            return QPointF(plot.left() + plot.width() * step / lastStep,
                           plot.bottom() - plot.height() * distance / topDistance);
        }
    };
    Frame Framed() const;

    // The text alternative: the numbers the chart draws, in words.
    void Describe();
    void DrawAxes(QPainter& painter, const Frame& frame) const;
    void DrawLegend(QPainter& painter) const;
    void DrawDistances(QPainter& painter, const Frame& frame) const;
    void DrawMistakes(QPainter& painter, const Frame& frame, double diameter) const;
    void DrawFirstMistake(QPainter& painter, const Frame& frame) const;
    int StepAt(double x) const;
    // A length of the chart at 100% at the zoom.
    double Px(double pixels) const;

    const GameReview* review_ = nullptr;
    int chosen_ = -1;
    int zoom_ = 100;
};

}  // namespace quillot
