// SPDX-License-Identifier: GPL-3.0-or-later
// Says whether a game's state still keeps the rules: the candies of the deal, the history
// depth, the count, the faces and the lock.
#pragma once

#include "candy_game.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <string>
#include <vector>

namespace quillot::testing_support {

inline void AppendPart(std::string& text, const char* words) {
    text += words;
}
inline void AppendPart(std::string& text, std::integral auto number) {
    text += std::to_string(number);
}

// The text of a broken rule from its words and numbers. It is built apart from the checks, which
// run after every step of a fuzz input and so keep no temporaries of their own.
template <typename... Parts>
[[gnu::noinline]] std::string Broken(const Parts&... parts) {
    std::string text;
    (AppendPart(text, parts), ...);
    return text;
}

// The count that so many moves show: it stops at MaxMoveCount.
inline long CountOf(std::size_t moves) {
    return static_cast<long>(std::min(moves, static_cast<std::size_t>(MaxMoveCount)));
}

// The standing rules that one step can break, read from the row on show, the picks, the lock and
// the history's first and last entries, in a time that does not grow with the history: an empty
// text when the game keeps them, else the first rule it breaks. It runs after every step of a
// fuzz input, so it reads each candy's digit and face in one pass over the game's data.
inline std::string CheckStandingRulesOnShow(const CandyGame& game) {
    const std::span<const Snapshot> history = game.History();
    if (history.empty()) return "no dealt row in the history";
    const std::string& row = game.Row();
    const std::string& dealt = history.front().row;
    const Snapshot& last = history.back();
    const std::vector<Rgb>& faces = game.Faces();
    const std::size_t size = row.size();
    if (dealt.size() != size) return "the row changed its length since the deal";
    if (game.Size() < MinRowSize || game.Size() > MaxRowSize ||
        static_cast<std::size_t>(game.Size()) != size || faces.size() != size)
        return "row, faces and last index disagree";
    const int firstPick = game.FirstPick();
    const int secondPick = game.SecondPick();
    if ((firstPick == NoPick) != (secondPick == NoPick)) return "only one pick is set";
    if (firstPick < NoPick || firstPick > game.LastIndex() || secondPick < NoPick ||
        secondPick > game.LastIndex())
        return "a pick outside the row";
    const char* shown = row.data();
    const char* first = dealt.data();
    bool lastIsShown = last.row.size() == size;
    std::size_t shownOnes = 0;
    std::size_t dealtOnes = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (shown[i] == '1') ++shownOnes;
        if (first[i] == '1') ++dealtOnes;
        lastIsShown = lastIsShown && last.row.data()[i] == shown[i];
        const Rgb normal = shown[i] == '0' ? DarkFace : LightFace;
        const bool picked =
            i == static_cast<std::size_t>(firstPick) || i == static_cast<std::size_t>(secondPick);
        if (faces.data()[i] != normal && !(picked && faces.data()[i] == PickedFace))
            return Broken("candy ", i, " has a wrong face");
    }
    if (shownOnes != dealtOnes) return "the row changed its candies since the deal";
    if (!lastIsShown) return "the last history entry is not the row";
    const std::size_t before = history.size() >= 2 ? history[history.size() - 2].moves : 0;
    if (last.moves != before + (last.moved ? 1 : 0))
        return Broken("the last history entry counts ", last.moves, " moves, ", before,
                      " before it");
    const std::int16_t count = game.MoveCount();
    if (count != CountOf(last.moves))
        return Broken("count ", count, ", moves in the history ", last.moves);
    if (game.PlayEnabled() != game.CountText().empty()) return "lock and count text disagree";
    if (!game.PlayEnabled() && !game.Solved()) return "locked on an unsolved row";
    if (!game.PlayEnabled() && game.CountText() != std::to_string(count))
        return "the count text is not the count";
    return {};
}

// The rules over the whole history: each entry counts the moves up to it, so that the last one's
// count, which the count on show must be, is the number of entries that moved a pair.
inline std::string CheckHistoryRules(const CandyGame& game) {
    const std::span<const Snapshot> history = game.History();
    std::size_t moves = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (i == 0 && history[i].moved) return "the dealt row counts as a move";
        if (history[i].moved) ++moves;
        if (history[i].moves != moves)
            return Broken("history entry ", i, " counts ", history[i].moves, " moves, the entries ",
                          moves);
    }
    return {};
}

// The rules that a game keeps at every moment after its first deal, read from its state alone,
// so that they can be checked without following each click: an empty text when the game keeps
// them, else the first rule it breaks.
inline std::string CheckStandingRules(const CandyGame& game) {
    if (std::string broken = CheckStandingRulesOnShow(game); !broken.empty()) return broken;
    return CheckHistoryRules(game);
}

// Follows a game through each press, undo, redo, restart and deal, and checks it against
// what those should have done, on top of the standing rules.
class GameShadow {
  public:
    // After a deal or a loaded row that the game accepted.
    void Dealt(const CandyGame& game) {
        dealt_ = game.Row();
        presses_.clear();
        depth_ = 0;
    }
    // Before a press of an arrow button: notes whether it will move a pair.
    void Press(const CandyGame& game) {
        const bool neighbours =
            game.FirstPick() != NoPick && std::abs(game.FirstPick() - game.SecondPick()) == 1;
        const bool moved = neighbours && game.PlayEnabled();
        presses_.resize(depth_);
        presses_.push_back({moved, MovesKept() + (moved ? 1 : 0)});
        ++depth_;
    }
    // Before an undo, a redo or a restart.
    void Undo(const CandyGame& game) {
        if (game.PlayEnabled() && depth_ > 0) --depth_;
    }
    void Redo(const CandyGame& game) {
        if (game.PlayEnabled() && depth_ < presses_.size()) ++depth_;
    }
    void Restart() { depth_ = 0; }

    // The rules that the last step can break, in a time that does not grow with the history:
    // the standing rules on show, and the depth, the count, the last entry and redo against
    // the presses followed. An empty text when the game keeps them, else the first it breaks.
    std::string CheckStep(const CandyGame& game) const {
        if (std::string broken = CheckStandingRulesOnShow(game); !broken.empty()) return broken;
        if (game.HistoryDepth() != 1 + static_cast<int>(depth_))
            return Broken("history depth ", game.HistoryDepth(), ", presses ", depth_);
        const Snapshot& last = game.History().back();
        if (depth_ > 0 && last.moved != presses_[depth_ - 1].moved)
            return Broken("the last press ", last.moved ? "moved" : "did not move",
                          " a pair in the history");
        if (last.moves != MovesKept())  // and the count on show is the last entry's
            return Broken("the history counts ", last.moves, " moves, the presses ", MovesKept());
        if (game.CanRedo() != (game.PlayEnabled() && depth_ < presses_.size()))
            return "redo disagrees";
        return {};
    }

    // Every rule: those of a step, and the dealt row, the whole history and the presses to redo
    // against those followed.
    std::string Check(const CandyGame& game) const {
        if (std::string broken = CheckStep(game); !broken.empty()) return broken;
        if (std::string broken = CheckHistoryRules(game); !broken.empty()) return broken;
        const std::span<const Snapshot> history = game.History();
        if (history.front().row != dealt_) return "the dealt row left the history";
        const std::span<const Snapshot> redo = game.RedoEntries();
        if (redo.size() != presses_.size() - depth_)
            return Broken(redo.size(), " presses to redo, ", presses_.size() - depth_,
                          " taken back");
        for (std::size_t i = 0; i < presses_.size(); ++i) {
            const Snapshot& entry = i < depth_ ? history[i + 1] : redo[i - depth_];
            if (entry.moved != presses_[i].moved)
                return Broken("press ", i + 1, entry.moved ? " moved" : " did not move",
                              " a pair in the history");
        }
        return {};
    }

  private:
    struct Pressed {
        bool moved = false;     // whether it moved a pair
        std::size_t moves = 0;  // the presses that moved a pair, from the deal up to this one
    };
    // The moves of the presses not taken back.
    std::size_t MovesKept() const { return depth_ > 0 ? presses_[depth_ - 1].moves : 0; }

    std::string dealt_;
    // Every press since the deal: the first depth_ are not taken back, and the rest are those
    // taken back, the next to redo first.
    std::vector<Pressed> presses_;
    std::size_t depth_ = 0;
};

}  // namespace quillot::testing_support
