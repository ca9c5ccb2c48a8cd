// SPDX-License-Identifier: GPL-3.0-or-later
// The review screen without any toolkit: its rows' kinds and inks, the step chosen as the game
// goes on, the row at a step, the chart's shapes at two sizes and two zooms, and the palette.
#include "review_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "palette.h"
#include "solver.h"
#include "support/session_games.h"
#include "words.h"

using namespace quillot;

namespace {

using testing_support::PlayTwoMistakes;
using testing_support::PressPair;
using testing_support::SessionOn;
constexpr const char* Row = testing_support::TwoMistakesRow;

// Two mistakes, two undos, a hinted press, a solution step, a restart and a press after it.
std::unique_ptr<GameSession> MixedGame() {
    auto session = SessionOn(Row);
    PlayTwoMistakes(*session);
    session->Undo();
    session->Undo();
    session->Press(session->GiveHint()->move.direction);
    session->StepForward();
    session->Restart();
    PressPair(*session, 5, 6, Direction::Left);
    return session;
}

struct RowCase {
    int step;
    RowKind kind;
    bool takenBack;
    Rgb ink;
    bool bold;
};

}  // namespace

// What was taken back is grey and in italics, a mistake red (paler when taken back) and the
// first mistake bold; help and solution steps keep their kind for the front ends. An undo or
// a restart takes back presses but is none, so it is not grey, as the review's legend says.
TEST(ReviewScreen, RowsHaveTheirKindAndInk) {
    const Rgb text = palette::Of("Text");
    const Rgb grey = palette::Of("TakenBackText");
    const Rgb paleRed = palette::Of("TakenBackMistakeText");
    const Rgb red = palette::Of("MistakeText");
    const auto mixed = MixedGame();
    auto played = SessionOn(Row);
    PlayTwoMistakes(*played);
    const struct {
        const GameSession& session;
        std::vector<RowCase> rows;
    } games[] = {
        {*mixed,
         {{0, RowKind::Start, false, text, false},
          {1, RowKind::Press, true, grey, false},
          {2, RowKind::FirstMistake, true, paleRed, true},
          {6, RowKind::Mistake, true, paleRed, false},
          {7, RowKind::Press, false, text, false},  // an undo: an action of its own, never grey
          {9, RowKind::Hint, true, grey, false},
          {10, RowKind::SolutionStep, true, grey, false},
          {11, RowKind::Press, false, text, false},  // the restart, likewise
          {12, RowKind::Press, false, text, false}}},
        {*played,
         {{1, RowKind::Press, false, text, false},
          {2, RowKind::FirstMistake, false, red, true},
          {6, RowKind::Mistake, false, red, false}}},
    };
    for (const auto& game : games) {
        const ReviewScreen review(game.session);
        for (const RowCase& c : game.rows) {
            const ReviewRow row = review.Row(c.step);
            EXPECT_EQ(row.text, words::ReviewStep(review.Review(), c.step));
            EXPECT_EQ(row.kind, c.kind) << c.step;
            EXPECT_EQ(row.takenBack, c.takenBack) << c.step;
            EXPECT_EQ(row.italic, c.takenBack) << c.step;
            EXPECT_EQ(row.bold, c.bold) << c.step;
            EXPECT_TRUE(row.ink == c.ink) << c.step;
        }
    }
}

// A new game opens at its first mistake, else at its end; a step chosen stays chosen while it
// is there, and the last step stays the last as actions come.
TEST(ReviewScreen, RefreshKeepsTheStepChosen) {
    auto session = SessionOn(Row);
    PlayTwoMistakes(*session);
    ReviewScreen review(*session);
    EXPECT_EQ(review.Chosen(), 2);
    PressPair(*session, 1, 2, Direction::Left);
    review.Refresh();
    EXPECT_EQ(review.Steps(), 8);
    EXPECT_EQ(review.Chosen(), 2);
    EXPECT_TRUE(review.Choose(7));
    PressPair(*session, 0, 1, Direction::Left);
    review.Refresh();
    EXPECT_EQ(review.Chosen(), 8);
    session->Undo();
    session->Undo();
    review.Refresh();
    EXPECT_EQ(review.Chosen(), 10);
    EXPECT_EQ(review.StripText(), "0101011100");
    // Nothing else to choose: the step chosen, or none outside the review.
    for (const int step : {10, 11, -1}) EXPECT_FALSE(review.Choose(step)) << step;
    EXPECT_TRUE(review.Choose(3));
    review.Refresh();
    EXPECT_EQ(review.Chosen(), 3);

    ASSERT_TRUE(session->Load("1100000111"));
    PressPair(*session, 0, 1, Direction::Right);
    review.Refresh();
    EXPECT_EQ(review.Steps(), 2);
    EXPECT_EQ(review.Chosen(), 1);
    EXPECT_EQ(review.Summary(), "Най-краткото решение: 1 ход. Ходове: 1. Натискания на стрелка: 1. Без грешки.");
}

TEST(ReviewScreen, KeysStepWithinTheGame) {
    const auto session = MixedGame();
    ReviewScreen review(*session);
    ASSERT_EQ(review.Chosen(), 2);
    const struct {
        ReviewKey key;
        int page;
        int step;
    } cases[] = {
        {ReviewKey::Previous, 0, 1}, {ReviewKey::Next, 0, 3},     {ReviewKey::PageBack, 0, 1},
        {ReviewKey::PageForward, 0, 3}, {ReviewKey::PageForward, 5, 7}, {ReviewKey::PageForward, 50, 12},
        {ReviewKey::PageBack, 50, 0}, {ReviewKey::First, 0, 0},    {ReviewKey::Last, 0, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(review.StepAfter(c.key, c.page), c.step) << static_cast<int>(c.key) << " " << c.page;
    }
}

// The row at a step as the game draws it: faces and digits by the game's rule, placed as the
// game's candies from the strip's corner, numbered under it, and a solution step's pair marked
// as the game marks it, never with the pick mark.
TEST(ReviewScreen, StripShowsTheRowAsTheGameDoes) {
    auto session = SessionOn(Row);
    session->StepForward();  // candies 2 and 3 to the left end
    ReviewScreen review(*session);
    ASSERT_EQ(review.Chosen(), 1);
    for (const int zoom : {100, 200}) {
        const std::vector<CandyView> strip = review.Strip(zoom);
        const std::vector<geometry::Rect> numbers = review.StripNumbers(zoom);
        ASSERT_EQ(strip.size(), 10u);
        ASSERT_EQ(numbers.size(), 10u);
        std::string digits;
        std::string marks;
        const int width = 27 * zoom / 100;
        for (std::size_t i = 0; i < strip.size(); ++i) {
            const CandyView& candy = strip[i];
            digits += candy.digit;
            marks += candy.picked ? 'p' : candy.lastMoved ? '^' : '.';
            EXPECT_TRUE(candy.face == FaceOf(candy.digit));
            EXPECT_TRUE(candy.ink == palette::DigitOn(candy.face));
            EXPECT_EQ(candy.rect, (geometry::Rect{static_cast<int>(i) * width, 0, width, 40 * zoom / 100}));
            // Each number sits right under its candy.
            EXPECT_EQ(numbers[i].left, candy.rect.left);
            EXPECT_EQ(numbers[i].width, candy.rect.width);
            EXPECT_EQ(numbers[i].top, candy.rect.height);
        }
        EXPECT_EQ(digits, "0111001001");
        EXPECT_EQ(marks, "^^........");
        const geometry::Size size = ReviewScreen::StripSize(zoom);
        EXPECT_EQ(size.width, 26 * width);
        EXPECT_EQ(size.height, numbers[0].top + numbers[0].height);
    }
    EXPECT_NE(review.Caption().find("отбелязана е преместената двойка"), std::string::npos);
    ASSERT_TRUE(review.Choose(0));
    for (const CandyView& candy : review.Strip(100)) EXPECT_FALSE(candy.lastMoved || candy.picked);
}

namespace {

// Whether the segment from a to b comes within reach of the box, sampled every half pixel.
bool Touches(ChartPoint a, ChartPoint b, const ChartBox& box, double reach) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int samples = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const double x = a.x + (b.x - a.x) * t;
        const double y = a.y + (b.y - a.y) * t;
        if (x > box.left - reach && x < box.Right() + reach && y > box.top - reach &&
            y < box.Bottom() + reach) {
            return true;
        }
    }
    return false;
}

std::vector<const ChartShape*> Shapes(const ChartView& view, ChartShape::Kind kind,
                                      ChartShape::Role role) {
    std::vector<const ChartShape*> found;
    for (const ChartShape& shape : view.shapes) {
        if (shape.kind == kind && shape.role == role) found.push_back(&shape);
    }
    return found;
}

}  // namespace

// At two sizes and two zooms: every label inside the chart, none over another, the first
// mistake's label clear of the line and the shortest path, the legend's four entries, and the
// line, marks and chosen step where the review puts them.
TEST(ReviewChart, LabelsKeepClearAtEverySizeAndZoom) {
    using Kind = ChartShape::Kind;
    using Role = ChartShape::Role;
    const auto session = MixedGame();
    // A game whose first mistake lies where a label right above it would meet the line: two
    // mistakes in a row, then the way home.
    auto steep = SessionOn(Row);
    for (int mistakes = 0; mistakes < 2; ++mistakes) {
        const std::string row = steep->Game().Row();
        const int distance = FindHint(row)->distance;
        for (int at = 0; at + 1 < static_cast<int>(row.size()); ++at) {
            const Move move{at, Direction::Right};
            if (FindHint(ApplyMove(row, move))->distance <= distance) continue;
            PressPair(*steep, at, at + 1, Direction::Right);
            break;
        }
    }
    while (const std::optional<Advice> hint = steep->GiveHint()) steep->Press(hint->move.direction);
    for (const GameSession* game : {session.get(), steep.get()}) {
        ReviewScreen review(*game);
        const GameReview& data = review.Review();
        ASSERT_TRUE(data.firstMistake.has_value());
        for (const bool smallest : {true, false}) {
            for (const int zoom : {100, 250}) {
                // The smallest a front end gives the chart at the zoom, and a large one.
                const ChartSize size = smallest ? ChartMinimum(zoom) : ChartSize{1700, 750};
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                             std::to_string(zoom));
                const ChartView view = review.Chart(size.width, size.height, zoom);
                const ChartBox frame{0, 0, size.width, size.height};
                std::vector<const ChartShape*> texts;
                for (const ChartShape& shape : view.shapes) {
                    if (shape.kind != Kind::Text) continue;
                    EXPECT_TRUE(frame.Contains(shape.box)) << shape.text;
                    for (const ChartShape* other : texts) {
                        EXPECT_FALSE(shape.box.Overlaps(other->box)) << shape.text << " / " << other->text;
                    }
                    texts.push_back(&shape);
                }
                const auto label = Shapes(view, Kind::Text, Role::FirstMistake);
                ASSERT_EQ(label.size(), 1u);
                for (const Role role : {Role::Distance, Role::Shortest}) {
                    for (const ChartShape* line : Shapes(view, Kind::Line, role)) {
                        for (std::size_t i = 1; i < line->points.size(); ++i) {
                            EXPECT_FALSE(Touches(line->points[i - 1], line->points[i],
                                                 label.front()->box, line->width / 2))
                                << "segment " << i;
                        }
                    }
                }
                std::vector<std::string> legend;
                for (const ChartShape* text : Shapes(view, Kind::Text, Role::Legend)) legend.push_back(text->text);
                EXPECT_EQ(legend, (std::vector<std::string>{
                                      std::string(words::ChartDistance), std::string(words::ChartShortest),
                                      std::string(words::ChartMistake), std::string(words::ChartFirstMistake)}));

                const auto distance = Shapes(view, Kind::Line, Role::Distance);
                ASSERT_EQ(distance.size(), 1u);
                ASSERT_EQ(distance.front()->points.size(), static_cast<std::size_t>(data.Steps()));
                for (int step = 0; step < data.Steps(); ++step) {
                    const ChartPoint at = view.Point(step, data.distances[static_cast<std::size_t>(step)]);
                    const ChartPoint drawn = distance.front()->points[static_cast<std::size_t>(step)];
                    EXPECT_NEAR(drawn.x, at.x, 1e-9);
                    EXPECT_NEAR(drawn.y, at.y, 1e-9);
                    const ChartBox plot = view.plot;  // its edges as far as rounding goes
                    EXPECT_TRUE((ChartBox{plot.left - 1e-6, plot.top - 1e-6, plot.width + 2e-6,
                                          plot.height + 2e-6})
                                    .Contains({at.x, at.y, 0, 0}));
                }
                const auto marks = Shapes(view, Kind::Mark, Role::Mistake);
                ASSERT_EQ(marks.size(), 1u);
                EXPECT_EQ(marks.front()->points.size(), static_cast<std::size_t>(data.mistakes));
                const auto chosen = Shapes(view, Kind::Line, Role::Chosen);
                ASSERT_EQ(chosen.size(), 1u);
                EXPECT_NEAR(chosen.front()->points.front().x, view.Point(review.Chosen(), 0).x, 1e-9);
                EXPECT_EQ(view.StepAt(chosen.front()->points.front().x, data.Steps()), review.Chosen());
                EXPECT_EQ(view.description, words::ChartDescription(data, DescribedValues));
            }
        }
    }
}

// Thinned to a bar per column, the line still joins two columns far apart in distance.
TEST(ReviewChart, ALongLineLeavesNoGapAtAJump) {
    GameReview review;
    review.distances.assign(3000, 2);
    review.distances.resize(6000, 10);
    review.largest = 10;
    const ChartView view = ChartOf(review, -1, 600, 300, 100);
    const auto bars = Shapes(view, ChartShape::Kind::Bars, ChartShape::Role::Distance);
    ASSERT_EQ(bars.size(), 1u);
    const double x = view.Point(3000, 0).x;
    for (double d = 2.5; d <= 9.5; d += 0.25) {
        const double y = view.Point(0, d).y;
        EXPECT_TRUE(std::any_of(bars.front()->boxes.begin(), bars.front()->boxes.end(),
                                [&](const ChartBox& bar) {
                                    return bar.left <= x + 1 && bar.Right() >= x - 1 &&
                                           bar.top <= y && bar.Bottom() >= y;
                                }))
            << d;
    }
}

TEST(Palette, TextStandsOutFromItsBackground) {
    std::set<std::string_view> names;
    for (const palette::NamedColour& colour : palette::Colours) {
        EXPECT_TRUE(names.insert(colour.name).second) << colour.name;
    }
    const auto find = [](std::string_view name) {
        const auto* colour = std::find_if(palette::Colours.begin(), palette::Colours.end(),
                                          [&](const palette::NamedColour& c) { return c.name == name; });
        EXPECT_NE(colour, palette::Colours.end()) << name;
        return colour->rgb;
    };
    for (const palette::TextPair& pair : palette::TextPairs) {
        EXPECT_GE(palette::Contrast(find(pair.text), find(pair.background)), 4.5)
            << pair.text << " on " << pair.background;
    }
    // Every face's digit, by the rule the candies follow.
    for (const Rgb face : {DarkFace, LightFace, PickedFace, UndealtFace}) {
        EXPECT_GE(palette::Contrast(palette::DigitOn(face), face), 4.5);
    }
    // A yardstick: black on white is 21:1, a colour on itself 1:1.
    EXPECT_NEAR(palette::Contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(palette::Contrast(find("Highlight"), find("Highlight")), 1.0, 1e-9);
}
