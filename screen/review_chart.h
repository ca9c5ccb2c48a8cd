// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a game's distances as drawing primitives: the fewest moves left at every step
// beside the shortest path, the mistakes marked, the step chosen, the axes with their ticks and
// labels, and the legend, laid out for a size in pixels at a zoom step. A front end paints the
// shapes in order and nothing else; labels never lie over the line or over each other.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "candy_game.h"
#include "game_review.h"

namespace quillot {

// The values whose x positions fall into one column of pixels: the first and last of them in
// order, and the smallest and largest.
struct ColumnSpan {
    int column = 0;
    int first = 0;
    int last = 0;
    int low = 0;
    int high = 0;
    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

// The values at steps 0..values.size()-1 laid out over `columns` pixel columns, step `lastStep`
// at the right edge: step s falls into column s * columns / lastStep (the last column at most).
// One span per column that holds a step, left to right.
std::vector<ColumnSpan> DecimateColumns(std::span<const int> values, int lastStep, int columns);

// The distance between two labelled ticks of an axis from 0 to `largest` over `length` pixels:
// the smallest of 1, 2, 5, 10, 20, 50, ... that leaves at least `spacing` pixels between ticks.
int TickStep(int largest, double length, double spacing);

struct ChartPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(ChartPoint, ChartPoint) = default;
};

struct ChartBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Overlaps(const ChartBox& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() &&
               other.top < Bottom();
    }
    bool Contains(const ChartBox& other) const {
        return other.left >= left && other.top >= top && other.Right() <= Right() &&
               other.Bottom() <= Bottom();
    }
    friend bool operator==(const ChartBox&, const ChartBox&) = default;
};

// One thing to paint, in device-independent pixels from the chart's top left corner.
struct ChartShape {
    enum class Kind {
        Line,     // a polyline through points, `width` wide, round caps; dashed or not
        Bars,     // filled boxes, never smoothed: a long line thinned to a bar per pixel column
        Mark,     // a filled disc of `radius` round points[0]
        Ring,     // a circle of `radius` round points[0], `width` wide
        Polygon,  // filled
        Text,     // text with its baseline's left end at points[0], `size` pixels high
    };
    // What the shape shows, for a front end's tests and a reader of the primitives.
    enum class Role {
        Grid,
        Axis,
        Tick,
        Label,
        Legend,
        Shortest,
        Chosen,
        Distance,
        Mistake,
        FirstMistake,
    };
    Kind kind = Kind::Line;
    Role role = Role::Axis;
    Rgb colour;
    std::vector<ChartPoint> points = {};
    std::vector<ChartBox> boxes = {};
    double width = 1;
    double radius = 0;
    bool dashed = false;
    std::string text = {};
    double size = 0;
    // Where a text's letters lie, as the chart reckons them.
    ChartBox box = {};
};

struct ChartView {
    double width = 0;
    double height = 0;
    Rgb background;
    ChartBox plot;
    int lastStep = 1;
    int topDistance = 1;
    // The type size of every text, in pixels, and the face to draw it in.
    double textSize = 16;
    std::vector<ChartShape> shapes;
    // The chart's text alternative: the numbers it draws, in words.
    std::string description;

    ChartPoint Point(double step, double distance) const {
        return {plot.left + plot.width * step / lastStep,
                plot.top + plot.height - plot.height * distance / topDistance};
    }
    // The step drawn nearest x, within the review's steps.
    int StepAt(double x, int steps) const;
};

// The values the text alternative reads out one by one; the rest it sums up.
inline constexpr int DescribedValues = 200;

// The chart of a review, `chosen` marked (-1 for none), for a chart of width × height
// device-independent pixels at a zoom step, on a screen of `ratio` device pixels to one.
ChartView ChartOf(const GameReview& review, int chosen, double width, double height, int zoom,
                  double ratio = 1);

// The smallest chart that holds the legend, the axes' labels and a plot a few lines high at a
// zoom step, in device-independent pixels.
struct ChartSize {
    double width = 0;
    double height = 0;
};
ChartSize ChartMinimum(int zoom);

// How wide a text of `size` pixels is reckoned to be: a little more than the game's serif face
// takes, so that what is laid out apart stays apart.
double TextWidth(std::string_view text, double size);

}  // namespace quillot
