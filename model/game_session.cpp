#include "game_session.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "solver.h"

namespace quillot {

namespace {

constexpr std::int8_t Unknown = -1;

int DistanceOf(std::string_view row) {
    const std::optional<Hint> hint = FindHint(row);
    return hint ? hint->distance : 0;
}

}  // namespace

// The games put aside share the generator with the game on show, so that taking one back
// never deals a row again.
GameSession::GameSession(RandomSource random)
    : game_([source = std::make_shared<RandomSource>(std::move(random))] {
          return *source ? (*source)() : 0.0f;
      }) {}

bool GameSession::Deal(int n, Difficulty difficulty) {
    if (n < MinRowSize || n > MaxRowSize) return false;
    if (difficulty == Difficulty::Any) {
        game_.ResetGame();
        game_.DealRow(n);
    } else {
        DealWithin(game_, n, BandOf(n, difficulty));
    }
    Started(false);
    return true;
}

bool GameSession::Load(std::string_view row) {
    if (!IsGameRow(row)) return false;
    game_.LoadRow(row);
    Started(true);
    return true;
}

void GameSession::Started(bool typed) {
    help_ = {};
    typed_ = typed;
    distances_.clear();
}

bool GameSession::InProgress() const {
    return game_.PlayEnabled() && game_.History().size() + game_.RedoEntries().size() >= 2;
}

Outcome GameSession::Result(bool moved) const {
    if (Won()) return Outcome::Won;
    return moved ? Outcome::Moved : Outcome::MovedNothing;
}

Outcome GameSession::Press(Direction direction) {
    if (Won()) return Outcome::NotApplicable;
    // The new entry replaces any presses taken back.
    distances_.resize(std::min(distances_.size(), static_cast<std::size_t>(game_.HistoryDepth())));
    const bool moves = game_.CanMovePair();
    direction == Direction::Left ? game_.MovePairLeft() : game_.MovePairRight();
    game_.RecordSnapshot();
    return Result(moves);
}

Outcome GameSession::Undo() {
    if (!game_.CanUndo()) return Outcome::NotApplicable;
    game_.UndoMove();
    return Outcome::Moved;
}

Outcome GameSession::Redo() {
    if (!game_.CanRedo()) return Outcome::NotApplicable;
    game_.RedoMove();
    return Result(game_.History().back().moved);
}

Outcome GameSession::StepForward() {
    const std::optional<Advice> advice = NextStep();
    if (!advice) return Outcome::NotApplicable;
    ++help_.steps;
    return Press(advice->move.direction);
}

std::optional<Advice> GameSession::NextStep() {
    if (Won()) return std::nullopt;
    const std::optional<Hint> hint = FindHint(game_.Row());
    if (!hint) return std::nullopt;
    // A row that is sorted already still needs a press to be solved: the leftmost pair sent
    // to the left leaves it as it is.
    const Advice advice{hint->move.value_or(Move{0, Direction::Left}),
                        std::max(1, hint->distance)};
    game_.PickCandy(advice.move.position);
    game_.PickCandy(advice.move.position + 1);
    return advice;
}

std::optional<Advice> GameSession::GiveHint() {
    const std::optional<Advice> advice = NextStep();
    if (advice) ++help_.hints;
    return advice;
}

int GameSession::EntryDistance(std::size_t i) const {
    if (distances_.size() <= i) distances_.resize(i + 1, Unknown);
    if (distances_[i] == Unknown) {
        distances_[i] = static_cast<std::int8_t>(DistanceOf(game_.History()[i].row));
    }
    return distances_[i];
}

int GameSession::Par() const {
    if (game_.HistoryDepth() == 0) return 0;
    return std::max(1, EntryDistance(0));
}

int GameSession::Distance() const {
    return DistanceOf(game_.Row());
}

PressRecord GameSession::PressAt(std::size_t i) const {
    const Snapshot& entry = game_.History()[i];
    return PressRecord{.moved = entry.moved,
                       .move = entry.move,
                       .before = EntryDistance(i - 1),
                       .after = EntryDistance(i)};
}

std::vector<PressRecord> GameSession::Presses() const {
    const std::size_t entries = game_.History().size();
    std::vector<PressRecord> presses;
    presses.reserve(entries);
    for (std::size_t i = 1; i < entries; ++i) presses.push_back(PressAt(i));
    return presses;
}

std::optional<PressRecord> GameSession::LastPress() const {
    const std::size_t entries = game_.History().size();
    if (entries < 2) return std::nullopt;
    return PressAt(entries - 1);
}

}  // namespace quillot
