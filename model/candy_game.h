// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the candy row: dealing, picking a pair, moving it to an end, the sorted check
// and the history of presses. Plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "row_rules.h"

namespace quillot {

// A candy's background colour.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb DarkFace{100, 60, 0};        // digit 0, dark chocolate
inline constexpr Rgb LightFace{240, 210, 160};    // digit 1, white chocolate
inline constexpr Rgb PickedFace{80, 0, 0};        // a picked candy
inline constexpr Rgb UndealtFace{128, 128, 255};  // candy 0 before the first deal

// The face a candy of that digit shows while it is not picked.
constexpr Rgb FaceOf(char digit) {
    return digit == '0' ? DarkFace : LightFace;
}

inline constexpr int MinRowSize = 10;
inline constexpr int MaxRowSize = 26;
inline constexpr int NoPick = -1;
inline constexpr std::int16_t MaxMoveCount = 32767;

// Gives the next value of a uniform generator; must lie in [0, 1).
using RandomSource = std::function<float()>;

// A clock-independent generator with a fixed seed; never returns 1.0.
RandomSource SeededRandom(std::uint64_t seed);

// The digit a random value deals: round(r * 1000, ties to even) mod 2, in single precision.
// Values outside [0, 1) (including NaN) deal as 0.
int DigitFromRandom(float r);

// One entry of the history: the row after a press of an arrow button (or the dealt row), and
// whether the press moved a pair (a move that leaves the row as it was still counts) and which.
struct Snapshot {
    std::string row;
    bool moved = false;
    Move move;                // the pair and its end, when moved
    std::size_t moves = 0;    // presses that moved a pair, from the deal up to this one
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// A row the game plays: MinRowSize to MaxRowSize digits '0' and '1'.
bool IsGameRow(std::string_view row);

class CandyGame {
  public:
    // The state before the first deal: one candy "0" in UndealtFace, no picks, empty history.
    explicit CandyGame(RandomSource random);

    // Start-up, before and after the first deal: back to one candy with no picks and an
    // empty history; and the counter set to zero once the first row is dealt.
    void PrepareStartUp();
    void FinishStartUp();

    // Takes the row down to candy "0"; does nothing before the first deal.
    void ResetGame();
    // Deals n random candies and leaves the game fresh: history depth 1, no picks, counter 0,
    // play enabled. n must be in MinRowSize..MaxRowSize; any other n changes nothing.
    void DealRow(int n);
    // A click on candy i: the picks become the last two clicks, older first.
    // Positions outside 0..LastIndex change nothing.
    void PickCandy(int i);
    // Sends the picked pair to the left or right end if the picks are neighbours and play is
    // enabled, counts the move and checks the row; otherwise changes nothing.
    void MovePairLeft();
    void MovePairRight();
    // Solved (at most one boundary): shows the count and locks play; else clears the count.
    void CheckSorted();
    // Records the row after a press of an arrow button, whether or not it moved.
    void RecordSnapshot();
    // Takes back the last recorded press while play is enabled; the dealt row itself cannot
    // be undone.
    void UndoMove();
    // Presses the last press taken back again: its row, its count and, for a move, the check.
    // Forgotten after a new press or a deal. Nothing happens when there is none or when
    // play is locked.
    void RedoMove();
    // Back to the row as dealt: history depth 1, no picks, counter 0, play enabled. The
    // presses it takes back can be redone one by one, the earliest first.
    void RestartGame();
    // Starts a fresh game on the given row, as a deal of it would. Returns false and changes
    // nothing unless the row is MinRowSize..MaxRowSize digits '0'/'1'.
    bool LoadRow(std::string_view row);

    int LastIndex() const { return lastIndex_; }
    int Size() const { return lastIndex_ + 1; }
    int FirstPick() const { return firstPick_; }
    int SecondPick() const { return secondPick_; }
    std::int16_t MoveCount() const;

    // The row as digits, leftmost first, e.g. "1011001001".
    const std::string& Row() const { return row_; }
    char Digit(int i) const { return row_[static_cast<std::size_t>(i)]; }
    const std::vector<Rgb>& Faces() const { return faces_; }
    Rgb Face(int i) const { return faces_[static_cast<std::size_t>(i)]; }
    Rgb NormalFace(int i) const { return FaceOf(Digit(i)); }

    // The dealt row first, then one entry per recorded press not taken back.
    std::span<const Snapshot> History() const {
        return std::span<const Snapshot>(entries_).first(static_cast<std::size_t>(depth_));
    }
    int HistoryDepth() const { return depth_; }
    // The presses taken back that a redo would press again, the next one first.
    std::span<const Snapshot> RedoEntries() const {
        return std::span<const Snapshot>(entries_).subspan(static_cast<std::size_t>(depth_));
    }
    bool CanUndo() const { return playEnabled_ && depth_ >= 2; }
    bool CanRedo() const { return playEnabled_ && !RedoEntries().empty(); }
    // Whether a press of an arrow button now would move a pair: play is enabled and the picks
    // are two neighbours in the row.
    bool CanMovePair() const;
    // The move the picks make with an arrow button: the pair's left position.
    Move PickedMove(Direction direction) const;

    const std::string& CountText() const { return countText_; }
    bool PlayEnabled() const { return playEnabled_; }
    bool Solved() const;

  private:
    // A fresh game on the row: its history holds the row alone.
    void StartNew(std::string row);
    // The row on show as at the start of a game, picks, count and lock cleared.
    void StartWith(std::string row);
    void RepaintAll();
    // Orders the picks, notes the pair's digits, moves the pair and repaints what it passed.
    void MovePair(Direction direction);
    void FinishMove();
    // Presses that moved a pair up to the history's last entry.
    std::size_t MovesInHistory() const { return depth_ > 0 ? entries_[Last()].moves : 0; }
    std::size_t Last() const { return static_cast<std::size_t>(depth_ - 1); }

    RandomSource random_;
    std::string row_ = "0";
    std::vector<Rgb> faces_{UndealtFace};
    int lastIndex_ = 0;
    int firstPick_ = NoPick;
    int secondPick_ = NoPick;
    // Every entry since the deal, in order: the history is the first depth_ of them, and the
    // rest are the presses taken back, which a redo presses again. Undo, redo and restart only
    // move depth_; a new press cuts off what lies after it.
    std::vector<Snapshot> entries_;
    int depth_ = 0;
    // Moves since the last snapshot, which the next one records; the counter counts them too.
    std::size_t pendingMoves_ = 0;
    Move pendingMove_;
    std::string countText_;
    bool playEnabled_ = true;
};

}  // namespace quillot
