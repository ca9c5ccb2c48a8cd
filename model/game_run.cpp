// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_run.h"

#include <utility>

namespace quillot {

bool GameRun::PutAside() {
    // A game not in progress leaves aside_ alone, so an earlier game put aside can still be taken
    // back.
    if (!session_.InProgress()) return false;
    aside_ = session_;
    return true;
}

Start GameRun::Started(bool accepted, bool putAside) {
    if (!accepted) return Start::Refused;
    ++stats_.dealt;
    return putAside ? Start::GameAside : Start::Fresh;
}

Start GameRun::Deal(int n, Difficulty difficulty, std::optional<int> weight) {
    // Checked before PutAside, since a refused deal would otherwise replace the game kept in
    // aside_.
    if (n < MinRowSize || n > MaxRowSize) return Start::Refused;
    // Must come before the deal, which overwrites the session.
    const bool putAside = PutAside();
    return Started(session_.Deal(n, difficulty, weight), putAside);
}

Start GameRun::Load(std::string_view row) {
    if (!IsGameRow(row)) return Start::Refused;
    const bool putAside = PutAside();
    return Started(session_.Load(row), putAside);
}

bool GameRun::TakeBackDeal() {
    if (!aside_) return false;
    // Moved out first, because PutAside writes the current game to aside_ and would overwrite the
    // one being brought back.
    GameSession back = std::move(*aside_);
    aside_.reset();
    PutAside();
    session_ = std::move(back);
    return true;
}

std::optional<Advice> GameRun::GiveHint() {
    std::optional<Advice> advice = session_.GiveHint();
    if (advice) ++stats_.hints;
    return advice;
}

Outcome GameRun::StepForward() {
    const Outcome outcome = session_.StepForward();
    if (outcome != Outcome::NotApplicable) ++stats_.steps;
    return Counted(outcome, true);
}

Outcome GameRun::Counted(Outcome outcome, bool byStep) {
    // Redo does not pass through here, so a win reached again by redoing is not counted twice.
    if (outcome != Outcome::Won) return outcome;
    const long long moves = session_.Moves();
    const int par = session_.Par();
    ++stats_.solved;
    stats_.moves += moves;
    stats_.fewest += par;
    // A game the solution steps played is no best result of the player's.
    if (byStep || session_.StepsShown() > 0) {
        ++stats_.solvedWithSteps;
        return outcome;
    }
    std::optional<SizeBest>& best = stats_.best[static_cast<std::size_t>(session_.Game().Size())];
    // Games are compared by moves beyond par: 8 moves at par 7 beat 6 moves at par 4. On a tie the
    // earlier game stays.
    if (!best || moves - par < best->moves - best->par) best = SizeBest{moves, par};
    return outcome;
}

}  // namespace quillot
