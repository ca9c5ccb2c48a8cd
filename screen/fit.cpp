// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit.h"

#include <algorithm>

namespace quillot::fit {

namespace {

// PlaceIn compares addresses with these two, so they must refer to the table's own entries; a copy
// of a place would never be recognised.
constexpr const geometry::Place& Area = geometry::PlaceOf("ClientArea");
constexpr const geometry::Place& List = geometry::PlaceOf("List1", 0);

// Scales a length measured at atPercent to percent. A bar 30 pixels high at 100% becomes (30 * 125
// + 99) / 100 = 38 at 125%, not 37.
int Grown(int pixels, int percent, int atPercent) {
    return (pixels * percent + atPercent - 1) / atPercent;  // rounded up: never too small
}

}  // namespace

const geometry::Place& PlaceIn(const geometry::Place& place, Layout layout) {
    if (layout == Layout::Folded) {
        if (&place == &Area) return geometry::FoldedPlaces[0];
        if (&place == &List) return geometry::FoldedPlaces[1];
    }
    return place;
}

geometry::Size Whole(const Room& room, Layout layout, int percent) {
    const geometry::Rect area = geometry::PixelRect(PlaceIn(Area, layout), percent);
    // Keeps Grown from dividing by zero when barsZoom is 0.
    const int at = std::max(room.barsZoom, 1);
    return {area.width + Grown(room.bars.width, percent, at) + room.fixed.width,
            area.height + Grown(room.bars.height, percent, at) + room.fixed.height};
}

bool Fits(const Room& room, Layout layout, int percent) {
    const geometry::Size whole = Whole(room, layout, percent);
    return whole.width <= room.space.width && whole.height <= room.space.height;
}

int LargestZoom(const Room& room, Layout layout) {
    // A first guess from the sizes at 100%, then whole percents up or down to the exact edge.
    const geometry::Size at100 = Whole(room, layout, 100);
    const geometry::Size fixed = room.fixed;
    // Only the part beyond the fixed frame scales: with space 1010, fixed 10 and whole 510, the
    // guess is 1000 * 100 / 500 = 200%.
    const auto ratio = [](int space, int fixedPart, int whole) {
        const int grows = std::max(whole - fixedPart, 1);
        return (space - fixedPart) * 100 / grows;
    };
    int zoom = std::min(ratio(room.space.width, fixed.width, at100.width),
                        ratio(room.space.height, fixed.height, at100.height));
    // The clamp comes before the two loops, so they start in range; rounding in Whole can put the
    // guess slightly off the edge.
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    while (zoom > MinZoom && !Fits(room, layout, zoom)) --zoom;
    while (zoom < MaxZoom && Fits(room, layout, zoom + 1)) ++zoom;
    return zoom;
}

Fit FitRoom(const Room& room) {
    const auto candyWidth = [](int zoom) {
        return geometry::PixelRect(geometry::CandyPlace(0), zoom).width;
    };
    const int full = LargestZoom(room, Layout::Full);
    // A front end that cannot fold gets the full layout however narrow its candies are, and is
    // never told to turn.
    if (!room.foldable || candyWidth(full) >= MinTarget) return Fit{full, Layout::Full, false};
    const int folded = LargestZoom(room, Layout::Folded);
    return Fit{folded, Layout::Folded, candyWidth(folded) < MinTarget};
}

}  // namespace quillot::fit
