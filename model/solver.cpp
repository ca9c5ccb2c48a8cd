#include "solver.h"

#include <cstdint>
#include <cstdlib>

#include "solver_table.h"
#include "solver_table_data.h"

namespace quillot {

namespace {

namespace st = solver_table;

static_assert(MinSolverRowSize == st::MinLength && MaxSolverRowSize == st::MaxLength);

// The row as bits, bit i being the digit at position i.
std::uint32_t RowBits(std::string_view row) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == '1') bits |= std::uint32_t{1} << i;
    return bits;
}

// The row's distance modulo 5.
int Residue(std::uint32_t row, int n) {
    static const unsigned char* const table = st::Bytes().data();
    return st::EntryValue(table + st::SectionOffsets[static_cast<std::size_t>(n)],
                          st::EntryIndex(row, n));
}

std::uint32_t Apply(std::uint32_t row, int n, Move move) {
    return move.direction == Direction::Left ? st::MoveLeft(row, n, move.position)
                                             : st::MoveRight(row, n, move.position);
}

// A move to a row one step closer to sorted. No move changes the distance by less than -1 or by
// more than +3, so the neighbour whose residue is one less is exactly one step closer.
Move StepCloser(std::uint32_t row, int n, int residue) {
    const int wanted = (residue + st::Modulus - 1) % st::Modulus;
    for (int p = 1; p <= n - 2; ++p)
        if (Residue(st::MoveLeft(row, n, p), n) == wanted) return Move{p, Direction::Left};
    for (int p = 0; p < n - 2; ++p)
        if (Residue(st::MoveRight(row, n, p), n) == wanted) return Move{p, Direction::Right};
    // Unreachable with the table built for this program: an unsorted row always has a neighbour
    // one step closer.
    std::abort();
}

// Walks a solver row down to sorted, one step closer at a time, handing each move to step;
// returns the number of moves, the row's distance. No row needs n moves: a longer walk could
// only come from a table that is not the one built for this program.
template <typename Step>
int WalkToSorted(std::string_view row, Step step) {
    const int n = static_cast<int>(row.size());
    std::uint32_t bits = RowBits(row);
    int distance = 0;
    for (int residue = Residue(bits, n); !st::IsSorted(bits, n);
         residue = (residue + 4) % st::Modulus) {
        if (distance == n) std::abort();
        const Move move = StepCloser(bits, n, residue);
        step(move);
        bits = Apply(bits, n, move);
        ++distance;
    }
    return distance;
}

}  // namespace

bool IsSolverRow(std::string_view row) {
    if (row.size() < MinSolverRowSize || row.size() > MaxSolverRowSize) return false;
    for (const char c : row)
        if (c != '0' && c != '1') return false;
    return true;
}

std::optional<Hint> FindHint(std::string_view row) {
    if (!IsSolverRow(row)) return std::nullopt;
    Hint hint;
    hint.distance = WalkToSorted(row, [&hint](Move move) {
        if (!hint.move) hint.move = move;
    });
    return hint;
}

std::vector<Move> ShortestSolution(std::string_view row) {
    std::vector<Move> moves;
    if (IsSolverRow(row)) WalkToSorted(row, [&moves](Move move) { moves.push_back(move); });
    return moves;
}

std::vector<Move> ShortestFirstMoves(std::string_view row) {
    std::vector<Move> moves;
    if (!IsSolverRow(row)) return moves;
    const int n = static_cast<int>(row.size());
    const std::uint32_t bits = RowBits(row);
    if (st::IsSorted(bits, n)) return moves;
    // Left at 0 and right at n - 2 leave the row as it is, so they never come closer.
    const int wanted = (Residue(bits, n) + st::Modulus - 1) % st::Modulus;
    for (int p = 1; p <= n - 2; ++p)
        if (Residue(st::MoveLeft(bits, n, p), n) == wanted) moves.push_back({p, Direction::Left});
    for (int p = 0; p < n - 2; ++p)
        if (Residue(st::MoveRight(bits, n, p), n) == wanted) moves.push_back({p, Direction::Right});
    return moves;
}

}  // namespace quillot
