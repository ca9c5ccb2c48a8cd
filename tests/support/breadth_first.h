// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle solved the plain way, apart from the solver: the rules written out again and every
// row's distance by breadth-first search. For tests that check the solver and what uses it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "row_rules.h"

namespace quillot::testing_support {

// The rules written out plainly, apart from the solver: the row after sending the pair at
// positions p, p + 1 to one end.
inline std::string SendPair(const std::string& row, std::size_t p, Direction direction) {
    const std::string pair = row.substr(p, 2);
    std::string rest = row;
    rest.erase(p, 2);
    return direction == Direction::Left ? pair + rest : rest + pair;
}

inline bool Sorted(const std::string& row) {
    int boundaries = 0;
    for (std::size_t i = 1; i < row.size(); ++i) boundaries += row[i] != row[i - 1];
    return boundaries <= 1;
}

inline std::string RowOf(std::uint32_t code, int n) {
    std::string row;
    for (int i = 0; i < n; ++i) row += (code >> i) & 1u ? '1' : '0';
    return row;
}

inline std::uint32_t CodeOf(const std::string& row) {
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == '1') code |= std::uint32_t{1} << i;
    return code;
}

// Every move a player can make, leftmost left move first, then the right moves.
inline std::vector<Move> AllMoves(int n) {
    std::vector<Move> moves;
    for (int p = 0; p <= n - 2; ++p) moves.push_back(Move{p, Direction::Left});
    for (int p = 0; p <= n - 2; ++p) moves.push_back(Move{p, Direction::Right});
    return moves;
}

// Distances of every row of length n by breadth-first search backwards from the sorted rows.
inline std::vector<int> BreadthFirstDistances(int n) {
    const std::uint32_t count = std::uint32_t{1} << n;
    std::vector<std::vector<std::uint32_t>> predecessors(count);
    for (std::uint32_t code = 0; code < count; ++code) {
        const std::string row = RowOf(code, n);
        for (const Move move : AllMoves(n))
            predecessors[CodeOf(SendPair(row, static_cast<std::size_t>(move.position),
                                         move.direction))]
                .push_back(code);
    }
    std::vector<int> distance(count, -1);
    std::deque<std::uint32_t> queue;
    for (std::uint32_t code = 0; code < count; ++code) {
        if (Sorted(RowOf(code, n))) {
            distance[code] = 0;
            queue.push_back(code);
        }
    }
    while (!queue.empty()) {
        const std::uint32_t code = queue.front();
        queue.pop_front();
        for (const std::uint32_t before : predecessors[code]) {
            if (distance[before] >= 0) continue;
            distance[before] = distance[code] + 1;
            queue.push_back(before);
        }
    }
    return distance;
}

}  // namespace quillot::testing_support
