// The rules of the candy row: dealing, picking a pair, moving it to an end, the sorted check
// and the history of presses. Plain C++: no toolkit, no I/O, no user-visible text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// One press of an arrow button as the history keeps it: the row after the press, and
// whether the press moved a pair (a move that leaves the row as it was still counts).
struct Snapshot {
    std::string row;
    bool moved = false;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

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
    int PairFirst() const { return pairFirst_; }
    int PairSecond() const { return pairSecond_; }

    // The row as digits, leftmost first, e.g. "1011001001".
    const std::string& Row() const { return row_; }
    char Digit(int i) const { return row_[static_cast<std::size_t>(i)]; }
    const std::vector<Rgb>& Faces() const { return faces_; }
    Rgb Face(int i) const { return faces_[static_cast<std::size_t>(i)]; }
    Rgb NormalFace(int i) const { return Digit(i) == '0' ? DarkFace : LightFace; }

    // The dealt row first, then one entry per recorded press not taken back.
    const std::vector<Snapshot>& History() const { return history_; }
    int HistoryDepth() const { return static_cast<int>(history_.size()); }
    bool CanRedo() const { return playEnabled_ && !redo_.empty(); }

    const std::string& CountText() const { return countText_; }
    bool PlayEnabled() const { return playEnabled_; }
    bool Solved() const;

  private:
    void StartWith(std::string row);
    void RepaintAll();
    bool PicksAreNeighbours() const;
    // Orders the picks, notes the pair's digits; returns the pair's left position.
    int TakePair();
    void FinishMove();
    static int Boundaries(std::string_view row);

    RandomSource random_;
    std::string row_ = "0";
    std::vector<Rgb> faces_{UndealtFace};
    int lastIndex_ = 0;
    int firstPick_ = NoPick;
    int secondPick_ = NoPick;
    int pairFirst_ = 0;
    int pairSecond_ = 0;
    std::vector<Snapshot> history_;
    std::vector<Snapshot> redo_;  // presses taken back, the latest last
    // Moves since the deal less those taken back; the counter shows it, saturated to 16 bits.
    std::size_t moves_ = 0;
    // Whether a pair moved since the last snapshot, so the next one records a move.
    bool movedSinceSnapshot_ = false;
    std::string countText_;
    bool playEnabled_ = true;
};

}  // namespace quillot
