// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "geometry.h"
#include "palette.h"
#include "words.h"

namespace quillot {

namespace {

using Shape = ChartShape;

// The marks at 100%, in device-independent pixels; they grow with the zoom.
constexpr double MarkWidth = 7.0;
constexpr double LineWidth = 2.5;
// Larger than a mark's radius (7.0 / 2 = 3.5), so the ring goes round a mark and leaves it
// visible.
constexpr double RingRadius = 7.5;

// The game's serif face, reckoned from its type size: how far letters reach above and below
// the baseline, and one line's height.
constexpr double Ascent = 0.9;
// Together with Ascent this makes a text box 1.12 type sizes high, a little less than LineHeight's
// 1.15, so the boxes of neighbouring lines do not overlap.
constexpr double Descent = 0.22;
constexpr double LineHeight = 1.15;

// Whether the segment from a to b passes through the box.
bool Crosses(ChartPoint a, ChartPoint b, const ChartBox& box) {
    // Clips the segment against the four edges in turn. t0 and t1 bound the part still inside, as
    // fractions of the way from a to b. From (0, 5) to (10, 5) with a box from x 4 to 6 and y 0 to
    // 10, t0 becomes 0.4 and t1 becomes 0.6, so it crosses. Touching an edge counts as crossing.
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{a.x - box.left, box.Right() - a.x, a.y - box.top,
                                  box.Bottom() - a.y};
    for (std::size_t i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either wholly outside it or not limited by
        // it, and dividing by p would fail. A segment of no length comes here four times and so
        // counts when its point is in the box.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge, a positive one that it leaves.
        // Once the entry lies past the exit, nothing is left inside.
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

// Builds one chart by appending shapes to view_, whose order is also the order of drawing. It
// keeps a reference to the review, which must outlive it, and Make moves the view out, so an
// object serves for one chart.
class Layout {
  public:
    Layout(const GameReview& review, int chosen, double width, double height, int zoom,
           double ratio)
        : review_(review), chosen_(chosen), zoom_(zoom), ratio_(ratio) {
        view_.width = width;
        view_.height = height;
        view_.background = palette::Of("ChartBackground");
        // Points to device-independent pixels, 96 to the inch against 72 points. The type size has
        // to be set before line_, and before anything that measures text.
        view_.textSize = geometry::Points(geometry::WindowPoints, zoom) * 96.0 / 72.0;
        line_ = view_.textSize * LineHeight;
    }

    // The order matters. Frame sets the plot, lastStep and topDistance, from which the later steps
    // place their shapes. The legend and the axes come before the data, so that their texts are
    // already among the shapes when FirstMistake looks for a free place for its label. A review
    // without steps still gets its legend and axes.
    ChartView Make() {
        Frame();
        Legend();
        Axes();
        if (review_.Steps() > 0) Data();
        view_.description = words::ChartDescription(review_, DescribedValues);
        // A member is not moved from on return by itself; without std::move the whole view with
        // its shapes would be copied.
        return std::move(view_);
    }

  private:
    double Px(double pixels) const { return pixels * zoom_ / 100.0; }
    // Has the same name as the constant, which it hides within the class; hence the qualified name
    // here and in Box.
    double Ascent() const { return view_.textSize * ::quillot::Ascent; }

    // A text at a baseline's left end, with the box its letters fill.
    Shape& Text(std::string_view text, ChartPoint at, Shape::Role role) {
        Shape& shape = Add(Shape::Kind::Text, role, palette::Of("ChartText"));
        shape.text = text;
        shape.size = view_.textSize;
        shape.points = {at};
        shape.box = Box(text, at);
        return shape;
    }
    // An estimate from TextWidth and the face's proportions, not a measurement by the front end.
    // The point is on the baseline, so the box starts one ascent above it.
    ChartBox Box(std::string_view text, ChartPoint at) const {
        return {at.x, at.y - Ascent(), TextWidth(text, view_.textSize),
                view_.textSize * (::quillot::Ascent + Descent)};
    }
    // The reference points into view_.shapes and holds until the next shape is added, since the
    // vector may then move. Callers finish filling a shape before they add another.
    Shape& Add(Shape::Kind kind, Shape::Role role, Rgb colour) {
        view_.shapes.push_back(Shape{.kind = kind, .role = role, .colour = colour});
        return view_.shapes.back();
    }
    Shape& Line(std::vector<ChartPoint> points, Shape::Role role, Rgb colour, double width,
                bool dashed = false) {
        Shape& shape = Add(Shape::Kind::Line, role, colour);
        shape.points = std::move(points);
        shape.width = width;
        shape.dashed = dashed;
        return shape;
    }

    // The legend's entries: a sample of what they name and the name, in rows as wide as fit.
    struct Entry {
        Shape::Role role;
        std::string_view text;
    };
    static constexpr std::array Entries{
        Entry{Shape::Role::Distance, words::ChartDistance},
        Entry{Shape::Role::Shortest, words::ChartShortest},
        Entry{Shape::Role::Mistake, words::ChartMistake},
        Entry{Shape::Role::FirstMistake, words::ChartFirstMistake},
    };
    // The sample's width with the gap before its name: a line is drawn 22 wide in Legend and takes
    // 28 here, which leaves 6.
    double SampleWidth(Shape::Role role) const {
        switch (role) {
            case Shape::Role::Mistake:
                return Px(14);
            case Shape::Role::FirstMistake:
                return Px(20);
            default:
                return Px(28);
        }
    }
    double EntryWidth(const Entry& entry) const {
        return SampleWidth(entry.role) + TextWidth(entry.text, view_.textSize);
    }
    // Repeats the wrapping that Legend does, because Frame must know the number of rows before
    // anything is drawn. The two must advance and break alike, or the legend would run into the
    // plot or leave a gap above it.
    int LegendRows() const {
        int rows = 1;
        double x = Px(8);
        for (const Entry& entry : Entries) {
            // The first test keeps an entry that is wider than the chart on the row it starts,
            // instead of leaving an empty row before it.
            if (x > Px(8) && x + EntryWidth(entry) > view_.width - Px(8)) {
                ++rows;
                x = Px(8);
            }
            x += EntryWidth(entry) + Px(18);
        }
        return rows;
    }

    void Frame() {
        // The step axis also has to hold the shortest path, which ends at step Start(). With 5
        // steps and a starting distance of 12 it runs to 12. The floor of 1 keeps later divisions
        // by lastStep from dividing by zero.
        view_.lastStep = std::max({1, review_.Steps() - 1, review_.Start()});
        const double labels = TextWidth("00", view_.textSize) + Px(12);
        // The last step's number is centred under the plot's right edge, so half of it sticks out.
        const double right = TextWidth(std::to_string(view_.lastStep), view_.textSize) / 2 + Px(8);
        // One line more than the legend's rows, for the name of the distance axis; below the plot
        // go a line of step numbers and a line for that axis's name.
        const double top = (LegendRows() + 1) * line_ + Px(20);
        const double bottom = 2 * line_ + Px(12);
        // A chart too small for its margins still gets a plot of at least 1 by 1, so that later
        // divisions by the plot's width hold.
        view_.plot = {labels, top, std::max(1.0, view_.width - labels - right),
                      std::max(1.0, view_.height - top - bottom)};
        const int largest = std::max(1, review_.largest);
        const int step = TickStep(largest, view_.plot.height, 1.5 * line_);
        // Room above the largest distance, so that its marks stay clear of the top.
        view_.topDistance = (largest + step) / step * step;
    }

    // Must wrap as LegendRows does. The sample's width, the name's width and the gap of 18 add up
    // to the same advance as there.
    void Legend() {
        double x = Px(8);
        double row = 0;
        for (const Entry& entry : Entries) {
            if (x > Px(8) && x + EntryWidth(entry) > view_.width - Px(8)) {
                row += line_;
                x = Px(8);
            }
            const double middle = Px(6) + row + line_ / 2;
            switch (entry.role) {
                case Shape::Role::Distance:
                    Line({{x, middle}, {x + Px(22), middle}}, Shape::Role::Legend,
                         palette::Of("ChartDistance"), Px(LineWidth));
                    break;
                case Shape::Role::Shortest:
                    Line({{x, middle}, {x + Px(22), middle}}, Shape::Role::Legend,
                         palette::Of("ChartShortest"), Px(2), true);
                    break;
                case Shape::Role::Mistake: {
                    Shape& mark = Add(Shape::Kind::Mark, Shape::Role::Legend,
                                      palette::Of("ChartMistake"));
                    mark.points = {{x + Px(4), middle}};
                    mark.radius = Px(MarkWidth) / 2;
                    break;
                }
                // The remaining entry is the first mistake, shown as a ring slightly smaller than
                // the one in the plot.
                default: {
                    Shape& ring = Add(Shape::Kind::Ring, Shape::Role::Legend,
                                      palette::Of("ChartFirstMistake"));
                    ring.points = {{x + Px(7), middle}};
                    ring.radius = Px(RingRadius - 1);
                    ring.width = Px(2);
                    break;
                }
            }
            x += SampleWidth(entry.role);
            Text(entry.text, {x, Px(6) + row + Ascent()}, Shape::Role::Legend);
            x += TextWidth(entry.text, view_.textSize) + Px(18);
        }
    }

    void Axes() {
        const ChartBox& plot = view_.plot;
        const Rgb text = palette::Of("ChartText");
        const int top = view_.topDistance;
        // Reckoned afresh from the top of the axis, which is above the largest distance, so the
        // step can come out coarser than the one Frame used.
        const int distanceStep = TickStep(top, plot.height, 1.5 * line_);
        for (int d = 0; d <= top; d += distanceStep) {
            const double y = view_.Point(0, d).y;
            // No grid line at 0, where the step axis is drawn.
            if (d > 0) {
                Line({{plot.left, y}, {plot.Right(), y}}, Shape::Role::Grid,
                     palette::Of("ChartGrid"), Px(1));
            }
            const std::string number = std::to_string(d);
            // Right-aligned to end 6 before the plot, with the baseline about half an ascent below
            // the grid line so that the digits are centred on it.
            Text(number, {plot.left - Px(6) - TextWidth(number, view_.textSize),
                          y + Ascent() / 2 - 1},
                 Shape::Role::Tick);
        }
        const int last = view_.lastStep;
        // The last number has the most digits, and TextWidth gives every digit the same width, so
        // no other label is wider. Steps are spaced for this one plus a gap.
        const double labelWidth = TextWidth(std::to_string(last), view_.textSize);
        const int pressStep = TickStep(last, plot.width, labelWidth + Px(16));
        for (int s = 0; s <= last; s += pressStep) {
            const double x = view_.Point(s, 0).x;
            Line({{x, plot.Bottom()}, {x, plot.Bottom() + Px(4)}}, Shape::Role::Tick, text, Px(1));
            const std::string number = std::to_string(s);
            Text(number,
                 {x - TextWidth(number, view_.textSize) / 2, plot.Bottom() + Px(5) + Ascent()},
                 Shape::Role::Tick);
        }
        Line({{plot.left, plot.Bottom()}, {plot.left, plot.top}}, Shape::Role::Axis, text, Px(1));
        Line({{plot.left, plot.Bottom()}, {plot.Right(), plot.Bottom()}}, Shape::Role::Axis, text,
             Px(1));
        Text(words::ChartDistanceAxis, {Px(4), plot.top - Px(12)}, Shape::Role::Label);
        const double presses = TextWidth(words::ChartStepAxis, view_.textSize);
        Text(words::ChartStepAxis,
             {plot.left + plot.width / 2 - presses / 2, plot.Bottom() + Px(8) + line_ + Ascent()},
             Shape::Role::Label);
    }

    void Data() {
        const ChartBox& plot = view_.plot;
        // The shortest path, from the starting distance down to 0.
        const int start = review_.Start();
        Line({view_.Point(0, start), view_.Point(start, 0)}, Shape::Role::Shortest,
             palette::Of("ChartShortest"), Px(2), true);
        // A negative step means that none is chosen.
        if (chosen_ >= 0) {
            const double x = view_.Point(chosen_, 0).x;
            Line({{x, plot.top}, {x, plot.Bottom()}}, Shape::Role::Chosen,
                 palette::Of("ChartChosen"), Px(1), true);
        }
        // Mistakes too many to tell apart are drawn smaller and under the line, which stays
        // readable; a few are drawn large over it.
        const bool crowded = review_.mistakes * Px(MarkWidth) > 2 * plot.width;
        if (crowded) Mistakes(Px(MarkWidth) / 2);
        Distances();
        if (!crowded) Mistakes(Px(MarkWidth));
        // Has to follow Distances, which records the shape that the label must avoid, and
        // Mistakes, whose marks it tries to avoid.
        FirstMistake();
        if (chosen_ >= 0) {
            // A small arrow over the plot points down at the chosen step's line.
            const double x = view_.Point(chosen_, 0).x;
            Shape& arrow =
                Add(Shape::Kind::Polygon, Shape::Role::Chosen, palette::Of("ChartChosenArrow"));
            arrow.points = {{x - Px(5), plot.top - Px(8)},
                            {x + Px(5), plot.top - Px(8)},
                            {x, plot.top - Px(1)}};
        }
    }

    void Distances() {
        const ChartBox& plot = view_.plot;
        const std::vector<int>& distances = review_.distances;
        // The plot's width in device pixels, not in the chart's own units: 600 wide at a ratio of
        // 2 gives 1200 columns, and up to 400 steps are then drawn as a plain line.
        const int columns = std::max(1, static_cast<int>(std::ceil(plot.width * ratio_)));
        const Rgb colour = palette::Of("ChartDistance");
        if (review_.Steps() * 3 <= columns) {
            std::vector<ChartPoint> line;
            line.reserve(distances.size());
            for (int step = 0; step < review_.Steps(); ++step) {
                line.push_back(view_.Point(step, distances[static_cast<std::size_t>(step)]));
            }
            Line(std::move(line), Shape::Role::Distance, colour, Px(LineWidth));
            // Kept as an index, because a pointer or reference would not survive the shapes added
            // later. Clear finds the line by it.
            distance_ = view_.shapes.size() - 1;
            return;
        }
        // Steps closer than a few device pixels: each column of pixels gets one bar from its
        // lowest to its highest value, reaching to the column before it, as thick as the line.
        // A wide line through thousands of points would cost a hundred times more to fill.
        const auto y = [&](int distance) { return view_.Point(0, distance).y; };
        const std::vector<ColumnSpan> spans = DecimateColumns(distances, view_.lastStep, columns);
        Shape& bars = Add(Shape::Kind::Bars, Shape::Role::Distance, colour);
        bars.boxes.reserve(spans.size());
        // Starting from the first value itself leaves the first bar without a join to its left.
        int previous = spans.front().first;
        for (const ColumnSpan& span : spans) {
            // y grows downwards, so the higher distance gives the smaller y. If the column before
            // ended at 9 and this one spans 5 to 7, the bar reaches from 9 down to 5 and the line
            // has no break. Half a line's width at either end gives a flat column the line's full
            // thickness.
            const double high = y(std::max(span.high, previous)) - Px(LineWidth) / 2;
            const double low = y(std::min(span.low, previous)) + Px(LineWidth) / 2;
            // Dividing by the ratio turns device pixels back into the chart's units, so a bar is
            // exactly one device pixel wide.
            bars.boxes.push_back({plot.left + span.column / ratio_, high, 1 / ratio_, low - high});
            previous = span.last;
        }
        distance_ = view_.shapes.size() - 1;
    }

    void Mistakes(double diameter) {
        const ChartBox& plot = view_.plot;
        // At most one mark per distance in each stretch of half a mark's width: a long game's
        // mistakes overlap anyway.
        const int buckets = std::max(1, static_cast<int>(std::ceil(plot.width * 2 / diameter)));
        const std::int64_t last = view_.lastStep;
        // One word for each stretch, with a bit for each distance from 0 to 31 that already has a
        // mark there.
        std::vector<std::uint32_t> drawn(static_cast<std::size_t>(buckets), 0);
        Shape& marks = Add(Shape::Kind::Mark, Shape::Role::Mistake, palette::Of("ChartMistake"));
        marks.radius = diameter / 2;
        for (std::size_t i = 0; i < review_.actions.size(); ++i) {
            const GameAction& action = review_.actions[i];
            if (action.Judged() != Verdict::Mistake) continue;
            const PressRecord& press = action.press;
            // Action i leads from step i to step i + 1, and the mark shows the distance after the
            // press, so it belongs to the later step.
            const auto step = static_cast<std::int64_t>(i) + 1;
            // Reckoned in 64 bits so that the product cannot overflow in a long game. The last
            // step would fall one past the end: with 100 stretches and 200 steps, 200 * 100 / 200
            // = 100, which is held to 99.
            const auto bucket = static_cast<std::size_t>(
                std::min<std::int64_t>(buckets - 1, step * buckets / last));
            // Distances without a bit in the word are drawn without looking for duplicates;
            // shifting by them would be undefined.
            if (press.after >= 0 && press.after < 32) {
                const std::uint32_t bit = std::uint32_t{1} << press.after;
                if ((drawn[bucket] & bit) != 0) continue;
                drawn[bucket] |= bit;
            }
            marks.points.push_back(view_.Point(static_cast<double>(step), press.after));
        }
    }

    // Whether a label's box lies within `room` and keeps clear of the other texts, the line and
    // the shortest path, and of the mistakes' marks when `marks` is set.
    bool Clear(const ChartBox& box, const ChartBox& room, bool marks) const {
        if (!room.Contains(box)) return false;
        // The box is widened by a line's width for the tests against lines, since their points run
        // along the middle of a stroke. Texts and marks have boxes of their own and are tested
        // against the plain box.
        const double reach = Px(LineWidth);
        const ChartBox wide{box.left - reach, box.top - reach, box.width + 2 * reach,
                            box.height + 2 * reach};
        for (std::size_t s = 0; s < view_.shapes.size(); ++s) {
            const Shape& shape = view_.shapes[s];
            if (shape.kind == Shape::Kind::Text && shape.box.Overlaps(box)) return false;
            // A drawn distance line has points and no boxes, and the bars have boxes and no
            // points, so both loops can run on either form. Legend samples have another role and
            // are passed over.
            if (shape.role == Shape::Role::Shortest || s == distance_) {
                for (std::size_t i = 1; i < shape.points.size(); ++i) {
                    if (shape.points[i].x < wide.left && shape.points[i - 1].x < wide.left) continue;
                    // The points run from left to right, so once a segment starts beyond the box
                    // the later ones do too.
                    if (shape.points[i - 1].x > wide.Right()) break;
                    if (Crosses(shape.points[i - 1], shape.points[i], wide)) return false;
                }
                for (const ChartBox& bar : shape.boxes) {
                    if (bar.Overlaps(wide)) return false;
                }
            }
            if (marks && shape.role == Shape::Role::Mistake && shape.kind == Shape::Kind::Mark) {
                for (const ChartPoint& at : shape.points) {
                    const ChartBox mark{at.x - shape.radius, at.y - shape.radius, 2 * shape.radius,
                                        2 * shape.radius};
                    if (mark.Overlaps(box)) return false;
                }
            }
        }
        return true;
    }

    void FirstMistake() {
        if (!review_.firstMistake) return;
        const int first = *review_.firstMistake;
        const ChartPoint at =
            view_.Point(first, review_.distances[static_cast<std::size_t>(first)]);
        const double ring = Px(RingRadius);
        Shape& circle =
            Add(Shape::Kind::Ring, Shape::Role::FirstMistake, palette::Of("ChartFirstMistake"));
        circle.points = {at};
        circle.radius = ring;
        circle.width = Px(2);
        // The label beside the ring, right or left, above or below, further out when the line
        // is in the way: the first place that leaves the line, the marks and the other texts
        // clear, in the plot, or else anywhere in the chart, over the plot in the last resort.
        const std::string_view text = words::ChartFirstMistake;
        const double width = TextWidth(text, view_.textSize);
        // Candidates in order of preference: 24 places round the ring, moving out half a line at a
        // time, then a row above the plot from right to left. The baseline below the ring is
        // lowered by an ascent so that the letters' tops, not their feet, start at the ring's
        // edge.
        std::vector<ChartPoint> places;
        for (int away = 0; away < 6; ++away) {
            const double above = at.y - ring - away * line_ / 2;
            const double below = at.y + ring + Ascent() + away * line_ / 2;
            for (const double y : {above, below}) {
                places.push_back({at.x + ring + Px(3), y});
                places.push_back({at.x - ring - Px(3) - width, y});
            }
        }
        for (double x = view_.width - Px(8) - width; x > 0; x -= width / 4) {
            places.push_back({x, view_.plot.top - Px(12)});
        }
        const ChartBox frame{0, 0, view_.width, view_.height};
        // Pass 0 wants a place in the plot clear of everything, pass 1 lets the label cover
        // mistakes' marks, and pass 2 also allows the rest of the chart. With the passes
        // outermost, a distant clear place wins over a near one that hides marks. The row above
        // the plot can be taken in pass 2 alone, as it is not within the plot.
        for (const int pass : {0, 1, 2}) {
            for (const ChartPoint& place : places) {
                if (!Clear(Box(text, place), pass < 2 ? view_.plot : frame, pass == 0)) continue;
                Text(text, place, Shape::Role::FirstMistake);
                return;
            }
        }
        // No place passed, so the label goes to the upper right of the ring whatever it covers.
        // The list is never empty, because the places round the ring are always added.
        Text(text, places.front(), Shape::Role::FirstMistake);
    }

    const GameReview& review_;
    int chosen_;
    int zoom_;
    double ratio_;
    double line_ = 0;
    ChartView view_;
    // The largest index until Distances has run, so that it matches no shape.
    std::size_t distance_ = static_cast<std::size_t>(-1);
};

}  // namespace

// Sums up each column by its first, last, lowest and highest value in one pass. Columns without
// values get no span, so the result may have gaps and may end early when lastStep lies beyond the
// values.
std::vector<ColumnSpan> DecimateColumns(std::span<const int> values, int lastStep, int columns) {
    std::vector<ColumnSpan> spans;
    if (values.empty() || columns <= 0) return spans;
    const std::int64_t last = std::max(1, lastStep);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        // With 10 columns and a last step of 100, values 0 to 9 go to column 0, and value 100,
        // which would give column 10, joins 90 to 99 in column 9. Columns never decrease as i
        // grows, so comparing with the last span is enough.
        const int column = static_cast<int>(
            std::min<std::int64_t>(columns - 1, static_cast<std::int64_t>(i) * columns / last));
        if (spans.empty() || spans.back().column != column) {
            spans.push_back(ColumnSpan{column, value, value, value, value});
            continue;
        }
        ColumnSpan& span = spans.back();
        span.last = value;
        span.low = std::min(span.low, value);
        span.high = std::max(span.high, value);
    }
    return spans;
}

// Tries 1, 2, 5, 10, 20, 50 and so on until the ticks are far enough apart. For a largest value of
// 40 over a length of 200 with a spacing of 30, a unit takes 5, so 5 gives 25 and is too tight,
// while 10 gives 50 and is returned. Reaching the largest value ends the search even if the
// spacing cannot be met.
int TickStep(int largest, double length, double spacing) {
    if (largest <= 0 || length <= 0) return 1;
    const double perUnit = length / largest;
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * power;
            if (step * perUnit >= spacing || step >= largest) return step;
        }
    }
}

// Estimates the width from average letter widths, so the layout needs no font. The text is UTF-8:
// a letter is counted at its first byte. "12 ab" comes to 2 * 0.52 + 0.3 + 2 * 0.5 = 2.34 ems, or
// 23.4 at size 10.
double TextWidth(std::string_view text, double size) {
    double ems = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // the rest of a letter's bytes
        ems += byte == ' ' ? 0.3 : byte >= '0' && byte <= '9' ? 0.52 : byte < 0x80 ? 0.5 : 0.58;
    }
    return ems * size;
}

ChartSize ChartMinimum(int zoom) {
    // The same conversion as in Layout's constructor; the two must agree for the minimum to match
    // the type actually used.
    const double size = geometry::Points(geometry::WindowPoints, zoom) * 96.0 / 72.0;
    return {25 * size, 9 * LineHeight * size};
}

// Turns a horizontal position into the nearest step. With the plot's left at 30, a width of 300
// and a last step of 10, x = 100 gives 2.33 and so step 2. The axis can run past the steps played,
// so the result is held to the last of them, and to 0 when there are none.
int ChartView::StepAt(double x, int steps) const {
    const int step = static_cast<int>(std::lround((x - plot.left) * lastStep / plot.width));
    return std::clamp(step, 0, std::max(0, steps - 1));
}

ChartView ChartOf(const GameReview& review, int chosen, double width, double height, int zoom,
                  double ratio) {
    return Layout(review, chosen, width, height, zoom, ratio).Make();
}

}  // namespace quillot
