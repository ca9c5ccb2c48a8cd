// SPDX-License-Identifier: GPL-3.0-or-later
// The row's code: every row of 10 to 14 candies and random longer ones come back from their
// code, and every one-digit error and swap of two neighbours is caught.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "candy_game.h"
#include "row_code.h"

namespace quillot {
namespace {

std::string RowOfBits(std::uint32_t bits, int n) {
    std::string row(static_cast<std::size_t>(n), '0');
    for (int i = 0; i < n; ++i) row[static_cast<std::size_t>(i)] = (bits >> i & 1u) ? '1' : '0';
    return row;
}

std::string DigitsOf(const std::string& code) {
    std::string digits;
    for (const char c : code) {
        if (c != '-') digits += c;
    }
    return digits;
}

// The row comes back from its code, and no error of one digit or one swap of two different
// neighbours reads as a row.
void ExpectSound(const std::string& row) {
    const std::string code = RowCode(row);
    ASSERT_EQ(code.size(), RowCodeDigits + 2) << row;
    const RowCodeEntry back = ReadRowCode(code);
    ASSERT_EQ(back.error, RowCodeError::None) << code;
    ASSERT_EQ(back.row, row) << code;
    const std::string digits = DigitsOf(code);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        for (char d = '0'; d <= '9'; ++d) {
            if (d == digits[i]) continue;
            std::string wrong = digits;
            wrong[i] = d;
            ASSERT_EQ(ReadRowCode(wrong).error, RowCodeError::Check) << code << " " << wrong;
        }
        if (i + 1 < digits.size() && digits[i] != digits[i + 1]) {
            std::string swapped = digits;
            std::swap(swapped[i], swapped[i + 1]);
            ASSERT_EQ(ReadRowCode(swapped).error, RowCodeError::Check) << code << " " << swapped;
        }
    }
}

TEST(RowCode, EveryShortRowRoundTripsWithEveryErrorCaught) {
    std::set<std::string> codes;
    for (int n = MinRowSize; n <= 14; ++n) {
        for (std::uint32_t bits = 0; bits < (1u << n); ++bits) {
            const std::string row = RowOfBits(bits, n);
            ExpectSound(row);
            codes.insert(RowCode(row));
        }
    }
    EXPECT_EQ(codes.size(), (1u << 15) - (1u << 10));
}

TEST(RowCode, RandomLongRowsRoundTripWithEveryErrorCaught) {
    std::mt19937 random(27);
    for (int n = 15; n <= MaxRowSize; ++n) {
        std::uniform_int_distribution<std::uint32_t> bits(0, (1u << n) - 1);
        for (int i = 0; i < 2000; ++i) ExpectSound(RowOfBits(bits(random), n));
        // The extremes of each length: all dark, all light.
        ExpectSound(std::string(static_cast<std::size_t>(n), '0'));
        ExpectSound(std::string(static_cast<std::size_t>(n), '1'));
    }
}

TEST(RowCode, IsTenDigitsInThreeGroups) {
    const std::string code = RowCode(std::string(26, '1'));
    EXPECT_EQ(code[3], '-');
    EXPECT_EQ(code[7], '-');
    EXPECT_EQ(RowCode("0101"), "");
    EXPECT_EQ(RowCode("01010101012"), "");
}

TEST(RowCode, ReadingSaysWhichWayACodeIsWrong) {
    const std::string good = RowCode("1011001001");
    const std::string digits = DigitsOf(good);
    struct Case {
        const char* name;
        std::string text;
        RowCodeError error;
        std::size_t digits;
    };
    const Case cases[] = {
        {"dashes", good, RowCodeError::None, 10},
        {"bare digits", digits, RowCodeError::None, 10},
        {"spaces and a line break", digits.substr(0, 4) + " " + digits.substr(4, 3) + "\n" +
                                        digits.substr(7) + " ",
         RowCodeError::None, 10},
        {"empty", "", RowCodeError::TooFew, 0},
        {"one digit short", digits.substr(1), RowCodeError::TooFew, 9},
        {"one digit more", digits + "5", RowCodeError::TooMany, 11},
        {"a letter", digits.substr(0, 5) + "o" + digits.substr(6), RowCodeError::BadCharacter, 5},
        {"a Cyrillic letter", "12З", RowCodeError::BadCharacter, 2},
    };
    for (const Case& c : cases) {
        const RowCodeEntry entry = ReadRowCode(c.text);
        EXPECT_EQ(entry.error, c.error) << c.name;
        if (c.error != RowCodeError::BadCharacter) {
            EXPECT_EQ(entry.digits, c.digits) << c.name;
        }
        if (c.error == RowCodeError::None) {
            EXPECT_EQ(entry.row, "1011001001") << c.name;
        }
    }
    EXPECT_EQ(ReadRowCode("12З").character, "З");
    // A number whose check holds but that numbers no row: two digits wrong, at least.
    int noRow = 0;
    for (int number = 0; number < 1000 && noRow == 0; ++number) {
        std::string nine = std::to_string(900'000'000 + number);
        const RowCodeEntry entry = ReadRowCode(nine + CheckDigit(nine));
        noRow += entry.error == RowCodeError::NoRow ? 1 : 0;
        EXPECT_TRUE(entry.error == RowCodeError::NoRow || entry.error == RowCodeError::None);
    }
    EXPECT_GT(noRow, 0);
}

TEST(RowCode, TellsACodeFromARowTyped) {
    EXPECT_TRUE(LooksLikeRowCode("502-636-8399"));
    EXPECT_TRUE(LooksLikeRowCode("0481317726"));
    EXPECT_TRUE(LooksLikeRowCode("100-110-1011"));  // dashes make it a code
    EXPECT_FALSE(LooksLikeRowCode("1011001001"));
    EXPECT_FALSE(LooksLikeRowCode("10 11 00 10 01"));
    EXPECT_FALSE(LooksLikeRowCode("10110x1001"));  // a bad row, said as a row's
    EXPECT_FALSE(LooksLikeRowCode("1011021001"));  // a row with one digit typed wrong
    EXPECT_TRUE(LooksLikeRowCode("1011021031"));
    EXPECT_FALSE(LooksLikeRowCode(""));
}

}  // namespace
}  // namespace quillot
