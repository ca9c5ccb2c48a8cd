// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the solver's distance table, shared by the solver and the program that builds
// the table. A row of n digits is held as an n-bit number, bit i being the digit at position i
// (position 0 is the leftmost candy). The table keeps one entry per class of rows that are mirror
// images or complements (0 and 1 swapped) of each other, since all of them have the same
// distance; an entry is the distance modulo 5, three entries to a byte (e0 + 5 e1 + 25 e2).
// Lengths 3 to 26 follow one another, each starting on a fresh byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillot::solver_table {

inline constexpr int MinLength = 3;
inline constexpr int MaxLength = 26;
inline constexpr int EntriesPerByte = 3;
inline constexpr int Modulus = 5;

constexpr std::uint32_t LowMask(int width) {
    return (std::uint32_t{1} << width) - 1;
}

// The lowest `width` bits of x in reverse order (width 0..32).
constexpr std::uint32_t ReverseBits(std::uint32_t x, int width) {
    if (width == 0) return 0;
    x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
    x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x >> 8) & 0x00FF00FFu) | ((x & 0x00FF00FFu) << 8);
    x = (x >> 16) | (x << 16);
    return x >> (32 - width);
}

constexpr std::uint32_t Mirror(std::uint32_t row, int n) {
    return ReverseBits(row, n);
}
constexpr std::uint32_t Complement(std::uint32_t row, int n) {
    return row ^ LowMask(n);
}

// The pair at positions p, p + 1 sent to the left end; p in 0..n-2.
constexpr std::uint32_t MoveLeft(std::uint32_t row, int n, int p) {
    (void)n;
    const std::uint32_t pair = (row >> p) & 3u;
    const std::uint32_t before = row & LowMask(p);
    const std::uint32_t after = row >> (p + 2) << (p + 2);
    return pair | (before << 2) | after;
}

// The pair at positions p, p + 1 sent to the right end; p in 0..n-2.
constexpr std::uint32_t MoveRight(std::uint32_t row, int n, int p) {
    const std::uint32_t pair = (row >> p) & 3u;
    const std::uint32_t before = row & LowMask(p);
    const std::uint32_t after = row >> (p + 2);
    return before | (after << p) | (pair << (n - 2));
}

// Solved: at most one place where neighbours differ.
constexpr bool IsSorted(std::uint32_t row, int n) {
    const std::uint32_t boundaries = (row ^ (row >> 1)) & LowMask(n - 1);
    return (boundaries & (boundaries - 1)) == 0;
}

// Entries for rows of length n. With m = n / 2 and h = 2^(m-1): h (2h + 1) classes for odd n,
// h (h + 1) for even n.
constexpr std::uint64_t EntryCount(int n) {
    const std::uint64_t h = std::uint64_t{1} << (n / 2 - 1);
    return n % 2 == 1 ? h * (2 * h + 1) : h * (h + 1);
}

// The entry of a row of length n. The first n/2 digits read from the left end and the last n/2
// read from the right end form two numbers a and b; a mirror image swaps them and a complement
// turns both (and an odd row's middle digit) over. The entry is the rank of the unordered pair,
// after a complement that makes the middle digit 0 (odd n) or a + b at most 2^m - 1 (even n).
constexpr std::uint64_t EntryIndex(std::uint32_t row, int n) {
    const int m = n / 2;
    const std::uint32_t full = LowMask(m);
    std::uint64_t a = row & full;
    std::uint64_t b = ReverseBits(row >> (n - m), m);
    if (n % 2 == 1) {
        if ((row >> m) & 1u) {
            a ^= full;
            b ^= full;
        }
        const std::uint64_t lo = a < b ? a : b;
        const std::uint64_t hi = a < b ? b : a;
        return hi * (hi + 1) / 2 + lo;
    }
    if (a + b > full) {
        a ^= full;
        b ^= full;
    }
    const std::uint64_t lo = a < b ? a : b;
    const std::uint64_t hi = a < b ? b : a;
    return lo * (full + 2 - lo) + (hi - lo);
}

constexpr std::uint64_t SectionBytes(int n) {
    return (EntryCount(n) + EntriesPerByte - 1) / EntriesPerByte;
}

// Where the entries of length n begin, for n in MinLength..MaxLength + 1 (the last is the size).
inline constexpr std::array<std::uint64_t, MaxLength + 2> SectionOffsets = [] {
    std::array<std::uint64_t, MaxLength + 2> offsets{};
    std::uint64_t offset = 0;
    for (int n = MinLength; n <= MaxLength + 1; ++n) {
        offsets[static_cast<std::size_t>(n)] = offset;
        if (n <= MaxLength) offset += SectionBytes(n);
    }
    return offsets;
}();

inline constexpr std::uint64_t TotalBytes = SectionOffsets[MaxLength + 1];

// The value of entry `index` in a section that begins at `section`.
constexpr int EntryValue(const unsigned char* section, std::uint64_t index) {
    constexpr std::array<int, EntriesPerByte> scale{1, 5, 25};
    return section[index / EntriesPerByte] /
           scale[static_cast<std::size_t>(index % EntriesPerByte)] % Modulus;
}

}  // namespace quillot::solver_table
