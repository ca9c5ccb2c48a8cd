// SPDX-License-Identifier: GPL-3.0-or-later
// The walk along a shortest solution, over any source of residues (distances modulo 5): the
// desktop's whole table or the web page's parts. Used by the solver's implementations only.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "row_rules.h"
#include "solver.h"
#include "solver_table.h"

namespace quillot::solver_walk {

namespace st = solver_table;

// The row as bits, bit i being the digit at position i.
inline std::uint32_t RowBits(std::string_view row) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == '1') bits |= std::uint32_t{1} << i;
    return bits;
}

inline std::uint32_t Apply(std::uint32_t row, int n, Move move) {
    return move.direction == Direction::Left ? st::MoveLeft(row, n, move.position)
                                             : st::MoveRight(row, n, move.position);
}

// The moves to rows one step closer to sorted, left moves by position then right moves, each
// handed to found until it returns false. No move changes the distance by less than -1 or by
// more than +3, so a neighbour whose residue is one less is exactly one step closer. Left at 0
// and right at n - 2 leave the row as it is, so they never come closer.
template <typename ResidueOf, typename Found>
void CloserMoves(ResidueOf residueOf, std::uint32_t row, int n, int residue, Found found) {
    const int wanted = (residue + st::Modulus - 1) % st::Modulus;
    for (int p = 1; p <= n - 2; ++p)
        if (residueOf(st::MoveLeft(row, n, p), n) == wanted && !found(Move{p, Direction::Left}))
            return;
    for (int p = 0; p < n - 2; ++p)
        if (residueOf(st::MoveRight(row, n, p), n) == wanted && !found(Move{p, Direction::Right}))
            return;
}

// Walks a solver row down to sorted, one step closer at a time, handing each move to step;
// returns the number of moves, the row's distance. No row needs n moves, and an unsorted row
// always has a neighbour one step closer: anything else could only come from a table that is not
// the one built for this program.
template <typename ResidueOf, typename Step>
int WalkToSorted(ResidueOf residueOf, std::string_view row, Step step) {
    const int n = static_cast<int>(row.size());
    std::uint32_t bits = RowBits(row);
    int distance = 0;
    for (int residue = st::IsSorted(bits, n) ? 0 : residueOf(bits, n); !st::IsSorted(bits, n);
         residue = (residue + 4) % st::Modulus) {
        if (distance == n) std::abort();
        std::optional<Move> closer;
        CloserMoves(residueOf, bits, n, residue, [&closer](Move move) {
            closer = move;
            return false;
        });
        if (!closer) std::abort();
        step(*closer);
        bits = Apply(bits, n, *closer);
        ++distance;
    }
    return distance;
}

// The solver's answers over a source of residues, as solver.h promises them.
template <typename ResidueOf>
std::optional<Hint> FindHint(ResidueOf residueOf, std::string_view row) {
    if (!IsSolverRow(row)) return std::nullopt;
    Hint hint;
    hint.distance = WalkToSorted(residueOf, row, [&hint](Move move) {
        if (!hint.move) hint.move = move;
    });
    return hint;
}

template <typename ResidueOf>
std::vector<Move> ShortestSolution(ResidueOf residueOf, std::string_view row) {
    std::vector<Move> moves;
    if (IsSolverRow(row))
        WalkToSorted(residueOf, row, [&moves](Move move) { moves.push_back(move); });
    return moves;
}

template <typename ResidueOf>
std::vector<Move> ShortestFirstMoves(ResidueOf residueOf, std::string_view row) {
    std::vector<Move> moves;
    if (!IsSolverRow(row)) return moves;
    const int n = static_cast<int>(row.size());
    const std::uint32_t bits = RowBits(row);
    if (st::IsSorted(bits, n)) return moves;
    CloserMoves(residueOf, bits, n, residueOf(bits, n), [&moves](Move move) {
        moves.push_back(move);
        return true;
    });
    return moves;
}

}  // namespace quillot::solver_walk
