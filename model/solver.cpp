// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver.h"

#include "solver_table.h"
#include "solver_table_data.h"
#include "solver_walk.h"

namespace quillot {

namespace {

namespace st = solver_table;

// Answers each question about a row by handing solver_walk a lookup of distances modulo 5 in one
// constant table.
static_assert(MinSolverRowSize == st::MinLength && MaxSolverRowSize == st::MaxLength);

// The row's distance modulo 5, from the table computed while building.
int Residue(std::uint32_t row, int n) {
    // The table's address is fetched once, at the first call; EntryIndex then counts from the
    // start of the section for length n.
    static const unsigned char* const table = st::Bytes().data();
    return st::EntryValue(table + st::SectionOffsets[static_cast<std::size_t>(n)],
                          st::EntryIndex(row, n));
}

}  // namespace

std::optional<Hint> FindHint(std::string_view row) {
    return solver_walk::FindHint(Residue, row);
}

std::vector<Move> ShortestSolution(std::string_view row) {
    return solver_walk::ShortestSolution(Residue, row);
}

std::vector<Move> ShortestFirstMoves(std::string_view row) {
    return solver_walk::ShortestFirstMoves(Residue, row);
}

// The whole table is always present, so the three readiness checks ignore their arguments; true
// does not mean the row is valid.
bool SolverReady(std::string_view) {
    return true;
}

bool SolverReadyForSize(int) {
    return true;
}

bool SolverReadyForWeight(int, int) {
    return true;
}

}  // namespace quillot
