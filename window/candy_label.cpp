#include "candy_label.h"

#include <QMouseEvent>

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
    const bool picked = face == PickedFace;
    if (!shown_ || digit != digit_) {
        setText(QString(QLatin1Char(digit)));
        setAccessibleName(tr("Бонбон %1: %2").arg(index_).arg(QLatin1Char(digit)));
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToColor(face));
    colours.setColor(QPalette::WindowText, DigitColor(face));
    setPalette(colours);
    QString kind = digit == '0' ? tr("тъмен шоколад") : tr("бял шоколад");
    if (picked) kind += tr(", избран");
    setAccessibleDescription(kind);
    digit_ = digit;
    face_ = face;
    shown_ = true;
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
