// SPDX-License-Identifier: GPL-3.0-or-later
#include "distance_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "geometry.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

// The first four colours are used by both the legend and the plot, so changing one here keeps the
// key and the drawing in step.
const QColor DistanceColour(0, 80, 190);
const QColor IdealColour(0, 130, 60);
const QColor MistakeColour(210, 0, 0);
const QColor FirstMistakeColour(120, 0, 0);
const QColor ChosenColour(110, 110, 110);
const QColor GridColour(225, 225, 225);

// The values the text alternative reads out one by one; the rest it sums up.
constexpr int DescribedValues = 200;
// The marks at 100%, in device-independent pixels; they grow with the zoom.
constexpr double MarkWidth = 7.0;
// Also the thickness that DrawDistances gives its bars, so a long game's line looks as heavy as a
// short one's.
constexpr double LineWidth = 2.5;
// The clip margin in paintEvent is derived from this radius, so a larger ring still fits at the
// plot's edge.
constexpr double RingRadius = 7.5;

// A pen whose width stays the same on screen whatever the painter's transformation: given in
// device-independent pixels, kept in device pixels.
QPen Cosmetic(const QPainter& painter, const QColor& colour, double width,
              Qt::PenStyle style = Qt::SolidLine) {
    // A cosmetic pen ignores every scale, the device pixel ratio included, so the ratio is
    // multiplied in here: a width of 2.5 becomes 5 device pixels at a ratio of 2.
    QPen pen(colour, width * painter.device()->devicePixelRatioF(), style, Qt::RoundCap,
             Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

// Makes one pass over the values and merges neighbours that share a column. With 4 columns and
// lastStep 8, steps 0 and 1 fall into column 0, steps 2 and 3 into column 1, and step 8 would give
// column 4 and is held at 3.
std::vector<ColumnSpan> DecimateColumns(std::span<const int> values, int lastStep, int columns) {
    std::vector<ColumnSpan> spans;
    if (values.empty() || columns <= 0) return spans;
    // At least 1, because it is the divisor below.
    const std::int64_t last = std::max(1, lastStep);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        // The product is taken in 64 bits: 3,000,000 steps times 2,000 columns would not fit an
        // int.
        const int column = static_cast<int>(
            std::min<std::int64_t>(columns - 1, static_cast<std::int64_t>(i) * columns / last));
        // Steps come in ascending order, so the column never goes back and comparing with the
        // latest span is enough.
        if (spans.empty() || spans.back().column != column) {
            spans.push_back(ColumnSpan{column, value, value, value, value});
            continue;
        }
        // The span's first value stays as it was set when the column began; only the last, lowest
        // and highest move on.
        ColumnSpan& span = spans.back();
        span.last = value;
        span.low = std::min(span.low, value);
        span.high = std::max(span.high, value);
    }
    return spans;
}

// Tries 1, 2, 5, 10, 20 and so on in turn. For largest 40 over 200 pixels with spacing 30, a unit
// is 5 pixels: 1, 2 and 5 give 5, 10 and 25 pixels, and 10 gives 50, so the result is 10.
int TickStep(int largest, double length, double spacing) {
    if (largest <= 0 || length <= 0) return 1;
    const double perUnit = length / largest;
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * power;
            // The second test ends the search on a plot too short for the spacing: the step then
            // reaches or passes the largest value, leaving little more than the tick at 0.
            if (step * perUnit >= spacing || step >= largest) return step;
        }
    }
}

DistanceChart::DistanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DistanceChart"));
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Words(words::ChartName));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps only the address of the review. A chosen step beyond a shorter review moves to its last
// step, and to -1, no choice, when the review has no steps. No signal is sent for that change.
void DistanceChart::Show(const GameReview& review) {
    review_ = &review;
    if (chosen_ >= review.Steps()) chosen_ = review.Steps() - 1;
    // Must follow the assignment of review_, which Describe dereferences.
    Describe();
    update();
}

// The only place where a user's choice takes effect: the mouse and key handlers just emit
// StepChosen, and the line moves when this is called in answer. The step is not clamped here.
void DistanceChart::Choose(int step) {
    if (step == chosen_) return;
    chosen_ = step;
    update();
}

// The scale covers both the game and the shortest path. A game of 6 steps that starts at distance
// 9 gives max(1, 5, 9) = 9, so the dashed line reaches 0 inside the plot. The result is at least 1
// because Frame::Point divides by it.
int DistanceChart::LastStep() const {
    if (review_ == nullptr) return 1;
    return std::max({1, review_->Steps() - 1, review_->Start()});
}

// Computed afresh from the font, size, zoom and review on each call, with nothing cached, so
// painting, PointOf and the hit test in StepAt agree on the same geometry.
DistanceChart::Frame DistanceChart::Framed() const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    Frame frame;
    frame.lastStep = LastStep();
    const double labels = metrics.horizontalAdvance(QStringLiteral("00")) + Px(12);
    // The last step's number is centred on the plot's right edge, so half of it needs room beyond.
    const double right = metrics.horizontalAdvance(QString::number(frame.lastStep)) / 2 + Px(8);
    // Two lines above the plot: the legend, then the name of the distance axis.
    const double top = 2 * line + Px(20);
    // Two lines below it: the step numbers, then the name of the step axis.
    const double bottom = 2 * line + Px(12);
    // A plot of at least 1 by 1 keeps the divisions by its width and the tick search meaningful in
    // a tiny widget.
    frame.plot = QRectF(labels, top, std::max(1.0, width() - labels - right),
                        std::max(1.0, height() - top - bottom));
    const int largest = review_ != nullptr ? std::max(1, review_->largest) : 1;
    // The top is the first multiple of this step strictly above the largest distance: with step 5,
    // a largest of 12 gives 17 / 5 * 5 = 15, and a largest of 10 also gives 15.
    const int step = TickStep(largest, frame.plot.height(), 1.5 * line);
    // Room above the largest distance, so that its marks stay clear of the top.
    frame.topDistance = (largest + step) / step * step;
    return frame;
}

QRectF DistanceChart::PlotArea() const {
    return Framed().plot;
}

int DistanceChart::TopDistance() const {
    return Framed().topDistance;
}

QPointF DistanceChart::PointOf(int step, int distance) const {
    return Framed().Point(step, distance);
}

void DistanceChart::SetZoom(int percent) {
    zoom_ = percent;
    // The size hint depends on the zoom, so the layout has to ask for it again.
    updateGeometry();
    update();
}

double DistanceChart::Px(double pixels) const {
    return pixels * zoom_ / 100.0;
}

QSize DistanceChart::sizeHint() const {
    return ToQSize(geometry::Scaled({680, 300}, zoom_));
}

// The legend, the axes' labels and a plot a few lines high, at the font of the zoom.
QSize DistanceChart::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.averageCharWidth() * 50, metrics.height() * 9);
}

// Paints from back to front: background, legend, grid and axes, then the curves and marks, and the
// focus frame last. Without a review, or with an empty one, the legend and axes are still drawn.
void DistanceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame frame = Framed();
    const QRectF& plot = frame.plot;
    DrawLegend(painter);
    DrawAxes(painter, frame);
    if (review_ != nullptr && review_->Steps() > 0) {
        painter.save();
        // Marks may pass the plot's edge by a ring's radius and a little more, so one at the
        // border is not cut in half. At the bottom the margin is only 2, which keeps them off the
        // step numbers.
        const double ring = Px(RingRadius + 2);
        painter.setClipRect(plot.adjusted(-ring, -ring, ring, Px(2)));
        // The shortest path, from the starting distance down to 0.
        const int start = review_->Start();
        painter.setPen(Cosmetic(painter, IdealColour, Px(2), Qt::DashLine));
        // On the shortest path each step lowers the distance by 1, so it ends at step start.
        painter.drawLine(frame.Point(0, start), frame.Point(start, 0));
        if (chosen_ >= 0) {
            painter.setPen(Cosmetic(painter, ChosenColour, Px(1), Qt::DashLine));
            const double x = frame.Point(chosen_, 0).x();
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        // Mistakes too many to tell apart are drawn smaller and under the line, which stays
        // readable; a few are drawn large over it.
        const bool crowded = review_->mistakes * Px(MarkWidth) > 2 * plot.width();
        // At 100% a mark is 7 wide, so on a plot 700 wide more than 200 mistakes count as crowded.
        if (crowded) DrawMistakes(painter, frame, Px(MarkWidth) / 2);
        DrawDistances(painter, frame);
        if (!crowded) DrawMistakes(painter, frame, Px(MarkWidth));
        // Last of the marks, so that neither the line nor a mistake covers the ring.
        DrawFirstMistake(painter, frame);
        painter.restore();
        if (chosen_ >= 0) {
            // A small arrow over the plot points down at the chosen step's line.
            const double x = frame.Point(chosen_, 0).x();
            const std::array arrow{QPointF(x - Px(5), plot.top() - Px(8)),
                                   QPointF(x + Px(5), plot.top() - Px(8)),
                                   QPointF(x, plot.top() - Px(1))};
            painter.setPen(Qt::NoPen);
            painter.setBrush(ChosenColour.darker(150));
            painter.drawPolygon(arrow.data(), static_cast<int>(arrow.size()));
        }
    }
    if (hasFocus()) {
        painter.setPen(Cosmetic(painter, palette().color(QPalette::Highlight), Px(1), Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The inset keeps the whole width of the pen inside the widget.
        const double inset = Px(1.5);
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

// Lays the legend out from left to right with x as a running position: each sample is drawn at x,
// x moves past it, and label writes the text and moves x to the next sample.
void DistanceChart::DrawLegend(QPainter& painter) const {
    const QFontMetricsF metrics(font());
    const double middle = Px(6) + metrics.height() / 2;
    double x = Px(8);
    // Leaves the painter with the text colour, so each sample has to set its own pen first.
    const auto label = [&](const QString& text) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(x, Px(6) + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + Px(18);
    };
    painter.setPen(Cosmetic(painter, DistanceColour, Px(LineWidth)));
    painter.drawLine(QPointF(x, middle), QPointF(x + Px(22), middle));
    x += Px(28);
    label(Words(words::ChartDistance));
    painter.setPen(Cosmetic(painter, IdealColour, Px(2), Qt::DashLine));
    painter.drawLine(QPointF(x, middle), QPointF(x + Px(22), middle));
    x += Px(28);
    label(Words(words::ChartShortest));
    painter.setPen(Cosmetic(painter, MistakeColour, Px(MarkWidth)));
    // The pen's round cap turns a single point into a dot as wide as the mark.
    painter.drawPoint(QPointF(x + Px(4), middle));
    x += Px(14);
    label(Words(words::ChartMistake));
    painter.setPen(Cosmetic(painter, FirstMistakeColour, Px(2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x + Px(7), middle), Px(RingRadius - 1), Px(RingRadius - 1));
    x += Px(20);
    label(Words(words::ChartFirstMistake));
}

void DistanceChart::DrawAxes(QPainter& painter, const Frame& frame) const {
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    const QRectF& plot = frame.plot;
    const int top = frame.topDistance;
    // Searched again for the rounded top, with the same spacing as in Framed, so numbers stand at
    // least one and a half lines apart wherever the axis has room.
    const int distanceStep = TickStep(top, plot.height(), 1.5 * metrics.height());
    for (int d = 0; d <= top; d += distanceStep) {
        const double y = frame.Point(0, d).y();
        painter.setPen(Cosmetic(painter, GridColour, Px(1)));
        // No grid line at 0, where the horizontal axis is drawn.
        if (d > 0) painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        const QString number = QString::number(d);
        // Right-aligned against the axis, with the baseline lowered by about half the ascent so
        // that the number is centred on its grid line.
        painter.drawText(QPointF(plot.left() - Px(6) - metrics.horizontalAdvance(number),
                                 y + metrics.ascent() / 2 - 1),
                         number);
    }
    const int last = frame.lastStep;
    const double labelWidth = metrics.horizontalAdvance(QString::number(last));
    // The last number is the widest, so its width plus a gap of 16 keeps all labels apart: a label
    // 24 wide at 100% asks for 40 pixels between ticks.
    const int pressStep = TickStep(last, plot.width(), labelWidth + Px(16));
    for (int s = 0; s <= last; s += pressStep) {
        const double x = frame.Point(s, 0).x();
        painter.setPen(Cosmetic(painter, text, Px(1)));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + Px(4)));
        const QString number = QString::number(s);
        painter.setPen(text);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2,
                                 plot.bottom() + Px(5) + metrics.ascent()),
                         number);
    }
    // Drawn after the grid, so that the axes cover the ends of its lines.
    painter.setPen(Cosmetic(painter, text, Px(1)));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.setPen(text);
    painter.drawText(QPointF(Px(4), plot.top() - Px(12)), Words(words::ChartDistanceAxis));
    const QString presses = Words(words::ChartStepAxis);
    painter.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(presses) / 2,
                             plot.bottom() + Px(8) + metrics.height() + metrics.ascent()),
                     presses);
}

// Draws a polyline while steps are well apart and one bar per device pixel column when they are
// not. Needs a review with at least one step, which paintEvent checks.
void DistanceChart::DrawDistances(QPainter& painter, const Frame& frame) const {
    const QRectF& plot = frame.plot;
    const std::vector<int>& distances = review_->distances;
    const double ratio = devicePixelRatioF();
    const int columns = std::max(1, static_cast<int>(std::ceil(plot.width() * ratio)));
    // Asks for about three device pixels per step: a plot 700 wide at ratio 2 has 1400 columns, so
    // 466 steps are still a polyline and 467 become bars.
    if (review_->Steps() * 3 <= columns) {
        QPolygonF line;
        line.reserve(review_->Steps());
        for (int step = 0; step < review_->Steps(); ++step) {
            line.append(frame.Point(step, distances[static_cast<std::size_t>(step)]));
        }
        painter.setPen(Cosmetic(painter, DistanceColour, Px(LineWidth)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        return;
    }
    // Steps closer than a few device pixels: each column of pixels gets one bar from its
    // lowest to its highest value, reaching to the column before it, as thick as the line.
    // A wide line through thousands of points would cost a hundred times more to fill.
    const auto y = [&](int distance) { return frame.Point(0, distance).y(); };
    const std::vector<ColumnSpan> spans = DecimateColumns(distances, frame.lastStep, columns);
    QList<QRectF> bars;
    bars.reserve(static_cast<qsizetype>(spans.size()));
    // Starts at the first value itself, so the first bar has nothing to its left to reach for.
    int previous = spans.front().first;
    for (const ColumnSpan& span : spans) {
        // y grows downwards, so the higher distance gives the bar's top edge. Including the
        // previous column's last value closes jumps: after 8, a column spanning 5 to 6 gets a bar
        // from 8 down to 5.
        const double high = y(std::max(span.high, previous)) - Px(LineWidth) / 2;
        const double low = y(std::min(span.low, previous)) + Px(LineWidth) / 2;
        // Columns count device pixels, so dividing by the ratio brings them back to the painter's
        // units.
        bars.append(QRectF(plot.left() + span.column / ratio, high, 1 / ratio, low - high));
        previous = span.last;
    }
    painter.save();
    // Antialiased edges of bars one device pixel wide could blend and leave faint seams between
    // neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DistanceColour);
    painter.drawRects(bars);
    painter.restore();
}

void DistanceChart::DrawMistakes(QPainter& painter, const Frame& frame, double diameter) const {
    const QRectF& plot = frame.plot;
    const double ratio = devicePixelRatioF();
    // At most one mark per distance in each stretch of half a mark's width: a long game's
    // mistakes overlap anyway.
    const int buckets = std::max(1, static_cast<int>(std::ceil(plot.width() * 2 / diameter)));
    const std::int64_t last = frame.lastStep;
    // One bit mask per bucket: bit d is set once a mark at distance d has been drawn there.
    std::vector<std::uint32_t> drawn(static_cast<std::size_t>(buckets), 0);
    // One mark drawn once and copied to every mistake: far cheaper than a round shape each.
    const int side = static_cast<int>(std::ceil((diameter + 2) * ratio));
    QImage mark(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    mark.fill(Qt::transparent);
    // Set before the painter opens, so that the circle below is given in device-independent
    // pixels.
    mark.setDevicePixelRatio(ratio);
    const QPointF centre(side / ratio / 2, side / ratio / 2);
    {
        // The enclosing block ends this painter before the image is drawn on the chart.
        QPainter onMark(&mark);
        onMark.setRenderHint(QPainter::Antialiasing);
        onMark.setPen(Qt::NoPen);
        onMark.setBrush(MistakeColour);
        onMark.drawEllipse(centre, diameter / 2, diameter / 2);
    }
    for (std::size_t i = 0; i < review_->actions.size(); ++i) {
        const GameAction& action = review_->actions[i];
        if (action.Judged() != Verdict::Mistake) continue;
        const PressRecord& press = action.press;
        // Step 0 is the start, so the action at index i leads to step i + 1.
        const auto step = static_cast<std::int64_t>(i) + 1;
        const auto bucket =
            static_cast<std::size_t>(std::min<std::int64_t>(buckets - 1, step * buckets / last));
        // Distances outside 0 to 31 have no bit in the mask, and shifting by them would be
        // undefined; their marks are drawn without thinning.
        if (press.after >= 0 && press.after < 32) {
            const std::uint32_t bit = std::uint32_t{1} << press.after;
            if ((drawn[bucket] & bit) != 0) continue;
            drawn[bucket] |= bit;
        }
        // drawImage takes the top left corner, so the centre is subtracted to put the mark on its
        // point.
        painter.drawImage(frame.Point(static_cast<double>(step), press.after) - centre, mark);
    }
}

void DistanceChart::DrawFirstMistake(QPainter& painter, const Frame& frame) const {
    if (!review_->firstMistake) return;
    const QRectF& plot = frame.plot;
    // Already a step number, used as it is for both the position and the distance; no 1 is added
    // as for an action's index.
    const int first = *review_->firstMistake;
    const QPointF at = frame.Point(first, review_->distances[static_cast<std::size_t>(first)]);
    const double ring = Px(RingRadius);
    painter.setPen(Cosmetic(painter, FirstMistakeColour, Px(2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, ring, ring);
    const QFontMetricsF metrics(font());
    const QString text = Words(words::ChartFirstMistake);
    const double width = metrics.horizontalAdvance(text);
    double x = at.x() + ring + Px(3);
    // The text moves to the ring's left when it would pass the right edge: with the ring at 650,
    // radius 7.5, a text 80 wide and the edge at 700, 660.5 + 80 is too far, so it starts at
    // 559.5.
    if (x + width > plot.right()) x = at.x() - ring - Px(3) - width;
    double y = at.y() - ring;
    // Near the top the text goes below the ring instead, where the clip does not cut it.
    if (y - metrics.ascent() < plot.top()) y = at.y() + ring + metrics.ascent();
    painter.drawText(QPointF(x, y), text);
}

// The inverse of Frame::Point, rounded to the nearest step: with the plot at 40, 600 wide and
// lastStep 20, x = 115 gives 2.5 and so step 3. Needs a review, which mousePressEvent checks.
int DistanceChart::StepAt(double x) const {
    const Frame frame = Framed();
    const int step = static_cast<int>(
        std::lround((x - frame.plot.left()) * frame.lastStep / frame.plot.width()));
    // The axis may run past the last action to the end of the shortest path; a click there chooses
    // the last step.
    return std::clamp(step, 0, std::max(0, review_->Steps() - 1));
}

void DistanceChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || review_ == nullptr || review_->Steps() == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit StepChosen(StepAt(event->position().x()));
}

void DistanceChart::keyPressEvent(QKeyEvent* event) {
    if (review_ == nullptr || review_->Steps() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = review_->Steps() - 1;
    // A page is a tenth of the steps and at least one: 45 steps give 4.
    const int page = std::max(1, review_->Steps() / 10);
    // With nothing chosen this is -1, so Right leads to step 0, and Left falls below the range and
    // is clamped to 0 as well.
    int step = chosen_;
    switch (event->key()) {
        case Qt::Key_Left:
            step -= 1;
            break;
        case Qt::Key_Right:
            step += 1;
            break;
        case Qt::Key_PageUp:
            step -= page;
            break;
        case Qt::Key_PageDown:
            step += page;
            break;
        case Qt::Key_Home:
            step = 0;
            break;
        case Qt::Key_End:
            step = last;
            break;
        default:
            // Other keys go to the base class, which leaves them for the parent widget.
            QWidget::keyPressEvent(event);
            return;
    }
    emit StepChosen(std::clamp(step, 0, last));
}

// Dereferences review_, so it may run only once Show has set it.
void DistanceChart::Describe() {
    setAccessibleDescription(Words(words::ChartDescription(*review_, DescribedValues)));
}

}  // namespace quillot
