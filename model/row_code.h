// SPDX-License-Identifier: GPL-3.0-or-later
// A row's code: ten digits, written in three groups ("502-636-8399"), that any keyboard types.
// Every row of MinRowSize to MaxRowSize candies has one: nine digits number the row (the rows of
// each length after all shorter ones, scattered so that neighbouring rows get unlike codes) and
// a tenth, a check digit, catches any one digit typed wrong and any two neighbours swapped.
// Plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillot {

inline constexpr std::size_t RowCodeDigits = 10;

// The code of a row of the game, with its group dashes; empty for any other text.
std::string RowCode(std::string_view row);

enum class RowCodeError {
    None,
    BadCharacter,  // a character that is neither a digit, a dash nor white space
    TooFew,        // fewer than RowCodeDigits digits
    TooMany,       // more than RowCodeDigits digits
    Check,         // the check digit does not match: a digit typed wrong or two swapped
    NoRow,         // the check holds but the number is no row's: more than one digit wrong
};

struct RowCodeEntry {
    RowCodeError error = RowCodeError::None;
    std::string row;         // the row's digits, when error is None
    std::size_t digits = 0;  // how many digits the text holds
    std::string character;   // BadCharacter: its UTF-8 bytes (one, when malformed)
};

// Reads a typed code: its digits with any dashes and white space between them.
RowCodeEntry ReadRowCode(std::string_view text);

// Whether a typed text is meant as a code rather than as the row's own digits: nothing but
// digits, dashes and white space, with a dash or at least two digits 2 to 9. A row with one
// digit typed wrong stays a row, whose message names that digit; a code without dashes has
// fewer than two such digits once in a quarter of a million.
bool LooksLikeRowCode(std::string_view text);

// The check digit that makes the digits' check hold; and whether the check holds for digits
// that end in their check digit.
char CheckDigit(std::string_view digits);
bool CheckHolds(std::string_view digits);

}  // namespace quillot
