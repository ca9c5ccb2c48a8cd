// SPDX-License-Identifier: GPL-3.0-or-later
// Games played on the session for the tests of what reads it: a session on a known row, a press
// of a pair, and a game with two mistakes. Qt-free.
#pragma once

#include <memory>
#include <string>

#include "game_session.h"

namespace quillot::testing_support {

inline constexpr const char* TwoMistakesRow = "1011001001";  // 3 moves at best

// A session started as the window starts it, then playing the row typed in.
inline std::unique_ptr<GameSession> SessionOn(const std::string& row) {
    auto session = std::make_unique<GameSession>([] { return 0.0f; });
    session->PrepareStartUp();
    session->Deal(MinRowSize);
    session->FinishStartUp();
    if (!session->Load(row)) std::abort();
    return session;
}

// Clicks on candies a and b, then a press of the arrow button.
inline void PressPair(GameSession& session, int a, int b, Direction direction) {
    session.Pick(a);
    session.Pick(b);
    session.Press(direction);
}

// Six presses on TwoMistakesRow, distances 3, 2, 4, 4, 3, 3, 4: best, mistake (+2), no pair,
// best, no progress, mistake (+1).
inline void PlayTwoMistakes(GameSession& session) {
    PressPair(session, 1, 2, Direction::Left);   // 0111001001, 2
    PressPair(session, 5, 6, Direction::Left);   // 0101110001, 4
    PressPair(session, 0, 5, Direction::Left);   // not neighbours
    PressPair(session, 3, 4, Direction::Right);  // 0101000111, 3
    PressPair(session, 0, 1, Direction::Left);   // the same row, 3
    PressPair(session, 4, 5, Direction::Right);  // 0101011100, 4
}

}  // namespace quillot::testing_support
