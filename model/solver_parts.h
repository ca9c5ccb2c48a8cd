// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table made in parts, for a program that cannot carry the whole table: one part
// holds every row of length n with k ones (and, by complement, with n - k ones). A part is made
// by a breadth-first search in well under the time the whole table takes, so a front end can make
// the part of a dealt row while the row is played. Plain C++: no toolkit, no I/O.
//
// The search here is the one that builds the whole table (tools/solver_table_gen.cpp), so a part
// holds exactly the distances the table holds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillot::solver_parts {

inline constexpr int MaxDistance = 64;

// The rows of one length at each distance, as a search counts them.
using DistanceTally = std::array<std::uint64_t, MaxDistance>;

// The distances of every row of length n with k ones (2k <= n): written into `distances`, one
// byte per entry of solver_table's layout for length n (EntryCount(n) bytes); the rows at each
// distance, both weights k and n - k, are added to `tally`. Entries of other weights are left as
// they are.
void SearchPart(int n, int k, std::span<std::uint8_t> distances, DistanceTally& tally);

// The part of the row's length and weight: n (3..26) and k folded to min(k, n - k).
struct PartKey {
    int n = 0;
    int k = 0;
    friend bool operator==(PartKey, PartKey) = default;
};
PartKey KeyOf(std::string_view row);

// A made part: every row of length n with k ones, by its rank among them in increasing order of
// the row as a number (bit i the digit at position i), its distance modulo 5, three to a byte.
std::vector<std::uint8_t> MakePart(PartKey key);
// The bytes MakePart gives for a key.
std::uint64_t PartBytes(PartKey key);

// The parts this program holds. Installing one that is there already changes nothing.
bool Ready(PartKey key);
// False (and nothing kept) unless the bytes are as many as PartBytes(key).
bool Install(PartKey key, std::vector<std::uint8_t> bytes);

// The distance modulo 5 of a row of n digits held as bits; its part must be installed.
int Residue(std::uint32_t row, int n);

}  // namespace quillot::solver_parts
