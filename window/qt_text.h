// SPDX-License-Identifier: GPL-3.0-or-later
// The screen layer's plain values as Qt's: UTF-8 words, rectangles, sizes and colours.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

#include "geometry.h"
#include "palette.h"

namespace quillot {

// Converts value by value between the screen layer's types and Qt's, keeping no state and scaling
// nothing. Rectangles pass by left, top, width and height, because QRect::right() is left + width
// - 1: left 10 and width 5 give 14, not 15.
inline QString Words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect ToQRect(geometry::Rect rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline geometry::Rect FromQRect(QRect rect) {
    return geometry::Rect{rect.left(), rect.top(), rect.width(), rect.height()};
}

inline QSize ToQSize(geometry::Size size) {
    return QSize(size.width, size.height);
}

inline geometry::Size FromQSize(QSize size) {
    return geometry::Size{size.width(), size.height()};
}

inline QColor ToColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace quillot
