// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest solution of a row: how many moves it needs at the least, and a first move of such
// a solution. Plain C++: no toolkit, no I/O, no user-visible text.
//
// Thread-safety: every function here is pure. The only data behind them is a constant table
// built into the program, so they may be called from any number of threads at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

// The moves of one shortest solution, FindHint's move first: as many as the row's distance, and
// they leave it sorted. Empty for a sorted row, and when IsSolverRow(row) is false.
std::vector<Move> ShortestSolution(std::string_view row);

// Every move that brings the row exactly one step closer to sorted: the left moves by position,
// then the right moves by position, so that FindHint's move comes first. Empty for a sorted row,
// and when IsSolverRow(row) is false.
std::vector<Move> ShortestFirstMoves(std::string_view row);

// Whether the solver answers for the row at once. The desktop's table always does; the web
// page's solver (solver_parts.h) answers once the part of the row's length and weight is made,
// and before that would make it on the spot, which the page must not wait for.
bool SolverReady(std::string_view row);
// Whether it answers at once for every row of n digits, as a deal by difficulty needs.
bool SolverReadyForSize(int n);

// How many rows of n digits lie at each distance from sorted, indexed by the distance up to the
// largest one, 2^n in all; for n from 10 to 26, the sizes the game deals, and empty for any other
// n. Counted while the solver's table was built; reading them touches no part of that table.
std::span<const std::uint64_t> DistanceCounts(int n);
// The same for the rows of n digits with k ones or n - k ones (2k <= n), for n from 10 to 26.
std::span<const std::uint32_t> DistanceCounts(int n, int k);
// Whether it answers at once for every row of n digits with k or n - k ones.
bool SolverReadyForWeight(int n, int k);

}  // namespace quillot
