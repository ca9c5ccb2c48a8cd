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
        return static_cast<float>(engine() >> 40) * 0x1p-24f;
    };
}

int DigitFromRandom(float r) {
    if (!(r >= 0.0f && r < 1.0f)) return 0;
    const float product = r * 1000.0f;  // single precision, below 1000, so exact below
    const float whole = std::floor(product);
    const float fraction = product - whole;
    auto rounded = static_cast<std::int32_t>(whole);
    if (fraction > 0.5f || (fraction == 0.5f && rounded % 2 != 0)) ++rounded;
    return rounded % 2;
}

CandyGame::CandyGame(RandomSource random) : random_(std::move(random)) {}

void CandyGame::PrepareStartUp() {
    lastIndex_ = 0;
    redo_.clear();
    row_.resize(1);
    faces_.resize(1);
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    history_.clear();
}

void CandyGame::FinishStartUp() {
    moves_ = 0;
}

void CandyGame::ResetGame() {
    if (lastIndex_ < 1) return;
    history_.clear();
    redo_.clear();
    lastIndex_ = 0;
    row_.assign(1, '0');
    faces_.resize(1);
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    moves_ = 0;
    countText_.clear();
    playEnabled_ = true;
}

void CandyGame::DealRow(int n) {
    if (n < MinRowSize || n > MaxRowSize) return;
    std::string row;
    for (int i = 0; i < n; ++i)
        row.push_back(DigitFromRandom(random_ ? random_() : 0.0f) ? '1' : '0');
    StartWith(std::move(row));
}

bool CandyGame::LoadRow(std::string_view row) {
    const bool digits =
        std::all_of(row.begin(), row.end(), [](char c) { return c == '0' || c == '1'; });
    const auto n = static_cast<int>(row.size());
    if (!digits || n < MinRowSize || n > MaxRowSize) return false;
    StartWith(std::string(row));
    return true;
}

void CandyGame::StartWith(std::string row) {
    row_ = std::move(row);
    lastIndex_ = static_cast<int>(row_.size()) - 1;
    faces_.resize(row_.size());
    RepaintAll();
    history_.assign(1, Snapshot{row_, false});
    redo_.clear();
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    moves_ = 0;
    movedSinceSnapshot_ = false;
    countText_.clear();
    playEnabled_ = true;
}

void CandyGame::RestartGame() {
    if (history_.empty()) return;
    // Every press since the deal goes to the redo stack, the earliest on top.
    std::vector<Snapshot> redo = std::move(redo_);
    for (auto press = history_.rbegin(); press + 1 != history_.rend(); ++press) {
        redo.push_back(std::move(*press));
    }
    StartWith(history_.front().row);
    redo_ = std::move(redo);
}

void CandyGame::RepaintAll() {
    for (int i = 0; i <= lastIndex_; ++i) faces_[static_cast<std::size_t>(i)] = NormalFace(i);
}

void CandyGame::PickCandy(int i) {
    if (i < 0 || i > lastIndex_) return;
    const auto face = [this](int at) -> Rgb& { return faces_[static_cast<std::size_t>(at)]; };
    face(i) = PickedFace;
    if (firstPick_ >= 0 && secondPick_ >= 0) {
        face(firstPick_) = NormalFace(firstPick_);
        firstPick_ = secondPick_;
        face(firstPick_) = PickedFace;
        secondPick_ = NoPick;
    }
    if (firstPick_ < 0) {
        firstPick_ = i;
        face(i) = PickedFace;
    }
    if (secondPick_ < 0) {
        secondPick_ = i;
        face(i) = PickedFace;
    }
}

bool CandyGame::PicksAreNeighbours() const {
    if (!playEnabled_) return false;
    const bool inRow = firstPick_ >= 0 && firstPick_ <= lastIndex_ && secondPick_ >= 0 &&
                       secondPick_ <= lastIndex_;
    return inRow && std::abs(firstPick_ - secondPick_) == 1;
}

int CandyGame::TakePair() {
    if (secondPick_ < firstPick_) std::swap(firstPick_, secondPick_);
    pairFirst_ = Digit(firstPick_) - '0';
    pairSecond_ = Digit(secondPick_) - '0';
    return firstPick_;
}

void CandyGame::MovePairLeft() {
    if (!PicksAreNeighbours()) return;
    const auto a = static_cast<std::size_t>(TakePair());
    // The candies left of the pair close up two places to the right.
    std::move_backward(row_.begin(), row_.begin() + static_cast<std::ptrdiff_t>(a),
                       row_.begin() + static_cast<std::ptrdiff_t>(a + 2));
    row_[0] = static_cast<char>('0' + pairFirst_);
    row_[1] = static_cast<char>('0' + pairSecond_);
    for (int i = 0; i <= secondPick_; ++i) faces_[static_cast<std::size_t>(i)] = NormalFace(i);
    FinishMove();
}

void CandyGame::MovePairRight() {
    if (!PicksAreNeighbours()) return;
    const int a = TakePair();
    const auto end = static_cast<std::size_t>(lastIndex_) + 1;
    // The candies right of the pair close up two places to the left.
    std::move(row_.begin() + a + 2, row_.end(), row_.begin() + a);
    row_[end - 2] = static_cast<char>('0' + pairFirst_);
    row_[end - 1] = static_cast<char>('0' + pairSecond_);
    for (int i = a; i <= lastIndex_; ++i) faces_[static_cast<std::size_t>(i)] = NormalFace(i);
    FinishMove();
}

void CandyGame::FinishMove() {
    ++moves_;
    movedSinceSnapshot_ = true;
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    CheckSorted();
}

int CandyGame::Boundaries(std::string_view row) {
    int boundaries = 0;
    for (std::size_t i = 1; i < row.size(); ++i) boundaries += row[i - 1] != row[i] ? 1 : 0;
    return boundaries;
}

bool CandyGame::Solved() const {
    return Boundaries(row_) < 2;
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
    return static_cast<std::int16_t>(std::min<std::size_t>(moves_, MaxMoveCount));
}

void CandyGame::RecordSnapshot() {
    history_.push_back(Snapshot{row_, movedSinceSnapshot_});
    redo_.clear();
    movedSinceSnapshot_ = false;
}

void CandyGame::UndoMove() {
    if (history_.size() < 2 || !playEnabled_) return;
    redo_.push_back(std::move(history_.back()));
    history_.pop_back();
    row_ = history_.back().row;
    RepaintAll();
    // Only a press that moved a pair took part in the count.
    if (redo_.back().moved && moves_ > 0) --moves_;
}

void CandyGame::RedoMove() {
    if (redo_.empty() || !playEnabled_) return;
    Snapshot press = std::move(redo_.back());
    redo_.pop_back();
    row_ = press.row;
    const bool moved = press.moved;
    history_.push_back(std::move(press));
    if (!moved) return;  // a press that moved nothing changed nothing but the history
    RepaintAll();
    ++moves_;
    firstPick_ = NoPick;
    secondPick_ = NoPick;
    CheckSorted();
}

}  // namespace quillot
