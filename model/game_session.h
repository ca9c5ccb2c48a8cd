// SPDX-License-Identifier: GPL-3.0-or-later
// One game as the screen sees it: the candies' rules (CandyGame) with what the solver knows
// about them, and the help the player took. What belongs to the whole run (statistics, a game
// put aside) is GameRun's. Plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "candy_game.h"
#include "difficulty.h"
#include "row_rules.h"

namespace quillot {

// How good a press was, judged by the fewest moves left before and after it.
enum class Verdict {
    None,        // the press moved nothing
    Best,        // one step closer: a move of a shortest solution
    NoProgress,  // as far from sorted as before
    Mistake,     // further away: Cost() more moves to go
};

// One press of an arrow button since the deal: the pair it moved (if any) and the row's fewest
// remaining moves before and after it.
struct PressRecord {
    bool moved = false;
    Move move;
    int before = 0;
    int after = 0;

    Verdict Judged() const {
        if (!moved) return Verdict::None;
        return after < before ? Verdict::Best : after == before ? Verdict::NoProgress : Verdict::Mistake;
    }
    // How many moves further the row is after a mistake, 1 to 3; 0 otherwise.
    int Cost() const { return moved && after > before ? after - before : 0; }
    friend bool operator==(const PressRecord&, const PressRecord&) = default;
};

// A hint: the pair of a shortest solution, now picked, the end to send it to, and the fewest
// moves left to the win counting that one.
struct Advice {
    Move move;
    int remaining = 0;
    friend bool operator==(Advice, Advice) = default;
};

// A row of at most MaxRowSize digits packed into one word, so that a log of thousands of
// actions stays small: digit i is bit i.
class PackedRow {
  public:
    PackedRow() = default;
    // The row's first MaxRowSize digits; any digit but '1' counts as '0'.
    explicit PackedRow(std::string_view row);

    int Size() const { return size_; }
    char Digit(int i) const { return (bits_ >> i & 1u) != 0 ? '1' : '0'; }
    std::string Digits() const;
    friend bool operator==(PackedRow, PackedRow) = default;

  private:
    std::uint32_t bits_ = 0;
    std::uint8_t size_ = 0;
};

// The actions the game's log keeps, in the order they were made.
enum class ActionKind : std::uint8_t { Press, Undo, Redo, Restart };

// The help behind a press: none, a hint whose pair it moved the hinted way, or a solution step.
enum class HelpKind : std::uint8_t { None, Hint, Step };

// One action since the deal. A press and a redo carry the press they made; an undo and a
// restart move no pair. before and after are the row's fewest moves around the action.
struct GameAction {
    ActionKind kind = ActionKind::Press;
    HelpKind help = HelpKind::None;  // of the press made, or the press a redo made again
    PressRecord press;
    PackedRow row;  // the row after the action

    // A press's verdict; None for the other actions, which choose no move.
    Verdict Judged() const { return kind == ActionKind::Press ? press.Judged() : Verdict::None; }
    friend bool operator==(const GameAction&, const GameAction&) = default;
};

// What an action of the player did to the game.
enum class Outcome {
    NotApplicable,  // nothing to do: no move to take back or redo, or play is locked
    MovedNothing,   // a press recorded, but no pair moved (the picks were not neighbours)
    Moved,          // a pair moved (or a press was taken back or redone) and play goes on
    Won,            // the row is sorted: play is locked until the next row
};

class GameSession {
  public:
    explicit GameSession(RandomSource random);

    const CandyGame& Game() const { return game_; }

    // Each operation runs the game's procedures in the order a player's action runs them.
    // Start-up, before and after the first deal.
    void PrepareStartUp() { game_.PrepareStartUp(); }
    void FinishStartUp() { game_.FinishStartUp(); }
    // A new row of n candies: ResetGame, then DealRow, repeated until the row is of the
    // difficulty asked for. False and no change for a size outside the game's.
    // With a weight (WeightWithin), a deal by difficulty takes only rows of that weight.
    bool Deal(int n, Difficulty difficulty = Difficulty::Any, std::optional<int> weight = {});
    // A typed row, as a deal of it; false and no change unless it is a row of the game.
    bool Load(std::string_view row);
    void Pick(int i) { game_.PickCandy(i); }
    // An arrow button: the move, then the snapshot, whether or not a pair moved. Locked play
    // takes no press.
    Outcome Press(Direction direction);
    Outcome Undo();
    Outcome Redo();
    // Back to the dealt row, the presses kept for redo; logged when it took a press back.
    void Restart();
    // Picks the pair of a shortest solution as two clicks on it would and counts a hint;
    // nothing while play is locked. A row dealt sorted still needs a press: its leftmost pair
    // sent to the left keeps it so.
    std::optional<Advice> GiveHint();
    // One step of a shortest solution: its pair picked as two clicks would pick it, then sent
    // as the arrow button would send it, and counted as help. The move is the history's last.
    Outcome StepForward();
    // A press of the given pair with the help a handed-in game says it had, as two clicks on it
    // and the arrow button make it; a hint counts as given, a step as shown.
    Outcome Replay(Move move, HelpKind help);
    // Hints given that no press followed, as a handed-in game counts them.
    void CountHints(int more) { help_.hints += std::max(0, more); }
    // The step back: an undo.
    Outcome StepBack() { return Undo(); }

    // The row is sorted and play locked until the next row.
    bool Won() const { return !game_.PlayEnabled(); }
    // Whether the game is under way: a press made (or to redo) and the row not solved.
    bool InProgress() const;
    // A row that came sorted, no press made yet: one press wins it.
    bool StartedSorted() const { return game_.HistoryDepth() == 1 && game_.Solved(); }
    // The row on show was typed in rather than dealt.
    bool Typed() const { return typed_; }
    // The fewest moves that win the starting row: its distance, and 1 for a row dealt sorted.
    int Par() const;
    // Hints given since the row was dealt or typed in; a restart keeps them.
    int HintsUsed() const { return help_.hints; }
    // Solution steps shown since the row was dealt or typed in; a restart keeps them.
    int StepsShown() const { return help_.steps; }
    // The moves the row on show took from the start: the presses that sent a pair, one that
    // left the row as it was included, less those taken back; a press whose picks were no pair
    // is no move. CandyGame::MoveCount is this number held at MaxMoveCount; this has no bound.
    long long Moves() const;
    // The fewest moves that sort the row on show.
    int Distance() const;
    // The presses up to the history's end, oldest first, each with the distances around it.
    std::vector<PressRecord> Presses() const;
    // The last of them, as Presses().back() without the others; empty after a deal.
    std::optional<PressRecord> LastPress() const;
    // Every press, undo, redo and restart since the row was dealt or typed in, oldest first,
    // the ones taken back as well; a game put aside and taken back keeps its own.
    const std::vector<GameAction>& Log() const { return log_; }

  private:
    struct Help {
        int hints = 0;
        int steps = 0;
        // The move of the hint given last, until the next action: a press that makes it
        // followed the hint.
        std::optional<Move> hinted;
    };

    // Picks the pair of a shortest solution as two clicks would; nothing while play is locked.
    std::optional<Advice> NextStep();
    // History entry i (from 1) as a press with the distances around it.
    PressRecord PressAt(std::size_t i) const;
    // The distance of history entry i (0 is the starting row), kept once found.
    int EntryDistance(std::size_t i) const;
    // The distance of the row on show, the history's last entry.
    int Here() const { return EntryDistance(game_.History().size() - 1); }
    // After a deal or a typed row was accepted.
    void Started(bool typed);
    // What the press or redo just made did.
    Outcome Result(bool moved) const;
    // The arrow button's press, with the help behind it.
    Outcome Pressed(Direction direction, HelpKind help);
    // Logs the action just made; before is the distance of the row it started from.
    void Logged(ActionKind kind, HelpKind help, int before);

    CandyGame game_;
    Help help_;
    bool typed_ = false;
    // Distances of the game's history entries as far as found (-1 where not yet); cut where a
    // new press replaces entries, cleared at a deal.
    mutable std::vector<std::int8_t> distances_;
    // The help behind each of the game's entries, the ones to redo as well, as the history
    // numbers them: a redo makes its press again with the same help.
    std::vector<HelpKind> entryHelp_;
    std::vector<GameAction> log_;
};

}  // namespace quillot
