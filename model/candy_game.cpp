// SPDX-License-Identifier: GPL-3.0-or-later
#include "candy_game.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace quillot {

RandomSource SeededRandom(std::uint64_t seed) {
    // 24 random bits scaled by 2^-24 give every float step of [0, 1) and never 1.0, which
    // std::uniform_real_distribution<float> can return after rounding.
    return [engine = std::mt19937_64(seed)]() mutable {
        // Shifting by 40 keeps the top 24 of 64 bits, which a float holds exactly, so nothing
        // rounds up.
        return static_cast<float>(engine() >> 40) * 0x1p-24f;
    };
}

int DigitFromRandom(float r) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0. For the
    // rest, 0.001f scales to 1 and gives 1, 0.5f scales to 500 and gives 0.
    if (!(r >= 0.0f && r < 1.0f)) return 0;
    // Single precision throughout; the default rounding mode breaks ties to even.
    return static_cast<int>(std::lrint(r * 1000.0f) % 2);
}

CandyGame::CandyGame(RandomSource random) : random_(std::move(random)) {}

// Leaves a one-candy row without history; moves still pending are cleared separately, by
// FinishStartUp.
void CandyGame::PrepareStartUp() {
    lastIndex_ = 0;
    row_.resize(1);
    faces_.resize(1);
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    entries_.clear();
    depth_ = 0;
}

void CandyGame::FinishStartUp() {
    pendingMoves_ = 0;
}

// With depth_ at 0 afterwards, RestartGame does nothing until a row is dealt or loaded.
void CandyGame::ResetGame() {
    if (lastIndex_ < 1) return;
    entries_.clear();
    depth_ = 0;
    lastIndex_ = 0;
    row_.assign(1, '0');
    faces_.resize(1);
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    pendingMoves_ = 0;
    countText_.clear();
    playEnabled_ = true;
}

void CandyGame::DealRow(int n) {
    if (n < MinRowSize || n > MaxRowSize) return;
    std::string row;
    // One draw per candy from left to right, so a seeded source repeats its rows; without a source
    // every candy is '0'.
    for (int i = 0; i < n; ++i)
        row.push_back(DigitFromRandom(random_ ? random_() : 0.0f) ? '1' : '0');
    StartNew(std::move(row));
}

bool IsGameRow(std::string_view row) {
    const bool digits =
        std::all_of(row.begin(), row.end(), [](char c) { return c == '0' || c == '1'; });
    // all_of holds for an empty row, so it is the length test that rejects it.
    return digits && row.size() >= MinRowSize && row.size() <= MaxRowSize;
}

bool CandyGame::LoadRow(std::string_view row) {
    if (!IsGameRow(row)) return false;
    StartNew(std::string(row));
    return true;
}

// Entry 0 of the history is the deal itself, with no move. depth_ counts the entries in effect;
// those beyond it are presses taken back.
void CandyGame::StartNew(std::string row) {
    StartWith(std::move(row));
    entries_.assign(1, Snapshot{row_, false, Move{}, 0});
    depth_ = 1;
}

// Leaves the history alone, which lets RestartGame keep its presses. lastIndex_ and the size of
// faces_ must be set before RepaintAll, which loops over them.
void CandyGame::StartWith(std::string row) {
    row_ = std::move(row);
    lastIndex_ = static_cast<int>(row_.size()) - 1;
    faces_.resize(row_.size());
    RepaintAll();
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    pendingMoves_ = 0;
    countText_.clear();
    playEnabled_ = true;
}

void CandyGame::RestartGame() {
    if (depth_ == 0) return;
    // Every press since the deal stays, to be redone from the earliest.
    StartWith(entries_.front().row);
    depth_ = 1;
}

void CandyGame::RepaintAll() {
    for (int i = 0; i <= lastIndex_; ++i) faces_[static_cast<std::size_t>(i)] = NormalFace(i);
}

// The first pick fills both slots, and later picks slide along: picking 4, 5, 6 gives (4,4),
// (4,5), (5,6).
void CandyGame::PickCandy(int i) {
    if (i < 0 || i > lastIndex_) return;
    const auto face = [this](int at) -> Rgb& { return faces_[static_cast<std::size_t>(at)]; };
    face(i) = PickedFace;
    if (firstPick_ >= 0 && secondPick_ >= 0) {
        face(firstPick_) = NormalFace(firstPick_);
        firstPick_ = secondPick_;
        // Both slots may name the same candy, whose face was reset just above.
        face(firstPick_) = PickedFace;
        secondPick_ = NoPick;
    }
    if (firstPick_ < 0) {
        firstPick_ = i;
        face(i) = PickedFace;
    }
    if (secondPick_ < 0) {
        secondPick_ = i;
        // Needed again when i was the older pick: after 4, 5, picking 4 resets its face above.
        face(i) = PickedFace;
    }
}

bool CandyGame::CanMovePair() const {
    if (!playEnabled_) return false;
    const bool inRow = firstPick_ >= 0 && firstPick_ <= lastIndex_ && secondPick_ >= 0 &&
                       secondPick_ <= lastIndex_;
    // A difference of 0 is a single picked candy; either order of picking will do.
    return inRow && std::abs(firstPick_ - secondPick_) == 1;
}

Move CandyGame::PickedMove(Direction direction) const {
    return Move{std::min(firstPick_, secondPick_), direction};
}

void CandyGame::MovePair(Direction direction) {
    if (secondPick_ < firstPick_) std::swap(firstPick_, secondPick_);
    const Move move{firstPick_, direction};
    // Qualified, because the member of the same name hides the free function that changes the row.
    quillot::MovePair(row_, move);
    // Repaint the stretch the move could change: from that end to the far side of the pair.
    const int from = direction == Direction::Left ? 0 : firstPick_;
    const int to = direction == Direction::Left ? secondPick_ : lastIndex_;
    for (int i = from; i <= to; ++i) faces_[static_cast<std::size_t>(i)] = NormalFace(i);
    pendingMove_ = move;
    FinishMove();
}

void CandyGame::MovePairLeft() {
    if (CanMovePair()) MovePair(Direction::Left);
}

void CandyGame::MovePairRight() {
    if (CanMovePair()) MovePair(Direction::Right);
}

void CandyGame::FinishMove() {
    // Counted before CheckSorted, whose text must include the winning move.
    ++pendingMoves_;
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    CheckSorted();
}

bool CandyGame::Solved() const {
    return IsSortedRow(row_);
}

void CandyGame::CheckSorted() {
    if (!Solved()) {
        countText_.clear();
        return;
    }
    countText_ = std::to_string(MoveCount());
    playEnabled_ = false;
}

std::int16_t CandyGame::MoveCount() const {
    // The minimum is taken before narrowing to 16 bits, so a very long game stays at the cap.
    return static_cast<std::int16_t>(
        std::min<std::size_t>(MovesInHistory() + pendingMoves_, MaxMoveCount));
}

void CandyGame::RecordSnapshot() {
    // A new press cuts off the presses taken back.
    entries_.resize(static_cast<std::size_t>(depth_));
    // A press that moved nothing is recorded too, with the move total unchanged.
    entries_.push_back(Snapshot{.row = row_,
                                .moved = pendingMoves_ > 0,
                                .move = pendingMoves_ > 0 ? pendingMove_ : Move{},
                                .moves = MovesInHistory() + pendingMoves_});
    ++depth_;
    // The move now counts through the history; left pending, it would be counted twice.
    pendingMoves_ = 0;
}

void CandyGame::UndoMove() {
    if (!CanUndo()) return;
    pendingMoves_ = 0;
    // The entry itself stays in entries_, where RedoMove finds it.
    --depth_;
    row_ = entries_[Last()].row;
    RepaintAll();
}

void CandyGame::RedoMove() {
    if (!CanRedo()) return;
    pendingMoves_ = 0;
    ++depth_;
    const Snapshot& press = entries_[Last()];
    row_ = press.row;
    if (!press.moved) return;  // a press that moved nothing changed nothing but the history
    RepaintAll();
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    // Redoing the winning press shows the count and stops play again.
    CheckSorted();
}

}  // namespace quillot
