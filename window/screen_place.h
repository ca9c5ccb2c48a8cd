// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows open on a screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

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

// The frame's width and height beyond a window's own size: the window's once it has a frame,
// else its parent's window's.
inline QSize FrameExtra(const QWidget& window) {
    const QWidget* framed = &window;
    if (window.frameGeometry().size() == window.size() && window.parentWidget() != nullptr) {
        framed = window.parentWidget()->window();
    }
    return framed->frameGeometry().size() - framed->size();
}

// Sizes a window of the game at a zoom step: its size at 100% scaled, within the screen with
// its frame; a window on show is moved inside the screen as well.
inline void FitOnScreen(QWidget& window, QSize base, int percent) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent != nullptr ? parent->screen() : window.screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QSize extra = FrameExtra(window);
    const QSize scaled((base.width() * percent + 50) / 100, (base.height() * percent + 50) / 100);
    window.resize(scaled.boundedTo(available.size() - extra));
    if (window.isVisible()) {
        window.move(KeepInside(QRect(window.pos(), window.size() + extra), available));
    }
}

}  // namespace quillot
