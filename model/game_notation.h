// SPDX-License-Identifier: GPL-3.0-or-later
// A game as one line of text, to hand in by chat or e-mail and open elsewhere: the row's code,
// the number of actions, and every press, undo, redo and restart in order.
//
//   quillot 502-636-8399 6: 5r h3l u y o s1r
//
// A press is the number of the left candy of its pair (counted from 1, as the candies' numbers
// show it) and the end it went to, l or r; h before it marks a press that followed a hint, s a
// solution step. x is a press whose picks were no pair, u an undo, y a redo and o a restart.
// After the actions, ?3 counts the hints given that no press followed, when there were any.
// Plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game_session.h"
#include "row_code.h"

namespace quillot {

// The longest line written or read, in bytes, as the typed row's text is bounded too.
inline constexpr std::size_t MaxGameLineLength = 4000;
inline constexpr std::string_view GameLineHead = "quillot";

// The session's game as a line; empty before the first row and for a game whose line would be
// longer than MaxGameLineLength.
std::string GameLine(const GameSession& session);

enum class GameLineError {
    None,
    Empty,      // nothing but white space
    TooLong,    // more than MaxGameLineLength bytes
    Foreign,    // does not begin with GameLineHead: no game of this program
    BadCode,    // the row's code is wrong: code says how
    BadCount,   // the number of actions and its colon are missing or unreadable
    BadAction,  // action `action` (from 1) is no action of the notation
    Impossible, // action `action` could not be made in the game as it stood
    Cut,        // fewer actions than the line's count: the line was cut short
    Extra,      // more actions than the line's count
};

struct GameLineEntry {
    GameLineError error = GameLineError::None;
    RowCodeEntry code = {};  // BadCode: what is wrong with the code
    std::size_t action = 0;  // BadAction and Impossible: which one, from 1
    std::string token;       // BadAction and Impossible: its text, at most a few bytes
    std::size_t count = 0;   // the actions the line says it holds
    // The game replayed, when error is None.
    std::optional<GameSession> session;
};

// The row a line's code names, read without its actions; empty when the head or the code is
// wrong. Replaying the actions asks the solver about that row's length and weight.
std::optional<std::string> GameLineRow(std::string_view text);

// Reads a line written by GameLine, with any white space around it and between its actions.
// Linear in the line's length; a line that fails changes nothing anywhere.
GameLineEntry ReadGameLine(std::string_view text);

}  // namespace quillot
