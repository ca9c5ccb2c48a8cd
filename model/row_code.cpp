// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_code.h"

#include <cstdint>

#include "candy_game.h"

namespace quillot {

namespace {

// A totally anti-symmetric quasigroup of order 10 with a zero diagonal: the running check
// changes with any one digit and with any swap of two different neighbours.
constexpr std::uint8_t Quasigroup[10][10] = {
    {0, 3, 1, 7, 5, 9, 8, 6, 4, 2}, {7, 0, 9, 2, 1, 5, 4, 8, 6, 3},
    {4, 2, 0, 6, 8, 7, 1, 3, 5, 9}, {1, 7, 5, 0, 9, 8, 3, 4, 2, 6},
    {6, 1, 2, 3, 0, 4, 5, 9, 7, 8}, {3, 6, 7, 4, 2, 0, 9, 5, 8, 1},
    {5, 8, 6, 9, 7, 2, 0, 1, 3, 4}, {8, 9, 4, 5, 3, 6, 2, 0, 1, 7},
    {9, 4, 3, 8, 6, 1, 7, 2, 0, 5}, {2, 5, 8, 1, 4, 3, 6, 7, 9, 0},
};

constexpr std::uint64_t NumberSpace = 1'000'000'000;  // nine digits
// The rows of every length, shorter first: 2^10 + ... + 2^26 of them.
constexpr std::uint64_t RowCount =
    (std::uint64_t{1} << (MaxRowSize + 1)) - (std::uint64_t{1} << MinRowSize);
// The rank is scattered over the nine digits as Scatter * rank + Shift, modulo NumberSpace;
// Scatter is prime to 10, so the map has an inverse, Gather.
constexpr std::uint64_t Scatter = 387'420'489;  // 3^18
constexpr std::uint64_t Shift = 271'828'182;

constexpr std::uint64_t InverseOf(std::uint64_t a) {
    // Extended Euclid over signed values; a is prime to NumberSpace.
    std::int64_t t = 0, newT = 1;
    std::int64_t r = static_cast<std::int64_t>(NumberSpace), newR = static_cast<std::int64_t>(a);
    while (newR != 0) {
        const std::int64_t q = r / newR;
        const std::int64_t nextT = t - q * newT;
        t = newT;
        newT = nextT;
        const std::int64_t nextR = r - q * newR;
        r = newR;
        newR = nextR;
    }
    return static_cast<std::uint64_t>(t < 0 ? t + static_cast<std::int64_t>(NumberSpace) : t);
}
constexpr std::uint64_t Gather = InverseOf(Scatter);
static_assert(Scatter * Gather % NumberSpace == 1);
static_assert(RowCount <= NumberSpace);

bool IsSeparator(char c) {
    return c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The length of the UTF-8 character that starts at text[at], at least one byte.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

char CheckDigit(std::string_view digits) {
    int interim = 0;
    for (const char c : digits) interim = Quasigroup[interim][c - '0'];
    for (int d = 0; d < 10; ++d) {
        if (Quasigroup[interim][d] == 0) return static_cast<char>('0' + d);
    }
    return '0';  // not reached: every row of the table holds a zero
}

bool CheckHolds(std::string_view digits) {
    int interim = 0;
    for (const char c : digits) interim = Quasigroup[interim][c - '0'];
    return interim == 0;
}

std::string RowCode(std::string_view row) {
    if (!IsGameRow(row)) return {};
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < row.size(); ++i) bits = bits << 1 | (row[i] == '1' ? 1u : 0u);
    // The rows of length n come after the 2^MinRowSize + ... + 2^(n - 1) shorter ones.
    const std::uint64_t rank =
        (std::uint64_t{1} << row.size()) - (std::uint64_t{1} << MinRowSize) + bits;
    std::uint64_t number = (Scatter * rank + Shift) % NumberSpace;
    std::string digits(RowCodeDigits - 1, '0');
    for (std::size_t i = digits.size(); i-- > 0; number /= 10) {
        digits[i] = static_cast<char>('0' + number % 10);
    }
    digits += CheckDigit(digits);
    return digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6);
}

RowCodeEntry ReadRowCode(std::string_view text) {
    RowCodeEntry entry;
    std::string digits;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++entry.digits;
            if (digits.size() <= RowCodeDigits) digits += c;
        } else if (!IsSeparator(c)) {
            entry.error = RowCodeError::BadCharacter;
            entry.character = std::string(text.substr(i, CharacterLength(text, i)));
            return entry;
        }
        ++i;
    }
    if (entry.digits < RowCodeDigits) {
        entry.error = RowCodeError::TooFew;
        return entry;
    }
    if (entry.digits > RowCodeDigits) {
        entry.error = RowCodeError::TooMany;
        return entry;
    }
    if (!CheckHolds(digits)) {
        entry.error = RowCodeError::Check;
        return entry;
    }
    std::uint64_t number = 0;
    for (std::size_t i = 0; i + 1 < RowCodeDigits; ++i) number = number * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    const std::uint64_t rank = (number + NumberSpace - Shift) % NumberSpace * Gather % NumberSpace;
    if (rank >= RowCount) {
        entry.error = RowCodeError::NoRow;
        return entry;
    }
    // The length n whose rows hold the rank: 2^n - 2^MinRowSize <= rank < 2^(n+1) - 2^MinRowSize.
    int n = MinRowSize;
    while (rank >= (std::uint64_t{1} << (n + 1)) - (std::uint64_t{1} << MinRowSize)) ++n;
    const std::uint64_t bits = rank - ((std::uint64_t{1} << n) - (std::uint64_t{1} << MinRowSize));
    entry.row.assign(static_cast<std::size_t>(n), '0');
    for (int i = 0; i < n; ++i) {
        if ((bits >> (n - 1 - i) & 1u) != 0) entry.row[static_cast<std::size_t>(i)] = '1';
    }
    return entry;
}

bool LooksLikeRowCode(std::string_view text) {
    bool dash = false;
    int others = 0;  // digits 2 to 9
    for (const char c : text) {
        if (c == '-') {
            dash = true;
        } else if (c >= '2' && c <= '9') {
            ++others;
        } else if (c != '0' && c != '1' && !IsSeparator(c)) {
            return false;
        }
    }
    return dash || others >= 2;
}

}  // namespace quillot
