// Where the game window opens on a screen.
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

}  // namespace quillot
