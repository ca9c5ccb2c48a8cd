// Where the game's windows open on a screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace quillot {

// The top-left corner for a frame of the given size: centred on the available area, but never
// above or left of it, so that the title bar and the menu bar stay reachable on a screen
// smaller than the frame; the frame then runs off the bottom or the right instead.
constexpr QPoint PlaceOnScreen(QSize frame, const QRect& available) {
    const int left = available.left() + (available.width() - frame.width()) / 2;
    const int top = available.top() + (available.height() - frame.height()) / 2;
    return QPoint(std::max(left, available.left()), std::max(top, available.top()));
}

// The top-left corner that keeps a frame inside the available area, moved no further than that
// needs; a frame larger than the area keeps its top-left corner inside it.
constexpr QPoint KeepInside(const QRect& frame, const QRect& available) {
    const int left = std::min(frame.left(), available.left() + available.width() - frame.width());
    const int top = std::min(frame.top(), available.top() + available.height() - frame.height());
    return QPoint(std::max(left, available.left()), std::max(top, available.top()));
}

}  // namespace quillot
