// SPDX-License-Identifier: GPL-3.0-or-later
#include "distance_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "geometry.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

// A pen whose width stays the same on screen whatever the painter's transformation: given in
// device-independent pixels, kept in device pixels.
QPen Cosmetic(const QPainter& painter, const QColor& colour, double width,
              Qt::PenStyle style = Qt::SolidLine) {
    // A cosmetic pen ignores the painter's scaling, the device pixel ratio's too, so the width is
    // multiplied here: 2 at a ratio of 1.5 becomes 3 device pixels.
    QPen pen(colour, width * painter.device()->devicePixelRatioF(), style, Qt::RoundCap,
             Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

QPointF ToQPoint(ChartPoint point) {
    return QPointF(point.x, point.y);
}

QRectF ToQRectF(const ChartBox& box) {
    return QRectF(box.left, box.top, box.width, box.height);
}

// Discs of one size, drawn once and copied to every place: far cheaper than a round shape each.
void PaintMarks(QPainter& painter, const ChartShape& shape) {
    const double ratio = painter.device()->devicePixelRatioF();
    // The disc's diameter plus one pixel on each side for its smoothed edge: a radius of 3 at a
    // ratio of 1.5 gives (6 + 2) * 1.5 = 12 device pixels.
    const int side = static_cast<int>(std::ceil((2 * shape.radius + 2) * ratio));
    QImage mark(side, side, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    // Set before a painter opens on the image, so that the disc is drawn in device-independent
    // pixels: the side of 12 above then has its centre at 4, and the radius needs no scaling.
    mark.setDevicePixelRatio(ratio);
    const QPointF centre(side / ratio / 2, side / ratio / 2);
    {
        // The inner block ends this painter before the image is copied from.
        QPainter onMark(&mark);
        onMark.setRenderHint(QPainter::Antialiasing);
        onMark.setPen(Qt::NoPen);
        onMark.setBrush(ToColor(shape.colour));
        onMark.drawEllipse(centre, shape.radius, shape.radius);
    }
    // drawImage places the image's top left corner, so the centre is subtracted to put the disc's
    // middle on the point.
    for (const ChartPoint& at : shape.points) painter.drawImage(ToQPoint(at) - centre, mark);
}

// Each kind sets the pen, brush or font it needs and leaves it set, so no case may count on what
// an earlier shape left. Shapes are painted in list order, later ones over earlier ones.
void Paint(QPainter& painter, const ChartShape& shape, const QFont& font) {
    const QColor colour = ToColor(shape.colour);
    switch (shape.kind) {
        case ChartShape::Kind::Line: {
            painter.setPen(Cosmetic(painter, colour, shape.width,
                                    shape.dashed ? Qt::DashLine : Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(shape.points.size()));
            for (const ChartPoint& point : shape.points) line.append(ToQPoint(point));
            painter.drawPolyline(line);
            return;
        }
        case ChartShape::Kind::Bars: {
            painter.save();
            // Smoothing would blend bar edges that fall between pixels; save and restore keep it
            // on for the shapes that follow.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            QList<QRectF> bars;
            bars.reserve(static_cast<qsizetype>(shape.boxes.size()));
            for (const ChartBox& box : shape.boxes) bars.append(ToQRectF(box));
            painter.drawRects(bars);
            painter.restore();
            return;
        }
        case ChartShape::Kind::Mark:
            PaintMarks(painter, shape);
            return;
        case ChartShape::Kind::Ring:
            painter.setPen(Cosmetic(painter, colour, shape.width));
            painter.setBrush(Qt::NoBrush);
            for (const ChartPoint& at : shape.points) {
                painter.drawEllipse(ToQPoint(at), shape.radius, shape.radius);
            }
            return;
        case ChartShape::Kind::Polygon: {
            QPolygonF polygon;
            for (const ChartPoint& point : shape.points) polygon.append(ToQPoint(point));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(polygon);
            return;
        }
        case ChartShape::Kind::Text:
            painter.setFont(font);
            painter.setPen(colour);
            // The point is the left end of the text's baseline, not a corner of its box, and a
            // text shape must hold at least one.
            painter.drawText(ToQPoint(shape.points.front()), Words(shape.text));
            return;
    }
}

}  // namespace

DistanceChart::DistanceChart(const ReviewScreen& review, QWidget* parent)
    : QWidget(parent), review_(review) {
    setObjectName(QStringLiteral("DistanceChart"));
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus comes by click as well as by Tab, so the arrow keys work straight after a step is
    // clicked.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Words(words::ChartName));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Lays the chart out on first use and keeps the result until view_ is reset, so that painting,
// clicks and the position queries share one layout. Whatever changes the review, the size or the
// zoom must reset view_ first. The reference returned is good only until the next reset.
const ChartView& DistanceChart::View() const {
    if (!view_) view_ = review_.Chart(width(), height(), zoom_, devicePixelRatioF());
    return *view_;
}

// Unlike Update, this also renews the description for screen readers, which lays the chart out at
// once instead of at the next paint.
void DistanceChart::Show() {
    view_.reset();
    setAccessibleDescription(Words(View().description));
    update();
}

void DistanceChart::Update() {
    view_.reset();
    update();
}

QRectF DistanceChart::PlotArea() const {
    return ToQRectF(View().plot);
}

QPointF DistanceChart::PointOf(int step, int distance) const {
    return ToQPoint(View().Point(step, distance));
}

void DistanceChart::SetZoom(int percent) {
    zoom_ = percent;
    view_.reset();
    // Both size hints depend on the zoom, so the parent's layout has to ask for them again.
    updateGeometry();
    update();
}

QSize DistanceChart::sizeHint() const {
    return ToQSize(ReviewScreen::ChartRoom(zoom_));
}

QSize DistanceChart::minimumSizeHint() const {
    const ChartSize least = ChartMinimum(zoom_);
    // Rounded up, so that a minimum of 200.2 becomes 201 and the chart is never given less than it
    // needs.
    return QSize(static_cast<int>(std::ceil(least.width)), static_cast<int>(std::ceil(least.height)));
}

void DistanceChart::resizeEvent(QResizeEvent* event) {
    view_.reset();
    QWidget::resizeEvent(event);
}

void DistanceChart::paintEvent(QPaintEvent*) {
    const ChartView& view = View();
    QPainter painter(this);
    painter.fillRect(rect(), ToColor(view.background));
    painter.setRenderHint(QPainter::Antialiasing);
    QFont type = font();
    type.setPixelSize(static_cast<int>(std::lround(view.textSize)));
    for (const ChartShape& shape : view.shapes) Paint(painter, shape, type);
    if (hasFocus()) {
        painter.setPen(Cosmetic(painter, palette().color(QPalette::Highlight), zoom_ / 100.0,
                                Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The focus frame is drawn inward so that its line stays inside the widget: 1.5 pixels at
        // 100%, 3 at 200%.
        const double inset = 1.5 * zoom_ / 100.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

void DistanceChart::mousePressEvent(QMouseEvent* event) {
    // With no steps there is nothing to choose, and the base class lets the press go on to the
    // parent.
    if (event->button() != Qt::LeftButton || review_.Steps() == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The chart only asks for the step. It holds the review as const, so the choice shows once the
    // receiver has changed the review and called Update.
    emit StepChosen(View().StepAt(event->position().x(), review_.Steps()));
}

void DistanceChart::keyPressEvent(QKeyEvent* event) {
    if (review_.Steps() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    ReviewKey key = ReviewKey::Next;
    switch (event->key()) {
        case Qt::Key_Left:
            key = ReviewKey::Previous;
            break;
        case Qt::Key_Right:
            key = ReviewKey::Next;
            break;
        case Qt::Key_PageUp:
            key = ReviewKey::PageBack;
            break;
        case Qt::Key_PageDown:
            key = ReviewKey::PageForward;
            break;
        case Qt::Key_Home:
            key = ReviewKey::First;
            break;
        case Qt::Key_End:
            key = ReviewKey::Last;
            break;
        // Other keys go to the base class, so that the widgets around the chart still get them.
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    emit StepChosen(review_.StepAfter(key));
}

}  // namespace quillot
