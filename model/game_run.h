// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the program: the game on show, the game a new row put aside, and the statistics of
// every game played, for the teacher. Nothing of it is kept after the run. Plain C++: no
// toolkit, no I/O, no user-visible text.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game_session.h"

namespace quillot {

// The best solved game of one size in a run: the fewest moves beyond the shortest solution.
struct SizeBest {
    long long moves = 0;
    int par = 0;
    friend bool operator==(SizeBest, SizeBest) = default;
};

struct Statistics {
    int dealt = 0;   // rows dealt or typed in
    int solved = 0;  // games won
    int solvedWithSteps = 0;  // of those, games won with solution steps shown
    long long moves = 0;   // moves made in the games won
    long long fewest = 0;  // the fewest those games could have taken
    int hints = 0;   // hints given, in every game, won or not
    int steps = 0;   // solution steps shown, in every game, won or not
    // By row size, among the games won without solution steps.
    std::array<std::optional<SizeBest>, MaxRowSize + 1> best;
};

// What a new row did to the game on show.
enum class Start {
    Refused,    // not a row of the game: nothing changed
    Fresh,      // a new game; the one before was not under way
    GameAside,  // a new game; the one in progress before it can be taken back
};

class GameRun {
  public:
    explicit GameRun(RandomSource random) : session_(std::move(random)) {}

    const GameSession& Session() const { return session_; }
    const CandyGame& Game() const { return session_.Game(); }
    const Statistics& Stats() const { return stats_; }

    void PrepareStartUp() { session_.PrepareStartUp(); }
    void FinishStartUp() { session_.FinishStartUp(); }
    Start Deal(int n, Difficulty difficulty = Difficulty::Any, std::optional<int> weight = {});
    Start Load(std::string_view row);
    void Pick(int i) { session_.Pick(i); }
    Outcome Press(Direction direction) { return Counted(session_.Press(direction), false); }
    Outcome Undo() { return session_.Undo(); }
    Outcome Redo() { return session_.Redo(); }
    void Restart() { session_.Restart(); }
    std::optional<Advice> GiveHint();
    Outcome StepForward();
    Outcome StepBack() { return session_.StepBack(); }

    // The last game in progress that a deal or typed row replaced, if any.
    bool CanTakeBackDeal() const { return aside_.has_value(); }
    // Brings that game back as it was: its history, picks, counter and help. The game it
    // replaces in turn can be put aside if it was in progress. False when there is none.
    bool TakeBackDeal();

  private:
    // Before a new row: keeps a game in progress, to be taken back.
    bool PutAside();
    Start Started(bool accepted, bool putAside);
    // Counts a game that the press won.
    Outcome Counted(Outcome outcome, bool byStep);

    GameSession session_;
    std::optional<GameSession> aside_;
    Statistics stats_;
};

}  // namespace quillot
