// SPDX-License-Identifier: GPL-3.0-or-later
// How large the game can be on the screen it is on: the one rule both front ends follow at
// start-up, on a resize, a rotation or a move to another screen. A front end measures its room
// and what it puts around the client area; this says the largest zoom, in whole percent, at
// which the whole game fits, and whether the rules text must fold away for the row to stay
// large enough to touch. Plain C++20: no toolkit.
#pragma once

#include "geometry.h"

namespace quillot::fit {

// The smallest and largest zoom the rule gives, in percent.
inline constexpr int MinZoom = 25;
inline constexpr int MaxZoom = 500;

// The smallest side of anything a finger or a pointer must hit, in pixels (CSS pixels on the
// page): a candy narrower than this at the full layout's fit folds the rules text away.
inline constexpr int MinTarget = 24;

// The client area as it is laid out: every control at its table place, or the rules text folded
// away behind a button, the row, the play buttons and the size list kept.
enum class Layout { Full, Folded };

// The room the game has and what the front end puts around the client area, in pixels.
struct Room {
    // The screen's available area, a maximised or full-screen window's inside, or the
    // page's viewport.
    geometry::Size space;
    // What does not grow with the zoom: a window's frame and title bar.
    geometry::Size fixed = {};
    // What grows with the zoom beside the client area (the menu bar, the panel and the status
    // bar), as measured at the zoom barsZoom.
    geometry::Size bars = {};
    int barsZoom = 100;
    // Whether the front end can fold the rules text away.
    bool foldable = false;
    friend constexpr bool operator==(const Room&, const Room&) = default;
};

// What the rule gives: the zoom, the layout, and whether a phone held upright should be
// turned because the candies would still be narrower than MinTarget.
struct Fit {
    int zoom = 100;
    Layout layout = Layout::Full;
    bool turn = false;
    friend constexpr bool operator==(Fit, Fit) = default;
};

// The place of a control in a layout: the folded layout has a shorter client area and a size
// list that shows one entry; every other control keeps its table place.
const geometry::Place& PlaceIn(const geometry::Place& place, Layout layout);

// The whole game's size at a zoom in a layout: the client area, the bars and the frame.
geometry::Size Whole(const Room& room, Layout layout, int percent);
bool Fits(const Room& room, Layout layout, int percent);

// The largest zoom between MinZoom and MaxZoom at which the whole game fits the room in a
// layout; MinZoom when nothing fits.
int LargestZoom(const Room& room, Layout layout);

// The rule: the full layout at its largest zoom while the candies stay at least MinTarget
// wide, else (where the front end can fold) the folded layout at its largest zoom.
Fit FitRoom(const Room& room);

}  // namespace quillot::fit
