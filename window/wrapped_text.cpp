// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapped_text.h"

#include <QPainter>

namespace quillot {

namespace {

// Shared by NeededHeight and paintEvent, so that the measured text wraps just as the drawn text
// does.
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

WrappedText::WrappedText(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WrappedText::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // Only a repaint is requested; the layout is not told of the new text.
    update();
}

int WrappedText::NeededHeight(int width) const {
    // The rectangle is 1048576 pixels high, so in practice only the width limits the wrapping.
    return fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Flags, text_).height();
}

void WrappedText::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Flags, text_);
}

}  // namespace quillot
