// SPDX-License-Identifier: GPL-3.0-or-later
// The two rules every part of the game shares: how a pair moves and when a row is sorted.
// Plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <string>
#include <string_view>

namespace quillot {

// Which end of the row the pair is sent to.
enum class Direction { Left, Right };

// The pair at positions `position` and `position` + 1 (0-based) sent, in its order, to one end.
struct Move {
    int position = 0;
    Direction direction = Direction::Left;
    friend bool operator==(Move, Move) = default;
};

// Whether the move's pair lies inside a row of `size` candies.
constexpr bool MoveFits(Move move, std::size_t size) {
    return move.position >= 0 && static_cast<std::size_t>(move.position) + 2 <= size;
}

// Moves the pair in place: the candies between it and that end close up by two places.
// A move that does not fit leaves the row as it is.
void MovePair(std::string& row, Move move);

// The row after the move; a move that does not fit leaves it as it is.
std::string ApplyMove(std::string_view row, Move move);

// The places where neighbouring digits differ.
int Boundaries(std::string_view row);

// Sorted: at most one boundary, so one kind lies on each side (either kind may be on the left).
inline bool IsSortedRow(std::string_view row) {
    return Boundaries(row) < 2;
}

}  // namespace quillot
