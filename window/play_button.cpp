// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_button.h"

#include <QIcon>
#include <QPainter>

#include "qt_text.h"

namespace quillot {

namespace {

// colour moved toward target by share (0 to 1).
QColor Mix(const QColor& colour, const QColor& target, qreal share) {
    const auto part = [share](int from, int to) {
        return static_cast<int>(from + (to - from) * share + 0.5);
    };
    return QColor(part(colour.red(), target.red()), part(colour.green(), target.green()),
                  part(colour.blue(), target.blue()));
}

const QColor Black = ToColor(palette::Of("Shadow"));
const QColor White = ToColor(palette::Of("Light"));
const QColor Text = ToColor(palette::Of("ButtonText"));
const QColor Frame = ToColor(palette::Of("ButtonFrame"));  // the outline of an enabled button
const QColor QuietFrame = ToColor(palette::Of("QuietButtonFrame"));  // of a disabled one

// The one-pixel ring just inside rect: its top and left in one colour, bottom and right in
// the other.
void Ring(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

}  // namespace

PlayButton::PlayButton(const QColor& face, QWidget* parent) : QPushButton(parent), face_(face) {
    // The palette says the face too, for whoever reads colours from it.
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face);
    setPalette(colours);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    painter.fillRect(rect(), face_);
    PaintBevel(painter, sunken);

    QRect inside = rect().adjusted(Bevel, Bevel, -Bevel, -Bevel);
    if (hasFocus()) {
        // A dotted rectangle a little inside the bevel, in black, which stands out on every
        // face the game gives its buttons.
        painter.setPen(QPen(Black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inside.adjusted(1, 1, -2, -2));
    }
    // A pressed button's contents sink with it.
    if (sunken) inside.translate(1, 1);
    PaintContents(painter, inside);
}

void PlayButton::PaintBevel(QPainter& painter, bool sunken) const {
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (!isEnabled()) {
        // Flat and quiet: nothing to press.
        Ring(painter, outer, QuietFrame, QuietFrame);
        Ring(painter, inner, Mix(face_, White, 0.5), Mix(face_, White, 0.5));
        return;
    }
    const QColor light = Mix(face_, White, 0.7);
    const QColor shadow = Mix(face_, Black, 0.45);
    if (sunken) {
        Ring(painter, outer, Frame, Frame);
        Ring(painter, inner, shadow, face_);
    } else {
        Ring(painter, outer, light, Frame);
        Ring(painter, inner, Mix(face_, White, 0.35), shadow);
    }
}

void PlayButton::PaintContents(QPainter& painter, const QRect& inside) const {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture =
        icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), devicePixelRatioF(), mode);
    const QSize pictureSize = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    const QString caption = text();
    const int gap = !picture.isNull() && !caption.isEmpty() ? 4 : 0;
    const int captionWidth = caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption);
    const int width = pictureSize.width() + gap + captionWidth;

    // The picture, then the caption, centred together.
    int left = inside.left() + (inside.width() - width) / 2;
    if (!picture.isNull()) {
        const int top = inside.top() + (inside.height() - pictureSize.height()) / 2;
        painter.drawPixmap(QPoint(left, top), picture);
        left += pictureSize.width() + gap;
    }
    if (caption.isEmpty()) return;
    const QRect at(left, inside.top(), captionWidth, inside.height());
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(Text);
        painter.drawText(at, flags, caption);
        return;
    }
    // Greyed as if etched into the face: a light copy below and right, a dim one on top.
    painter.setPen(White);
    painter.drawText(at.translated(1, 1), flags, caption);
    painter.setPen(Mix(face_, Black, 0.45));
    painter.drawText(at, flags, caption);
}

}  // namespace quillot
