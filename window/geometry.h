// Where every control of the game window sits, in twips, and their conversion to pixels.
// This table is the only place that knows a control's position or size.
#pragma once

#include <QRect>
#include <QString>

#include <array>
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

inline constexpr int TwipsPerPixel = 15;  // 1440 twips per inch at 96 pixels per inch

inline constexpr std::array Places{
    Place{"ClientArea", -1, 0, 0, 10695, 5295},  Place{"Label2", 0, 1560, 0, 7455, 375},
    Place{"Label1", 0, 120, 480, 405, 600},      Place{"Command1", 0, 240, 1320, 1215, 495},
    Place{"Command1", 1, 1680, 1320, 1215, 495}, Place{"Command1", 2, 3120, 1320, 2055, 495},
    Place{"Label2", 1, 5400, 1320, 1815, 495},   Place{"Text2", -1, 7200, 1320, 855, 495},
    Place{"Label2", 2, 8640, 1200, 1575, 405},   Place{"List1", 0, 9240, 1600, 615, 3480},
    Place{"Text1", -1, 120, 2040, 8775, 3135},
};

// The zoom steps of the window, in percent; at 100 every control has exactly its table place.
inline constexpr std::array ZoomSteps{100, 125, 150, 200, 250};

// The nearest whole pixel at a zoom in percent; twips are never negative here.
constexpr int Pixels(int twips, int percent = 100) {
    constexpr int unit = TwipsPerPixel * 100;
    return (twips * percent + unit / 2) / unit;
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
constexpr QRect PixelRect(const Place& place, int percent = 100) {
    const int left = Pixels(place.left, percent);
    const int top = Pixels(place.top, percent);
    return QRect(left, top, Pixels(place.left + place.width, percent) - left,
                 Pixels(place.top + place.height, percent) - top);
}

// Candy i: a copy of candy 0, its left edge i candy widths further right.
constexpr Place CandyPlace(int index) {
    Place place = PlaceOf("Label1", 0);
    place.index = index;
    place.left += index * place.width;
    return place;
}

// The object name of a group member ("Label1_3") or of a control without a group ("Text1").
inline QString ObjectName(std::string_view name, int index = -1) {
    QString objectName = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (index >= 0) objectName += QLatin1Char('_') + QString::number(index);
    return objectName;
}

}  // namespace quillot::geometry
