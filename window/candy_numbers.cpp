// SPDX-License-Identifier: GPL-3.0-or-later
#include "candy_numbers.h"

#include <QFontInfo>
#include <QPainter>

#include "application.h"
#include "game_screen.h"
#include "qt_text.h"

namespace quillot {

CandyNumbers::CandyNumbers(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CandyNumbers::Show(std::vector<geometry::Rect> rects) {
    if (rects == rects_) return;
    rects_ = std::move(rects);
    update();
}

void CandyNumbers::paintEvent(QPaintEvent*) {
    if (rects_.empty()) return;
    QPainter painter(this);
    const QRect band = rect();
    // Digits as tall as the band, a digit standing about 0.7 of the font's pixel size: drawn in
    // the window's own face, scaled, so that start-up makes no font of a size of its own.
    const QFont& font = parentWidget()->font();
    const QFontMetricsF metrics(font);
    const qreal scale =
        GameScreen::NumberPixels(FromQRect(band)) / QFontInfo(font).pixelSize();
    painter.setFont(font);
    painter.setPen(ToColor(palette::Of("NumberText")));
    painter.scale(scale, scale);
    const qreal baseline = (band.height() - 1) / scale;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const QRect at = ToQRect(rects_[i]).translated(-pos());
        const QString number = QString::number(i + 1);
        const qreal width = metrics.horizontalAdvance(number) * scale;
        painter.drawText(QPointF((at.left() + (at.width() - width) / 2) / scale, baseline), number);
    }
}

}  // namespace quillot
