// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the game window sits, in twips, and their conversion to pixels at a
// zoom step. This table is the only place that knows a control's position or size.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillot::geometry {

// One control's rectangle in twips. index is the member's index in its group, or -1 for a
// control that belongs to no group.
struct Place {
    std::string_view name;
    int index;
    int left;
    int top;
    int width;
    int height;
};

// A rectangle in pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Rect, Rect) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

inline constexpr int TwipsPerPixel = 15;  // 1440 twips per inch at 96 pixels per inch

inline constexpr std::array Places{
    Place{"ClientArea", -1, 0, 0, 10695, 5295},  Place{"Label2", 0, 1560, 0, 7455, 375},
    Place{"Label1", 0, 120, 480, 405, 600},      Place{"Command1", 0, 240, 1320, 1215, 495},
    Place{"Command1", 1, 1680, 1320, 1215, 495}, Place{"Command1", 2, 3120, 1320, 2055, 495},
    Place{"Label2", 1, 5400, 1320, 1815, 495},   Place{"Text2", -1, 7200, 1320, 855, 495},
    Place{"Label2", 2, 8640, 1200, 1575, 405},   Place{"List1", 0, 9240, 1600, 615, 3480},
    Place{"Text1", -1, 120, 2040, 8775, 3135},
    // The candies' numbers: under the row, above the caption of the size list.
    Place{"CandyNumbers", -1, 120, 1080, 26 * 405, 120},
};

// On a small screen, with the rules text folded away: the shorter client area, the size list
// as one line under its caption, and the button that shows the rules again, right of the title.
inline constexpr std::array FoldedPlaces{
    Place{"ClientArea", -1, 0, 0, 10695, 2040},
    Place{"List1", 0, 8640, 1605, 1575, 420},
    Place{"Unfold", -1, 9135, 30, 1440, 420},
};

// The zoom steps of the window, in percent; at 100 every control has exactly its table place.
inline constexpr std::array ZoomSteps{100, 125, 150, 200, 250};

// The fonts at 100%, in points: the window's and the candies'.
inline constexpr int WindowPoints = 12;
inline constexpr int CandyPoints = 24;

// The arrow pictures' sizes at 100%: the left arrow's and the right arrow's.
inline constexpr std::array ArrowSizes{Size{73, 30}, Size{73, 29}};

// The nearest whole pixel at a zoom in percent; twips are never negative here.
constexpr int Pixels(int twips, int percent = 100) {
    constexpr int unit = TwipsPerPixel * 100;
    return (twips * percent + unit / 2) / unit;
}

// A size in pixels at 100% scaled to a zoom, to the nearest pixel.
constexpr Size Scaled(Size size, int percent) {
    return Size{(size.width * percent + 50) / 100, (size.height * percent + 50) / 100};
}

// A font's size in points at a zoom.
constexpr double Points(int points, int percent) {
    return points * percent / 100.0;
}

// The place of a control by name and index; a name not in the table does not compile.
consteval const Place& PlaceOf(std::string_view name, int index = -1) {
    for (const Place& place : Places) {
        if (place.name == name && place.index == index) return place;
    }
    throw "no such control";
}

// A control's rectangle in pixels at a zoom. Its edges are rounded, not its size, so that
// controls that touch in twips touch in pixels.
constexpr Rect PixelRect(const Place& place, int percent = 100) {
    const int left = Pixels(place.left, percent);
    const int top = Pixels(place.top, percent);
    return Rect{left, top, Pixels(place.left + place.width, percent) - left,
                Pixels(place.top + place.height, percent) - top};
}

// Candy i: a copy of candy 0, its left edge i candy widths further right.
constexpr Place CandyPlace(int index) {
    Place place = PlaceOf("Label1", 0);
    place.index = index;
    place.left += index * place.width;
    return place;
}

// The object name of a group member ("Label1_3") or of a control without a group ("Text1").
inline std::string ObjectName(std::string_view name, int index = -1) {
    std::string objectName(name);
    if (index >= 0) objectName += '_' + std::to_string(index);
    return objectName;
}

}  // namespace quillot::geometry
