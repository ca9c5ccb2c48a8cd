#include "candy_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillot {

namespace {

QColor ToColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Dark faces get a light digit so that the digit stays readable on every face.
QColor DigitColor(Rgb face) {
    const int luminance = (299 * face.r + 587 * face.g + 114 * face.b) / 1000;
    return luminance < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

}  // namespace

CandyLabel::CandyLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
}

void CandyLabel::Show(char digit, Rgb face) {
    if (shown_ && digit == digit_ && face == face_) return;
    if (!shown_ || digit != digit_) {
        setText(QString(QLatin1Char(digit)));
        // The player counts candies from 1.
        setAccessibleName(tr("Бонбон %1: %2").arg(index_ + 1).arg(QLatin1Char(digit)));
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToColor(face));
    colours.setColor(QPalette::WindowText, DigitColor(face));
    setPalette(colours);
    digit_ = digit;
    face_ = face;
    shown_ = true;
    Describe();
}

void CandyLabel::ShowCursor(bool shown) {
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    Describe();
    update();
}

void CandyLabel::Describe() {
    QString kind = digit_ == '0' ? tr("тъмен шоколад") : tr("бял шоколад");
    if (face_ == PickedFace) kind += tr(", избран");
    if (cursorShown_) kind += tr(", под курсора");
    setAccessibleDescription(kind);
}

void CandyLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!cursorShown_) return;
    // Two rings along the edge, dark outside and white inside, so that the outline stands out
    // on every face while the middle of the face keeps its colour.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(3, 3, -3, -3);
    const QRect middle = outer.adjusted(5, 5, -5, -5);
    QRegion ring = QRegion(outer).subtracted(QRegion(inner));
    painter.setClipRegion(ring);
    painter.fillRect(outer, QColor(0, 0, 160));
    painter.setClipRegion(QRegion(inner).subtracted(QRegion(middle)));
    painter.fillRect(inner, QColor(255, 255, 255));
}

void CandyLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CandyLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit Clicked(index_);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace quillot
