// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_screen.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "words.h"

namespace quillot {

// Keeps one reading of the session and one chosen step, and derives from them the rows, caption,
// candy strip and chart. Refresh replaces the reading and settles the choice, and the constructor
// calls it while chosen_ is still -1, so the first step shown is picked as for a new game. Choose
// moves the choice within range. StepAfter just works out where a key would lead, so its result
// has to go through Choose to take effect.
ReviewScreen::ReviewScreen(const GameSession& session) : session_(session) {
    Refresh();
}

void ReviewScreen::Refresh() {
    // Must be worked out before review_ is replaced, against the old step count. With 5 steps and
    // step 4 chosen, a refresh to 7 steps moves the choice to 6, while a chosen step 3 stays 3.
    const bool atEnd = chosen_ >= 0 && chosen_ == review_.Steps() - 1;
    review_ = ReviewOf(session_);
    std::string startingRow = review_.RowAt(0);
    const bool newGame = chosen_ < 0 || startingRow != startingRow_;
    startingRow_ = std::move(startingRow);
    const int last = review_.Steps() - 1;
    // An empty review makes last -1, and a choice of -1 counts as a new game at the next refresh.
    // When the steps shrink, the minimum pulls a later choice back to the new last step.
    chosen_ = newGame  ? review_.firstMistake.value_or(last)
              : atEnd ? last
                      : std::min(chosen_, last);
}

ReviewRow ReviewScreen::Row(int step) const {
    ReviewRow row;
    row.text = words::ReviewStep(review_, step);
    // ReviewStep gives an empty text for the same out-of-range steps, so such a row comes back
    // with its defaults.
    if (step < 0 || step >= review_.Steps()) return row;
    // Only a press or a redo is taken back; an undo or a restart is an action of its own.
    row.takenBack = review_.TakenBack(step);
    const GameAction* action = review_.ActionAt(step);
    const bool mistake = review_.Mistake(step);
    // The order decides: the first mistake is tested before mistakes in general, and a mistake
    // wins over the help that led to it.
    row.kind = step == 0                                        ? RowKind::Start
               : review_.firstMistake == step                   ? RowKind::FirstMistake
               : mistake                                        ? RowKind::Mistake
               : action != nullptr && action->help == HelpKind::Hint ? RowKind::Hint
               : action != nullptr && action->help == HelpKind::Step ? RowKind::SolutionStep
                                                                     : RowKind::Press;
    // What was taken back is grey and in italics, the mistakes red and the first of them bold.
    row.ink = mistake ? (row.takenBack ? palette::Of("TakenBackMistakeText")
                                       : palette::Of("MistakeText"))
              : row.takenBack ? palette::Of("TakenBackText")
                              : palette::Of("Text");
    row.bold = row.kind == RowKind::FirstMistake;
    row.italic = row.takenBack;
    return row;
}

bool ReviewScreen::Choose(int step) {
    if (step < 0 || step >= review_.Steps() || step == chosen_) return false;
    chosen_ = step;
    return true;
}

int ReviewScreen::StepAfter(ReviewKey key, int page) const {
    const int last = review_.Steps() - 1;
    // A game of 37 steps pages by 3; below 10 steps the division gives 0, so the page becomes 1.
    if (page <= 0) page = std::max(1, review_.Steps() / 10);
    int step = chosen_;
    switch (key) {
        case ReviewKey::Previous:
            step -= 1;
            break;
        case ReviewKey::Next:
            step += 1;
            break;
        case ReviewKey::PageBack:
            step -= page;
            break;
        case ReviewKey::PageForward:
            step += page;
            break;
        case ReviewKey::First:
            step = 0;
            break;
        case ReviewKey::Last:
            step = last;
            break;
    }
    // The inner maximum keeps the upper bound from falling to -1 in an empty review, where
    // std::clamp would be undefined.
    return std::clamp(step, 0, std::max(0, last));
}

std::string ReviewScreen::Summary() const {
    return words::ReviewSummary(review_);
}

std::string ReviewScreen::Caption() const {
    return words::ReviewRowCaption(review_, chosen_);
}

std::vector<CandyView> ReviewScreen::Strip(int zoom) const {
    const std::string row = review_.RowAt(chosen_);
    // The pair the step moved carries the game's mark for it where it landed.
    const std::optional<int> marked = review_.MarkedPair(chosen_);
    // Subtracted from every candy so that the strip starts at x = 0.
    const int left = geometry::PixelRect(geometry::CandyPlace(0), zoom).left;
    std::vector<CandyView> candies;
    candies.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto at = static_cast<int>(i);
        geometry::Rect place = geometry::PixelRect(geometry::CandyPlace(at), zoom);
        place.left -= left;
        place.top = 0;
        const Rgb face = FaceOf(row[i]);
        candies.push_back(CandyView{.digit = row[i],
                                    .face = face,
                                    .ink = palette::DigitOn(face),
                                    .lastMoved = marked && (at == *marked || at == *marked + 1),
                                    .rect = place});
    }
    return candies;
}

// Measured from the first candy's top left corner, the same origin as Strip, so each number lines
// up with its candy.
std::vector<geometry::Rect> ReviewScreen::StripNumbers(int zoom) const {
    const geometry::Rect first = geometry::PixelRect(geometry::CandyPlace(0), zoom);
    const geometry::Rect band = geometry::PixelRect(geometry::PlaceOf("CandyNumbers"), zoom);
    std::vector<geometry::Rect> numbers;
    const auto size = static_cast<int>(review_.RowAt(chosen_).size());
    for (int i = 0; i < size; ++i) {
        const geometry::Rect candy = geometry::PixelRect(geometry::CandyPlace(i), zoom);
        numbers.push_back({candy.left - first.left, band.top - first.top, candy.width, band.height});
    }
    return numbers;
}

// Reckoned for MaxRowSize candies, whatever row is on show, so the size depends on the zoom step
// alone.
geometry::Size ReviewScreen::StripSize(int zoom) {
    const geometry::Rect first = geometry::PixelRect(geometry::CandyPlace(0), zoom);
    const geometry::Rect last = geometry::PixelRect(geometry::CandyPlace(MaxRowSize - 1), zoom);
    const geometry::Rect band = geometry::PixelRect(geometry::PlaceOf("CandyNumbers"), zoom);
    return {last.left + last.width - first.left, band.top + band.height - first.top};
}

ChartView ReviewScreen::Chart(double width, double height, int zoom, double ratio) const {
    return ChartOf(review_, chosen_, width, height, zoom, ratio);
}

int ReviewScreen::ListRowHeight(int zoom) {
    // Points become pixels at 96 to the inch, plus a quarter for line spacing: 12 points give 16
    // pixels and a row of 20.
    return static_cast<int>(std::lround(TextPoints(zoom) * 96.0 / 72.0 * 1.25));
}

}  // namespace quillot
