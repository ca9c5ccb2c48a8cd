// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_review.h"

#include <algorithm>

namespace quillot {

namespace {

// Tells the actions apart for the counts of the summary.
void Count(GameReview& review, const GameAction& action) {
    // A helped press raises two counters, so hinted and stepped are parts of presses and must not
    // be added to it.
    switch (action.kind) {
        case ActionKind::Press:
            ++review.presses;
            if (action.help == HelpKind::Hint) ++review.hinted;
            if (action.help == HelpKind::Step) ++review.stepped;
            return;
        case ActionKind::Undo:
            ++review.undos;
            return;
        case ActionKind::Redo:
            ++review.redos;
            return;
        case ActionKind::Restart:
            ++review.restarts;
            return;
    }
}

}  // namespace

// Step 0 is the starting row and has no action. The pointer goes into the actions vector, so it
// lasts only while that vector is unchanged.
const GameAction* GameReview::ActionAt(int step) const {
    if (step < 1 || step > static_cast<int>(actions.size())) return nullptr;
    return &actions[static_cast<std::size_t>(step - 1)];
}

bool GameReview::Mistake(int step) const {
    const GameAction* action = ActionAt(step);
    return action != nullptr && action->Judged() == Verdict::Mistake;
}

// Any step outside the review, negative ones included, is off the line.
bool GameReview::OnLine(int step) const {
    return step >= 0 && step < static_cast<int>(line.size()) && line[static_cast<std::size_t>(step)];
}

bool GameReview::TakenBack(int step) const {
    const GameAction* action = ActionAt(step);
    return action != nullptr &&
           (action->kind == ActionKind::Press || action->kind == ActionKind::Redo) && !OnLine(step);
}

std::string GameReview::RowAt(int step) const {
    // Before the first deal there are no steps, so even step 0 falls through to the empty string.
    if (step == 0 && Steps() > 0) return start.Digits();
    const GameAction* action = ActionAt(step);
    return action != nullptr ? action->row.Digits() : std::string();
}

std::optional<int> GameReview::MarkedPair(int step) const {
    const GameAction* action = ActionAt(step);
    const bool moves = action != nullptr &&
                       (action->kind == ActionKind::Press || action->kind == ActionKind::Redo);
    if (!moves || !action->press.moved) return {};
    // A moved pair lands at one end of the row: its left candy is then 0, or size - 2, which is 8
    // in a row of 10.
    return action->press.move.direction == Direction::Left ? 0 : action->row.Size() - 2;
}

// Replays the log against madeBy, a stack that follows the history's depth: one entry for the
// starting row and one for each recorded press still in force. What remains on it at the end is
// the line.
GameReview ReviewOf(const GameSession& session) {
    GameReview review;
    const std::span<const Snapshot> history = session.Game().History();
    if (history.empty()) return review;
    review.start = PackedRow(history.front().row);
    review.actions = session.Log();
    review.par = session.Par();
    review.won = session.Won();
    const std::size_t steps = review.actions.size() + 1;
    review.distances.reserve(steps);
    // Without an action the row on show is the starting row.
    review.distances.push_back(review.actions.empty() ? session.Distance()
                                                      : review.actions.front().press.before);
    review.largest = review.distances.front();
    // The step that made each entry of the history last, as the actions move its depth.
    std::vector<std::size_t> madeBy{0};
    for (std::size_t i = 0; i < review.actions.size(); ++i) {
        const GameAction& action = review.actions[i];
        const std::size_t step = i + 1;
        review.distances.push_back(action.press.after);
        review.largest = std::max(review.largest, action.press.after);
        Count(review, action);
        switch (action.kind) {
            case ActionKind::Press:
            case ActionKind::Redo:
                // A redo pushes its own step, not that of the press it repeats: press, undo, redo
                // leaves {0, 3}. A press that moved no pair is pushed too, because the history
                // records it as well.
                madeBy.push_back(step);
                break;
            case ActionKind::Undo:
                // Step 0 stays at the bottom, as the dealt row cannot be undone; the count of
                // taken back presses relies on it.
                if (madeBy.size() > 1) madeBy.pop_back();
                break;
            case ActionKind::Restart:
                madeBy.resize(1);
                break;
        }
        if (action.Judged() != Verdict::Mistake) continue;
        // Nothing lowers this count afterwards, so a mistake still counts once it is undone.
        ++review.mistakes;
        if (!review.firstMistake) review.firstMistake = static_cast<int>(step);
    }
    review.line.assign(steps, false);
    for (const std::size_t step : madeBy) review.line[step] = true;
    review.lineMoves = session.Moves();
    // The start entry is left out. Three presses and one undo leave {0, 1, 2}, so 3 - 2 = 1 is
    // taken back; a redo refills the stack without adding a press, which brings it to 0.
    review.takenBack = review.presses - static_cast<int>(madeBy.size() - 1);
    review.hints = session.HintsUsed();
    return review;
}

}  // namespace quillot
