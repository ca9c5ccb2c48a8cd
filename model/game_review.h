// SPDX-License-Identifier: GPL-3.0-or-later
// What a look back over a game shows: every action as it was played (presses, undos, redos and
// restarts) with the fewest moves left after it, the line the game stands on now set apart from
// what was taken back, the help behind the presses, the shortest path beside them and where the
// player first left it. Read once from the session; plain C++: no toolkit, no I/O, no
// user-visible text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_session.h"

namespace quillot {

struct GameReview {
    // The row as dealt or typed in, and the actions since, oldest first: step 0 is the starting
    // row, step n (from 1) action n, actions[n - 1].
    PackedRow start;
    std::vector<GameAction> actions;
    // The fewest moves left at each step: [0] for the starting row, [n] after action n. Empty
    // only before the first deal.
    std::vector<int> distances;
    // Whether each step is on the line the game stands on now, the one that reached the win
    // once won: the start, and for every entry of the history the press or redo that made it
    // last. Everything else was taken back.
    std::vector<bool> line;
    // The row's fewest moves, as the session counts them.
    int par = 0;
    // The step of the first press that was a mistake, taken back or not; empty when none was.
    std::optional<int> firstMistake;
    int mistakes = 0;  // presses that were mistakes, taken back or not
    // The largest distance of any step; 0 before the first deal.
    int largest = 0;
    // The actions counted: presses of the arrow buttons (those that followed a hint and the
    // solution steps among them), undos, redos and restarts.
    int presses = 0;
    int hinted = 0;
    int stepped = 0;
    int undos = 0;
    int redos = 0;
    int restarts = 0;
    // Pairs moved on the line: the moves the row on show took from the start.
    long long lineMoves = 0;
    // Presses whose move the row on show no longer holds: the presses less the history's
    // entries past the start, each made by one of them or by a redo of one.
    int takenBack = 0;
    // Hints given, as the session counts them.
    int hints = 0;
    // The line ends in a sorted row, locked until the next one.
    bool won = false;

    // The steps shown: the starting row and one per action.
    int Steps() const { return static_cast<int>(distances.size()); }
    int Start() const { return distances.empty() ? 0 : distances.front(); }
    // The shortest path: the fewest moves left after `step` actions had every one been a move
    // of a shortest solution; 0 from the row's distance onwards.
    int IdealDistance(int step) const { return step >= Start() ? 0 : Start() - step; }
    // The action of step 1 and up; nullptr for the start and outside the review.
    const GameAction* ActionAt(int step) const;
    // The step was a press judged a mistake.
    bool Mistake(int step) const;
    bool OnLine(int step) const;
    // The step was a press or a redo whose move the row on show no longer holds; an undo or a
    // restart is not one.
    bool TakenBack(int step) const;
    // The row after a step, as digits; empty outside the review.
    std::string RowAt(int step) const;
    // Where the pair a press or a redo moved landed, as the game marks it: the left one of the
    // two candies; empty for a step that moved no pair.
    std::optional<int> MarkedPair(int step) const;
};

// The review of the session's game as it stands now.
GameReview ReviewOf(const GameSession& session);

}  // namespace quillot
