// SPDX-License-Identifier: GPL-3.0-or-later
// What the review of a game shows, decided in one place: the list of the game's actions with
// their kinds and the way each is written, the step chosen and what a refresh keeps of it, the
// row at that step as the game draws candies, its caption, the summary and the chart. A front end
// paints these and routes the player's choice of a step here.
#pragma once

#include <string>
#include <vector>

#include "game_review.h"
#include "game_screen.h"
#include "geometry.h"
#include "review_chart.h"

namespace quillot {

// What a step of the list was.
enum class RowKind {
    Start,         // the starting row
    Press,         // a press, undo, redo or restart with nothing more to say
    Mistake,       // a press that was a mistake
    FirstMistake,  // the game's first mistake
    Hint,          // a press that followed a hint
    SolutionStep,  // a press the solution made
};

// A step of the list as it is drawn.
struct ReviewRow {
    std::string text;
    RowKind kind = RowKind::Press;
    bool takenBack = false;  // not on the line the game stands on now
    Rgb ink;                 // the text's colour, on the list's own background
    bool bold = false;
    bool italic = false;
};

// The keys that step through the review.
enum class ReviewKey { Previous, Next, PageBack, PageForward, First, Last };

class ReviewScreen {
  public:
    // Reads the session at once; the session must outlive every call.
    explicit ReviewScreen(const GameSession& session);

    // Reads the session again. A step chosen stays chosen while it is still there, the last
    // step stays the last one as actions come, and a new game starts at its first mistake, or
    // else at its last step.
    void Refresh();
    const GameReview& Review() const { return review_; }
    int Steps() const { return review_.Steps(); }

    ReviewRow Row(int step) const;
    // The step whose row is on show: 0 the starting row, n the row after action n.
    int Chosen() const { return chosen_; }
    // False, and nothing changed, for a step outside the review or the one chosen already.
    bool Choose(int step);
    // The step a key leads to from the chosen one; `page` steps for a page, or a tenth of the
    // game when 0.
    int StepAfter(ReviewKey key, int page = 0) const;

    std::string Summary() const;
    std::string Caption() const;
    // The chosen step's row as the game draws its candies, from the strip's top left corner at
    // a zoom step, with the pair a solution step moved marked as the game marks it.
    std::vector<CandyView> Strip(int zoom) const;
    // The candies' numbers under the strip, one rectangle per candy.
    std::vector<geometry::Rect> StripNumbers(int zoom) const;
    // The strip's size at a zoom step: the candies and the numbers under them.
    static geometry::Size StripSize(int zoom);
    // The row on show as digits, as a screen reader reads the strip.
    std::string StripText() const { return review_.RowAt(chosen_); }
    ChartView Chart(double width, double height, int zoom, double ratio = 1) const;

    // The window's size at a zoom step, and the height of one of the list's rows.
    static geometry::Size WindowSize(int zoom) { return geometry::Scaled({760, 720}, zoom); }
    static int ListRowHeight(int zoom);
    // The room the chart and the list ask for at a zoom step; a window may give them more.
    static geometry::Size ChartRoom(int zoom) { return geometry::Scaled({680, 300}, zoom); }
    static int ListHeight(int zoom) { return geometry::Scaled({0, 200}, zoom).height; }
    // The type size of the review's words, in points.
    static double TextPoints(int zoom) { return geometry::Points(geometry::WindowPoints, zoom); }

  private:
    const GameSession& session_;
    GameReview review_;
    std::string startingRow_;
    int chosen_ = -1;
};

}  // namespace quillot
