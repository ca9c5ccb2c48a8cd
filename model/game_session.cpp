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

void GameSession::Deal(int n, Difficulty difficulty) {
    if (n < MinRowSize || n > MaxRowSize) return;
    PutAside();
    if (difficulty == Difficulty::Any) {
        game_.ResetGame();
        game_.DealRow(n);
    } else {
        DealWithin(game_, n, BandOf(n, difficulty));
    }
    Started();
}

bool GameSession::Load(std::string_view row) {
    if (!IsGameRow(row)) return false;
    PutAside();
    game_.LoadRow(row);
    Started();
    return true;
}

void GameSession::PutAside() {
    if (InProgress()) replaced_.emplace(Replaced{game_, help_, std::move(distances_)});
}

void GameSession::Started() {
    help_ = {};
    distances_.clear();
    ++stats_.dealt;
}

bool GameSession::InProgress() const {
    return game_.PlayEnabled() && game_.History().size() + game_.RedoEntries().size() >= 2;
}

bool GameSession::TakeBackDeal() {
    if (!replaced_) return false;
    Replaced back = std::move(*replaced_);
    replaced_.reset();
    PutAside();
    game_ = std::move(back.game);
    help_ = back.help;
    distances_ = std::move(back.distances);
    return true;
}

void GameSession::Press(Direction direction) {
    // The new entry replaces any presses taken back.
    distances_.resize(std::min(distances_.size(), static_cast<std::size_t>(game_.HistoryDepth())));
    const bool wasInPlay = game_.PlayEnabled();
    direction == Direction::Left ? game_.MovePairLeft() : game_.MovePairRight();
    game_.RecordSnapshot();
    NoteWin(wasInPlay);
}

void GameSession::NoteWin(bool wasInPlay) {
    if (!wasInPlay || game_.PlayEnabled()) return;
    const int moves = game_.MoveCount();
    const int par = Par();
    ++stats_.solved;
    stats_.moves += moves;
    stats_.fewest += par;
    std::optional<SizeBest>& best = stats_.best[static_cast<std::size_t>(game_.Size())];
    if (!best || moves - par < best->moves - best->par) best = SizeBest{moves, par};
}

std::optional<Move> GameSession::StepForward() {
    const std::optional<Advice> advice = NextStep();
    if (!advice) return std::nullopt;
    ++help_.steps;
    ++stats_.steps;
    Press(advice->move.direction);
    return advice->move;
}

std::optional<Advice> GameSession::NextStep() {
    if (!game_.PlayEnabled()) return std::nullopt;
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
    if (advice) {
        ++help_.hints;
        ++stats_.hints;
    }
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
