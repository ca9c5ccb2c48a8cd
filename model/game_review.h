// What a look back over a game shows: every press with the fewest moves left around it, the
// shortest path beside them and where the player first left it. Read once from the session;
// plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <optional>
#include <vector>

#include "game_session.h"

namespace quillot {

struct GameReview {
    // The presses up to the history's end, oldest first: press n (from 1) is presses[n - 1].
    std::vector<PressRecord> presses;
    // The fewest moves left at each step: [0] for the starting row, [n] after press n. Empty
    // only before the first deal.
    std::vector<int> distances;
    // The row's fewest moves, as the session counts them.
    int par = 0;
    // The number of the first press that was a mistake, from 1; empty when none was.
    std::optional<int> firstMistake;
    int mistakes = 0;
    // The largest distance of any step; 0 before the first deal.
    int largest = 0;

    // The steps shown: the starting row and one per press.
    int Steps() const { return static_cast<int>(distances.size()); }
    int Start() const { return distances.empty() ? 0 : distances.front(); }
    // The shortest path: the fewest moves left after `step` presses had every press been
    // a move of a shortest solution; 0 from the row's distance onwards.
    int IdealDistance(int step) const { return step >= Start() ? 0 : Start() - step; }
};

// The review of the session's game as it stands now.
GameReview ReviewOf(const GameSession& session);

}  // namespace quillot
