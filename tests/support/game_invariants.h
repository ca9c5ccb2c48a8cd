// Says whether a game's state still keeps the rules: the candies of the deal, the history
// depth, the count, the faces and the lock.
#pragma once

#include "candy_game.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace quillot::testing_support {

// The rules that a game keeps at every moment after its first deal, read from its state alone,
// so that they can be checked without following each click: an empty text when the game keeps
// them, else the first rule it breaks.
inline std::string CheckStandingRules(const CandyGame& game) {
    const std::span<const Snapshot> history = game.History();
    if (history.empty()) return "no dealt row in the history";
    const std::string& row = game.Row();
    const std::string& dealt = history.front().row;
    if (row.size() != dealt.size()) return "the row changed its length since the deal";
    if (std::count(row.begin(), row.end(), '1') != std::count(dealt.begin(), dealt.end(), '1'))
        return "the row changed its candies since the deal";
    if (game.Size() < MinRowSize || game.Size() > MaxRowSize ||
        game.Size() != static_cast<int>(row.size()) ||
        game.Faces().size() != static_cast<std::size_t>(game.Size()))
        return "row, faces and last index disagree";
    if (history.back().row != row) return "the last history entry is not the row";
    const auto moves = std::count_if(history.begin(), history.end(),
                                     [](const Snapshot& press) { return press.moved; });
    if (game.MoveCount() < 0 || game.MoveCount() != std::min<long>(moves, MaxMoveCount))
        return "count " + std::to_string(game.MoveCount()) + ", moves in the history " +
               std::to_string(moves);
    if ((game.FirstPick() == NoPick) != (game.SecondPick() == NoPick))
        return "only one pick is set";
    for (const int pick : {game.FirstPick(), game.SecondPick()}) {
        if (pick < NoPick || pick > game.LastIndex()) return "a pick outside the row";
    }
    for (int i = 0; i <= game.LastIndex(); ++i) {
        const bool picked = i == game.FirstPick() || i == game.SecondPick();
        const Rgb face = game.Face(i);
        if (face != game.NormalFace(i) && !(picked && face == PickedFace))
            return "candy " + std::to_string(i) + " has a wrong face";
    }
    if (game.PlayEnabled() != game.CountText().empty()) return "lock and count text disagree";
    if (!game.PlayEnabled() && !game.Solved()) return "locked on an unsolved row";
    if (!game.PlayEnabled() && game.CountText() != std::to_string(game.MoveCount()))
        return "the count text is not the count";
    return {};
}

// Follows a game through each press, undo, redo, restart and deal, and checks it against
// what those should have done, on top of the standing rules.
class GameShadow {
  public:
    // After a deal or a loaded row that the game accepted.
    void Dealt(const CandyGame& game) {
        dealt_ = game.Row();
        presses_.clear();
        redo_.clear();
    }
    // Before a press of an arrow button: notes whether it will move a pair.
    void Press(const CandyGame& game) {
        const bool neighbours =
            game.FirstPick() != NoPick && std::abs(game.FirstPick() - game.SecondPick()) == 1;
        presses_.push_back(neighbours && game.PlayEnabled());
        redo_.clear();
    }
    // Before an undo, a redo or a restart.
    void Undo(const CandyGame& game) {
        if (!game.PlayEnabled() || presses_.empty()) return;
        redo_.push_back(presses_.back());
        presses_.pop_back();
    }
    void Redo(const CandyGame& game) {
        if (!game.PlayEnabled() || redo_.empty()) return;
        presses_.push_back(redo_.back());
        redo_.pop_back();
    }
    void Restart() {
        redo_.insert(redo_.end(), presses_.rbegin(), presses_.rend());
        presses_.clear();
    }

    // An empty text when the game keeps every rule, else the first rule it breaks.
    std::string Check(const CandyGame& game) const {
        if (std::string broken = CheckStandingRules(game); !broken.empty()) return broken;
        if (game.HistoryDepth() != 1 + static_cast<int>(presses_.size()))
            return "history depth " + std::to_string(game.HistoryDepth()) + ", presses " +
                   std::to_string(presses_.size());
        if (game.History().front().row != dealt_) return "the dealt row left the history";
        const auto moves = std::count(presses_.begin(), presses_.end(), true);
        if (game.MoveCount() != std::min<long>(moves, MaxMoveCount))
            return "count " + std::to_string(game.MoveCount()) + ", moves " + std::to_string(moves);
        if (game.CanRedo() != (game.PlayEnabled() && !redo_.empty())) return "redo disagrees";
        return {};
    }

  private:
    std::string dealt_;
    std::vector<bool> presses_;  // presses not taken back: whether each moved a pair
    std::vector<bool> redo_;     // presses taken back, the next to redo last
};

}  // namespace quillot::testing_support
