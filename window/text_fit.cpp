// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>

namespace quillot {

namespace {

// The room the control leaves its text, in pixels.
QSizeF Room(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
    }
    if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        // Inside the frame, beside the scroll bar (the viewport is laid out only once shown);
        // an entry's text keeps a focus frame's margin and a pixel on either side.
        const QStyle& style = *list->style();
        const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const bool bar = list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const int barWidth = bar ? style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
        return {static_cast<qreal>(list->contentsRect().width() - barWidth - 2 * margin),
                static_cast<qreal>(list->contentsRect().height())};
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        // The box keeps two pixels of its own either side of its text.
        return {static_cast<qreal>(inside.width() - 4), static_cast<qreal>(inside.height())};
    }
    return control.contentsRect().size();
}

bool Fits(const QWidget& control, const QFont& font, const QString& text) {
    const QSizeF room = Room(control);
    const QFontMetricsF metrics(font, &control);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

}  // namespace

void FitTexts(QWidget& control, const QStringList& texts) {
    const QWidget* parent = control.parentWidget();
    QFont font = parent != nullptr ? parent->font() : control.font();
    const qreal full = font.pointSizeF();
    const auto fit = [&] {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return Fits(control, font, text); });
    };
    while (!fit() && font.pointSizeF() - 0.5 >= full / 2) font.setPointSizeF(font.pointSizeF() - 0.5);
    control.setFont(font);
}

bool TextFits(const QWidget& control, const QString& text) {
    return Fits(control, control.font(), text);
}

}  // namespace quillot
