// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's solver parts against the desktop's whole table: every residue of a part, and the
// hints and first moves walked over the parts, equal the table's.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "solver.h"
#include "solver_parts.h"
#include "solver_walk.h"

namespace {

namespace parts = quillot::solver_parts;
namespace walk = quillot::solver_walk;

std::string RowText(std::uint32_t bits, int n) {
    std::string row;
    for (int i = 0; i < n; ++i) row += (bits >> i & 1u) != 0 ? '1' : '0';
    return row;
}

void Install(parts::PartKey key) {
    if (!parts::Ready(key)) {
        ASSERT_TRUE(parts::Install(key, parts::MakePart(key)));
    }
}

// The part's answer for a row against the table's: the residue, the hint and every shortest
// first move.
void ExpectSameAnswers(const std::string& row) {
    const int n = static_cast<int>(row.size());
    const std::optional<quillot::Hint> table = quillot::FindHint(row);
    ASSERT_TRUE(table.has_value()) << row;
    EXPECT_EQ(parts::Residue(walk::RowBits(row), n), table->distance % 5) << row;
    EXPECT_EQ(walk::FindHint(parts::Residue, row), table) << row;
    EXPECT_EQ(walk::ShortestFirstMoves(parts::Residue, row), quillot::ShortestFirstMoves(row))
        << row;
}

TEST(SolverParts, EveryRowUpToFourteenAsTheTableHasIt) {
    for (int n = 3; n <= 14; ++n) {
        for (int k = 0; 2 * k <= n; ++k) Install({n, k});
        for (std::uint32_t bits = 0; bits < (std::uint32_t{1} << n); ++bits) {
            const std::string row = RowText(bits, n);
            const int residue = parts::Residue(bits, n);
            ASSERT_EQ(residue, quillot::FindHint(row)->distance % 5) << row;
        }
    }
    // The walk over the parts, on every row of one length.
    for (std::uint32_t bits = 0; bits < (std::uint32_t{1} << 12); ++bits)
        ExpectSameAnswers(RowText(bits, 12));
}

// The largest parts: the most rows (26 candies, 13 of each), a row of one lone candy, and odd
// lengths, where the middle digit folds the classes.
TEST(SolverParts, LargeRowsAsTheTableHasThem) {
    std::mt19937 random(20240519);
    for (const parts::PartKey key : {parts::PartKey{26, 13}, parts::PartKey{26, 1},
                                     parts::PartKey{25, 12}, parts::PartKey{23, 7}}) {
        Install(key);
        // Rows of the part's weight, and their complements, which the part holds as well.
        for (int sample = 0; sample < 400; ++sample) {
            std::uint32_t bits = 0;
            while (std::popcount(bits) < key.k) bits |= std::uint32_t{1} << (random() % static_cast<unsigned>(key.n));
            const std::string row = RowText(bits, key.n);
            ExpectSameAnswers(row);
            ExpectSameAnswers(RowText(bits ^ ((std::uint32_t{1} << key.n) - 1), key.n));
        }
    }
    // The alternating rows, the farthest from sorted.
    ExpectSameAnswers("10101010101010101010101010");
    ExpectSameAnswers("01010101010101010101010101");
    ExpectSameAnswers("1010101010101010101010101");
}

TEST(SolverParts, KeysFoldTheComplementAndInstallChecksTheSize) {
    EXPECT_EQ(parts::KeyOf("1110111111"), (parts::PartKey{10, 1}));
    EXPECT_EQ(parts::KeyOf("0001000000"), (parts::PartKey{10, 1}));
    EXPECT_EQ(parts::KeyOf("1010101010"), (parts::PartKey{10, 5}));
    // C(20, 4) = 4845 rows, three to a byte.
    EXPECT_EQ(parts::PartBytes({20, 4}), 1615u);
    EXPECT_FALSE(parts::Ready({20, 4}));
    EXPECT_FALSE(parts::Install({20, 4}, std::vector<std::uint8_t>(1614)));
    EXPECT_FALSE(parts::Ready({20, 4}));
    EXPECT_FALSE(parts::Install({20, 11}, {}));  // 2k > n: no such part
    EXPECT_TRUE(parts::MakePart({27, 3}).empty());
    EXPECT_TRUE(parts::Install({20, 4}, parts::MakePart({20, 4})));
    EXPECT_TRUE(parts::Ready({20, 4}));
}

}  // namespace
