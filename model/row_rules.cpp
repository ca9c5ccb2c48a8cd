// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_rules.h"

#include <algorithm>

namespace quillot {

void MovePair(std::string& row, Move move) {
    if (!MoveFits(move, row.size())) return;
    const auto a = static_cast<std::ptrdiff_t>(move.position);
    const char first = row[static_cast<std::size_t>(a)];
    const char second = row[static_cast<std::size_t>(a) + 1];
    if (move.direction == Direction::Left) {
        // The candies left of the pair close up two places to the right, the rightmost first.
        std::move_backward(row.begin(), row.begin() + a, row.begin() + a + 2);
        row[0] = first;
        row[1] = second;
    } else {
        // The candies right of the pair close up two places to the left, the leftmost first.
        std::move(row.begin() + a + 2, row.end(), row.begin() + a);
        row[row.size() - 2] = first;
        row[row.size() - 1] = second;
    }
}

std::string ApplyMove(std::string_view row, Move move) {
    std::string result(row);
    MovePair(result, move);
    return result;
}

int Boundaries(std::string_view row) {
    int boundaries = 0;
    for (std::size_t i = 1; i < row.size(); ++i) boundaries += row[i - 1] != row[i] ? 1 : 0;
    return boundaries;
}

}  // namespace quillot
