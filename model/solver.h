// The shortest solution of a row: how many moves it needs at the least, and a first move of such
// a solution. Plain C++: no toolkit, no I/O, no user-visible text.
//
// Thread-safety: every function here is pure. The only data behind them is a constant table
// built into the program, so they may be called from any number of threads at once.
#pragma once

#include <optional>
#include <string_view>

#include "row_rules.h"

namespace quillot {

inline constexpr int MinSolverRowSize = 3;
inline constexpr int MaxSolverRowSize = 26;

// The fewest moves that sort the row, and the first move of one such solution; a sorted row has
// distance 0 and no move.
struct Hint {
    int distance = 0;
    std::optional<Move> move;
    friend bool operator==(const Hint&, const Hint&) = default;
};

// A row the solver takes: MinSolverRowSize to MaxSolverRowSize characters, each '0' or '1'.
bool IsSolverRow(std::string_view row);

// The hint for a row; empty when IsSolverRow(row) is false. Of several shortest first moves it
// gives the leftmost left move, or else the leftmost right move. Never allocates.
std::optional<Hint> FindHint(std::string_view row);

}  // namespace quillot
