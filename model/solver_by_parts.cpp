// SPDX-License-Identifier: GPL-3.0-or-later
// The solver of the web page: solver.h answered from the parts of solver_parts.h instead of the
// whole table. A part not made yet is made on the spot, so every answer is exact; the page makes
// the parts in a worker beforehand and asks SolverReady() before it asks for an answer.
#include "solver.h"

#include <algorithm>

#include "solver_parts.h"
#include "solver_walk.h"

namespace quillot {

namespace {

namespace parts = solver_parts;
namespace st = solver_table;

// A residue of a row whose part is installed (Ready() below makes sure of it).
int Residue(std::uint32_t row, int n) {
    return parts::Residue(row, n);
}

// A sorted row's answers need no part.
bool Sorted(std::string_view row) {
    return st::IsSorted(solver_walk::RowBits(row), static_cast<int>(row.size()));
}

// Makes the row's part here if no worker has brought it yet.
bool Ready(std::string_view row) {
    if (!IsSolverRow(row)) return false;
    if (Sorted(row)) return true;
    const parts::PartKey key = parts::KeyOf(row);
    if (!parts::Ready(key)) parts::Install(key, parts::MakePart(key));
    return true;
}

}  // namespace

std::optional<Hint> FindHint(std::string_view row) {
    if (!Ready(row)) return std::nullopt;
    return solver_walk::FindHint(Residue, row);
}

std::vector<Move> ShortestSolution(std::string_view row) {
    if (!Ready(row)) return {};
    return solver_walk::ShortestSolution(Residue, row);
}

std::vector<Move> ShortestFirstMoves(std::string_view row) {
    if (!Ready(row)) return {};
    return solver_walk::ShortestFirstMoves(Residue, row);
}

bool SolverReady(std::string_view row) {
    return IsSolverRow(row) && (Sorted(row) || parts::Ready(parts::KeyOf(row)));
}

bool SolverReadyForWeight(int n, int k) {
    return parts::Ready({n, std::min(k, n - k)});
}

bool SolverReadyForSize(int n) {
    for (int k = 0; 2 * k <= n; ++k)
        if (!parts::Ready({n, k})) return false;
    return n >= MinSolverRowSize && n <= MaxSolverRowSize;
}

}  // namespace quillot
