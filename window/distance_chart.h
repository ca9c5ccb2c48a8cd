// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a game's distances, as the review screen lays it out: its shapes painted with
// QPainter in device-independent pixels and cosmetic pens, so that it stays sharp at any scale.
#pragma once

#include <QWidget>

#include <optional>

#include "review_screen.h"

namespace quillot {

class DistanceChart final : public QWidget {
    Q_OBJECT
  public:
    // The review must outlive the chart.
    DistanceChart(const ReviewScreen& review, QWidget* parent);

    // The zoom step in percent: the marks, lines, spaces and type grow with it.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // The review was read again.
    void Show();
    // Another step was chosen.
    void Update();
    int Chosen() const { return review_.Chosen(); }

    // Where the plot lies in the widget, and where a step's distance is drawn in it, in
    // device-independent pixels.
    QRectF PlotArea() const;
    QPointF PointOf(int step, int distance) const;
    // The step drawn last at the right edge: the last action, or the end of the shortest path
    // when that lies further.
    int LastStep() const { return View().lastStep; }
    int TopDistance() const { return View().topDistance; }
    // What is painted, as the review screen laid it out for the widget's size.
    const ChartView& View() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A click on the chart or an arrow key while it has the focus asks for this step.
    void StepChosen(int step);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const ReviewScreen& review_;
    int zoom_ = 100;
    mutable std::optional<ChartView> view_;
};

}  // namespace quillot
