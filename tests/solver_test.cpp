// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "solver_table.h"
#include "solver_table_data.h"
#include "support/breadth_first.h"

namespace {

using namespace quillot::testing_support;

using quillot::ApplyMove;
using quillot::Direction;
using quillot::FindHint;
using quillot::Hint;
using quillot::Move;
using quillot::ShortestFirstMoves;
using quillot::ShortestSolution;

// Takes '0' or '1' as the first digit. The other digit is '0' + '1' - first, so that from '1' (49)
// it is 48 + 49 - 49 = 48, which is '0'. Alternating(5, '1') is 10101.
std::string Alternating(int n, char first) {
    std::string row;
    for (int i = 0; i < n; ++i) row += i % 2 == 0 ? first : static_cast<char>('0' + '1' - first);
    return row;
}

// Integer division gives the floor: 26 gives 73 / 4 = 18 and 10 gives 25 / 4 = 6. Length 4 stands
// apart because the formula would give 7 / 4 = 1, while 0101 needs two moves.
int LargestDistance(int n) {
    return n == 4 ? 2 : (3 * n - 5) / 4;
}

// Follows hints from the row to a sorted row: every hinted move brings the distance down by one.
void ExpectHintsLeadHome(const std::string& start) {
    // Adds the starting row to each failure below, where the messages name at most the row reached
    // so far.
    SCOPED_TRACE(start);
    const std::optional<Hint> first = FindHint(start);
    // A failed ASSERT leaves this helper only, so the calling test goes on with its next row. The
    // check must come before the loop, which reads the distance through the optional.
    ASSERT_TRUE(first);
    std::string row = start;
    int steps = 0;
    // The loop ends even with a wrong solver: each pass either sees the distance fall by one or
    // leaves through an ASSERT. The hint is asked for afresh from each new row, so the whole path
    // is checked and not just its first move.
    for (std::optional<Hint> hint = first; hint->distance > 0; hint = FindHint(row)) {
        ASSERT_TRUE(hint->move);
        ASSERT_FALSE(Sorted(row));
        // Moves the pair with the tests' own plain rules and not with the solver's ApplyMove, so
        // that an error in the solver's moves cannot hide an error in its hints.
        row = SendPair(row, static_cast<std::size_t>(hint->move->position), hint->move->direction);
        ++steps;
        const std::optional<Hint> after = FindHint(row);
        ASSERT_TRUE(after);
        ASSERT_EQ(after->distance, hint->distance - 1) << "after " << row;
    }
    EXPECT_TRUE(Sorted(row));
    EXPECT_EQ(steps, first->distance);
}

// The parameter is the row length. Each test below goes through all 2^n rows of that length.
class ExhaustiveByLength : public testing::TestWithParam<int> {};

// Every row up to length 14: the solver's distance is the breadth-first one, its move reaches a row
// one closer, and no move it would try first does.
TEST_P(ExhaustiveByLength, MatchesBreadthFirstSearch) {
    const int n = GetParam();
    // Indexed by the row's code, where bit i is the digit at position i. RowOf and CodeOf both use
    // this order, so expected[code] belongs to RowOf(code, n).
    const std::vector<int> expected = BreadthFirstDistances(n);
    // The order matters here: left moves by rising position, then right moves. Among equally short
    // moves the hint must be the first in this order.
    const std::vector<Move> moves = AllMoves(n);
    int largest = 0;
    int rowsAtLargest = 0;
    for (std::uint32_t code = 0; code < expected.size(); ++code) {
        const std::string row = RowOf(code, n);
        const std::optional<Hint> hint = FindHint(row);
        ASSERT_TRUE(hint) << row;
        ASSERT_EQ(hint->distance, expected[code]) << row;
        // A sorted row must have a hint that carries no move. The rest of the pass needs a move to
        // look for, so it is skipped.
        if (hint->distance == 0) {
            ASSERT_FALSE(hint->move) << row;
            continue;
        }
        ASSERT_TRUE(hint->move) << row;
        // Goes through the moves only as far as the hinted one. For 0101, at distance 2, the left
        // move at 0 gives 0101 again, still 2, and the left move at 1 gives 1001, at 1, so that is
        // the hint. A hint outside the list would fail too: the loop would then reach every move,
        // and an unsorted row has at least one that is a step closer.
        for (const Move move : moves) {
            const int after = expected[CodeOf(
                SendPair(row, static_cast<std::size_t>(move.position), move.direction))];
            if (move == *hint->move) {
                ASSERT_EQ(after, expected[code] - 1) << row;
                break;
            }
            ASSERT_NE(after, expected[code] - 1)
                << row << ": an earlier move " << move.position << " is as short";
        }
        // The reset must come before largest is raised, or the comparison could never see a new
        // maximum. Distances 1, 2, 2, 1, 3 leave the count at 1, 1, 2, 2, 1.
        if (hint->distance > largest) rowsAtLargest = 0;
        largest = std::max(largest, hint->distance);
        if (hint->distance == largest) ++rowsAtLargest;
    }
    EXPECT_EQ(largest, LargestDistance(n));
    // Only lengths from 8 up are held to these counts: 8 and 9 have six farthest rows, 10 and 11
    // have two. Where there are two, they are the alternating rows, one for each first digit.
    if (n >= 8) {
        EXPECT_EQ(rowsAtLargest, n % 4 <= 1 ? 6 : 2);
    }
}

// Every row up to length 14: a shortest solution has as many moves as the breadth-first distance,
// each one step closer and FindHint's first; the first moves are exactly those one step closer.
TEST_P(ExhaustiveByLength, ShortestSolutionAndFirstMoves) {
    const int n = GetParam();
    const std::vector<int> expected = BreadthFirstDistances(n);
    const std::vector<Move> moves = AllMoves(n);
    auto after = [](const std::string& row, Move move) {
        return SendPair(row, static_cast<std::size_t>(move.position), move.direction);
    };
    for (std::uint32_t code = 0; code < expected.size(); ++code) {
        const std::string row = RowOf(code, n);
        const int distance = expected[code];
        const std::vector<Move> solution = ShortestSolution(row);
        ASSERT_EQ(solution.size(), static_cast<std::size_t>(distance)) << row;
        // A sorted row has an empty solution, and front() on an empty vector is undefined.
        if (distance > 0) {
            ASSERT_EQ(solution.front(), FindHint(row)->move) << row;
        }
        std::string at = row;
        for (const Move move : solution) {
            // Read before the row changes, since the next line overwrites it.
            const int before = expected[CodeOf(at)];
            at = after(at, move);
            ASSERT_EQ(expected[CodeOf(at)], before - 1) << row << " at " << at;
        }
        ASSERT_TRUE(Sorted(at)) << row;

        // Filled in AllMoves order, and comparing vectors compares order too, so
        // ShortestFirstMoves must list left moves by position and then right moves. For a sorted
        // row the distance sought is -1, which no solvable row has, so the list stays empty.
        std::vector<Move> closer;
        for (const Move move : moves)
            if (expected[CodeOf(after(row, move))] == distance - 1) closer.push_back(move);
        ASSERT_EQ(ShortestFirstMoves(row), closer) << row;
    }
}

// Range leaves out its end, so the lengths are 3 to 14. The search keeps every row's predecessors
// in memory, 2(n - 1) for each of 2^n rows, which more than doubles with each added length.
INSTANTIATE_TEST_SUITE_P(Solver, ExhaustiveByLength, testing::Range(3, 15));

struct KnownMoves {
    const char* row;
    std::vector<Move> firstMoves;
};

TEST(Solver, KnownFirstMovesAndWhatIsNotARow) {
    constexpr Direction L = Direction::Left;
    constexpr Direction R = Direction::Right;
    // 010 is sorted by either listed move: the pair at 1 sent left gives 100, and the pair at 0
    // sent right gives 001. The rows with an empty list are a sorted one, one too short, one with
    // a foreign digit and one too long.
    const KnownMoves rows[] = {
        {"010", {{1, L}, {0, R}}},
        {"0101", {{1, L}, {1, R}}},
        {"0100111", {{2, L}}},
        {"1011001001", {{1, L}, {2, L}, {5, L}, {0, R}, {2, R}, {6, R}, {7, R}}},
        {"0011", {}},
        {"01", {}},
        {"0120", {}},
        {"010101010101010101010101010", {}},
    };
    for (const auto& known : rows) {
        EXPECT_EQ(ShortestFirstMoves(known.row), known.firstMoves) << known.row;
        // An empty list stands for both a sorted row and a text that is not a row, and the
        // solution must be empty for both.
        if (known.firstMoves.empty()) {
            EXPECT_TRUE(ShortestSolution(known.row).empty()) << known.row;
        }
    }
}

// At full length, beyond the breadth-first search: the solution sorts the row in FindHint's
// distance, and every listed first move leaves a row one closer.
TEST(Solver, ShortestSolutionAndFirstMovesAtFullLength) {
    std::vector<std::string> rows{Alternating(26, '0'), Alternating(25, '1')};
    // The seed is fixed and the digits come straight from the generator, whose output the standard
    // defines, so every run and platform tests the same rows.
    std::mt19937 random(20240612);
    for (int i = 0; i < 100; ++i) {
        std::string row;
        for (int p = 0; p < 26; ++p) row += random() % 2 == 0 ? '0' : '1';
        rows.push_back(row);
    }
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        const int distance = FindHint(row)->distance;
        std::string at = row;
        for (const Move move : ShortestSolution(row)) at = ApplyMove(at, move);
        EXPECT_TRUE(Sorted(at));
        EXPECT_EQ(ShortestSolution(row).size(), static_cast<std::size_t>(distance));
        const std::vector<Move> firstMoves = ShortestFirstMoves(row);
        // Holds only for unsorted rows. Of the 2^26 rows of length 26 just 52 are sorted, and the
        // fixed seed keeps the chosen rows the same from run to run.
        ASSERT_FALSE(firstMoves.empty());
        EXPECT_EQ(firstMoves.front(), FindHint(row)->move);
        for (const Move move : firstMoves)
            EXPECT_EQ(FindHint(ApplyMove(row, move))->distance, distance - 1);
    }
}

// The counts per distance for the game's sizes: every row counted once, the largest distance and
// the rows there as the alternating rows give them, and the breadth-first counts where affordable.
TEST(Solver, DistanceCounts) {
    for (int n = 10; n <= 26; ++n) {
        SCOPED_TRACE(n);
        const auto counts = quillot::DistanceCounts(n);
        // Distances start at 0, hence one entry more than the largest distance: 19 entries for
        // length 26.
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(LargestDistance(n) + 1));
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}),
                  std::uint64_t{1} << n);
        // One boundary can lie in n - 1 places with either digit first, which makes 2(n - 1) rows,
        // and the two rows of a single digit bring it to 2n: 52 for length 26.
        EXPECT_EQ(counts.front(), static_cast<std::uint64_t>(2 * n));  // the sorted rows
        EXPECT_EQ(counts.back(), n % 4 <= 1 ? 6u : 2u);
    }
    for (const int n : {10, 11, 12}) {
        std::vector<std::uint64_t> expected(static_cast<std::size_t>(LargestDistance(n) + 1));
        for (const int distance : BreadthFirstDistances(n))
            ++expected[static_cast<std::size_t>(distance)];
        const auto counts = quillot::DistanceCounts(n);
        EXPECT_EQ(std::vector(counts.begin(), counts.end()), expected) << n;
    }
    // Lengths 3 and 9 have hints but no counts: the counts cover 10 to 26 only, and anything else
    // gives an empty result.
    for (const int n : {-1, 0, 3, 9, 27, 64}) EXPECT_TRUE(quillot::DistanceCounts(n).empty()) << n;
}

// The counts agree with the exhaustive search recorded in the solver notes.
TEST(Solver, DistanceCountsMatchTheNotes) {
    // The position is the distance: 52 rows at 0, 1146 at 1, and so on to 2 rows at 18.
    const std::vector<std::uint64_t> rows26{
        52,      1146,    13768,  117626, 716098, 3042396, 8720716, 15966902, 17998380, 12498606,
        5690458, 1796074, 439876, 87868,  16384,  2168,    330,     14,       2};
    const auto counts26 = quillot::DistanceCounts(26);
    EXPECT_EQ(std::vector(counts26.begin(), counts26.end()), rows26);

    struct Length {
        int n;
        int largest;
        double mean;
    };
    const Length lengths[] = {{10, 6, 2.48},  {12, 7, 3.12},  {14, 9, 3.77},
                              {16, 10, 4.43}, {18, 12, 5.09}, {20, 13, 5.76},
                              {22, 15, 6.43}, {24, 16, 7.11}, {26, 18, 7.78}};
    for (const auto& length : lengths) {
        const auto counts = quillot::DistanceCounts(length.n);
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(length.largest + 1)) << length.n;
        // Weights each distance by its number of rows, and dividing by 2^n then gives the mean
        // over all rows. The sum is at most 18 * 2^26, about 1.2 billion, which a double holds
        // exactly.
        double sum = 0;
        for (std::size_t d = 0; d < counts.size(); ++d)
            sum += static_cast<double>(d) * static_cast<double>(counts[d]);
        // Within the notes' two decimals, and a little more: their 7.11 for N = 24 is 7.10485.
        EXPECT_NEAR(sum / std::ldexp(1.0, length.n), length.mean, 0.006) << length.n;
    }
}

struct KnownRow {
    const char* row;
    int distance;
};

TEST(Solver, KnownDistances) {
    const KnownRow rows[] = {
        {"010", 1},
        {"0101", 2},
        {"0100111", 1},
        {"000", 0},
        {"00011", 0},
        {"11000", 0},
        {"0000000000000111111111111", 0},
        {"11111111111111111111111111", 0},
    };
    for (const auto& known : rows) {
        const std::optional<Hint> hint = FindHint(known.row);
        ASSERT_TRUE(hint) << known.row;
        EXPECT_EQ(hint->distance, known.distance) << known.row;
        // A sorted row still gets a hint, with distance 0 and no move. An empty optional from
        // FindHint means something else, that the text is not a row.
        EXPECT_EQ(hint->move.has_value(), known.distance > 0) << known.row;
    }
    // The two zeros of 0100111 go to the left end.
    EXPECT_EQ(FindHint("0100111")->move, (Move{2, Direction::Left}));
}

// Alternating rows are the hardest: floor((3N - 5) / 4) moves, except 2 for N = 4.
TEST(Solver, AlternatingRowsAtEveryLength) {
    for (int n = quillot::MinSolverRowSize; n <= quillot::MaxSolverRowSize; ++n) {
        for (const char first : {'0', '1'}) {
            const std::string row = Alternating(n, first);
            const std::optional<Hint> hint = FindHint(row);
            ASSERT_TRUE(hint) << row;
            EXPECT_EQ(hint->distance, LargestDistance(n)) << row;
        }
    }
}

TEST(Solver, HintsLeadToSortedRowsAtFullLength) {
    ExpectHintsLeadHome(Alternating(26, '0'));
    ExpectHintsLeadHome(Alternating(26, '1'));
    ExpectHintsLeadHome(Alternating(25, '1'));
    std::mt19937 random(20240611);
    for (int i = 0; i < 200; ++i) {
        std::string row;
        for (int p = 0; p < 26; ++p) row += random() % 2 == 0 ? '0' : '1';
        ExpectHintsLeadHome(row);
        // One move mends at most two boundaries.
        int boundaries = 0;
        // Sorting b boundaries down to one or none takes at least b / 2 moves, rounded down, when
        // a move removes two at most. The alternating row of 26 has 25 boundaries, so the bound is
        // 12, below its true distance of 18.
        for (std::size_t p = 1; p < row.size(); ++p) boundaries += row[p] != row[p - 1];
        EXPECT_GE(FindHint(row)->distance, boundaries / 2) << row;
    }
}

TEST(Solver, RejectsWhatIsNotARow) {
    // Besides wrong lengths and foreign characters, these show that nothing is trimmed: a space at
    // either end or a trailing carriage return makes the text invalid.
    for (const char* row : {"", "0", "01", "012", "0101 ", " 0101", "01a01", "0101\r",
                            "000000000000000000000000000"}) {
        EXPECT_FALSE(quillot::IsSolverRow(row)) << row;
        EXPECT_FALSE(FindHint(row)) << row;
    }
    EXPECT_TRUE(quillot::IsSolverRow("010"));
    EXPECT_TRUE(quillot::IsSolverRow("01010101010101010101010101"));
}

TEST(Solver, SortedRows) {
    // Being sorted is judged without the length limits, so "1" and the empty text pass here
    // although neither is a solver row.
    for (const char* row : {"000", "00011", "11000", "1", ""})
        EXPECT_TRUE(quillot::IsSortedRow(row)) << row;
    for (const char* row : {"010", "0101", "1011001001"})
        EXPECT_FALSE(quillot::IsSortedRow(row)) << row;
}

struct MoveCase {
    const char* row;
    Move move;
    const char* after;
};

TEST(Solver, ApplyMove) {
    // In the first case the pair 00 at positions 4 and 5 leaves 10111001 and goes to its end,
    // giving 1011100100. A pair already at the end it is sent to changes nothing. The last
    // position that starts a pair is 8 in a row of ten, so 9 is out of range like -1.
    const MoveCase cases[] = {
        {"1011001001", {4, Direction::Right}, "1011100100"},
        {"1011001001", {5, Direction::Left}, "0110110001"},
        {"1011001001", {0, Direction::Left}, "1011001001"},
        {"1011001001", {8, Direction::Right}, "1011001001"},
        {"1011001001", {0, Direction::Right}, "1100100110"},
        {"1011001001", {8, Direction::Left}, "0110110010"},
        // A position with no pair leaves the row alone.
        {"1011001001", {9, Direction::Left}, "1011001001"},
        {"1011001001", {-1, Direction::Right}, "1011001001"},
        {"", {0, Direction::Right}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyMove(c.row, c.move), c.after) << c.row << " " << c.move.position;
    // And it agrees with the rules on every row of length 8.
    for (std::uint32_t code = 0; code < 256; ++code) {
        const std::string row = RowOf(code, 8);
        for (const Move move : AllMoves(8))
            ASSERT_EQ(ApplyMove(row, move),
                      SendPair(row, static_cast<std::size_t>(move.position), move.direction));
    }
}

// The table's entries: one per mirror/complement class, every entry used, all within bounds.
TEST(SolverTable, OneEntryPerClass) {
    namespace st = quillot::solver_table;
    for (int n = st::MinLength; n <= 18; ++n) {
        std::vector<bool> used(static_cast<std::size_t>(st::EntryCount(n)));
        for (std::uint32_t row = 0; row < (std::uint32_t{1} << n); ++row) {
            const std::uint64_t index = st::EntryIndex(row, n);
            // Must pass before the index marks an entry in used, since a larger one would write
            // outside the vector.
            ASSERT_LT(index, st::EntryCount(n)) << n << " " << row;
            // With the complement check below, this puts a whole class in one entry: 0001, 1000,
            // 1110 and 0111 must share an index.
            ASSERT_EQ(index, st::EntryIndex(st::Mirror(row, n), n)) << n << " " << row;
            ASSERT_EQ(index, st::EntryIndex(st::Complement(row, n), n)) << n << " " << row;
            used[static_cast<std::size_t>(index)] = true;
        }
        // An entry that no row reaches would be wasted space, so the indexes must fill the range
        // without gaps.
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << n;
    }
}

TEST(SolverTable, BuiltTableHasTheLayoutsSize) {
    // Compares the size alone, not the entries.
    EXPECT_EQ(quillot::solver_table::Bytes().size(), quillot::solver_table::TotalBytes);
}

}  // namespace

namespace {

// The table's packed moves and sorted check are the game's rules on bits: every row up to
// length 16, and random rows of every longer length the table covers.
TEST(SolverTable, PackedRulesAgreeWithTheGamesRules) {
    namespace st = quillot::solver_table;
    std::mt19937 random(26);
    for (int n = st::MinLength; n <= st::MaxLength; ++n) {
        // At length 16 this is 65536 rows, each with 15 positions and two directions. Longer rows
        // are sampled, 20000 for each length, to keep the time bounded.
        const bool every = n <= 16;
        const std::uint32_t rows = every ? std::uint32_t{1} << n : 20000;
        for (std::uint32_t i = 0; i < rows; ++i) {
            // The generator gives 32 bits. The mask keeps the low n, so that the packed functions
            // and RowOf see the same row with nothing above its last position.
            const std::uint32_t code = every ? i : static_cast<std::uint32_t>(random()) & st::LowMask(n);
            const std::string row = RowOf(code, n);
            ASSERT_EQ(st::IsSorted(code, n), quillot::IsSortedRow(row)) << row;
            // Stops at n - 2, the last position that starts a pair, so the packed moves are
            // compared only where a pair exists.
            for (int p = 0; p <= n - 2; ++p) {
                ASSERT_EQ(RowOf(st::MoveLeft(code, n, p), n), ApplyMove(row, {p, Direction::Left}))
                    << row << " " << p;
                ASSERT_EQ(RowOf(st::MoveRight(code, n, p), n),
                          ApplyMove(row, {p, Direction::Right}))
                    << row << " " << p;
            }
        }
    }
}

}  // namespace
