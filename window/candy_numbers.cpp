// SPDX-License-Identifier: GPL-3.0-or-later
#include "candy_numbers.h"

#include <QFontInfo>
#include <QPainter>

#include "application.h"
#include "game_screen.h"
#include "qt_text.h"

namespace quillot {

namespace {

const QColor NumberColour(0, 0, 110);

}  // namespace

CandyNumbers::CandyNumbers(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CandyNumbers::Show(const GameScreen& screen) {
    screen_ = &screen;
    const int count = screen.NumbersShown() ? screen.Game().Size() : 0;
    if (count == count_ && screen.Zoom() == zoom_ && shown_) return;
    count_ = count;
    zoom_ = screen.Zoom();
    shown_ = true;
    update();
}

void CandyNumbers::paintEvent(QPaintEvent*) {
    if (screen_ == nullptr || count_ == 0) return;
    QPainter painter(this);
    const QRect band = rect();
    // Digits as tall as the band, a digit standing about 0.7 of the font's pixel size: drawn in
    // the window's own face, scaled, so that start-up makes no font of a size of its own.
    const QFont& font = parentWidget()->font();
    const QFontMetricsF metrics(font);
    const qreal scale = band.height() * 9.0 / 7.0 / QFontInfo(font).pixelSize();
    painter.setFont(font);
    painter.setPen(NumberColour);
    painter.scale(scale, scale);
    const qreal baseline = (band.height() - 1) / scale;
    for (int i = 0; i < count_; ++i) {
        const QRect at = ToQRect(screen_->NumberRect(i)).translated(-pos());
        const QString number = QString::number(i + 1);
        const qreal width = metrics.horizontalAdvance(number) * scale;
        painter.drawText(QPointF((at.left() + (at.width() - width) / 2) / scale, baseline), number);
    }
}

}  // namespace quillot
