#include "game_session.h"

#include <algorithm>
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

GameSession::GameSession(RandomSource random) : game_(std::move(random)) {}

void GameSession::Deal(int n) {
    hints_ = 0;
    distances_.clear();
    game_.ResetGame();
    game_.DealRow(n);
}

bool GameSession::Load(std::string_view row) {
    if (!game_.LoadRow(row)) return false;
    hints_ = 0;
    distances_.clear();
    return true;
}

void GameSession::Press(Direction direction) {
    // The new entry replaces any presses taken back.
    distances_.resize(std::min(distances_.size(), static_cast<std::size_t>(game_.HistoryDepth())));
    direction == Direction::Left ? game_.MovePairLeft() : game_.MovePairRight();
    game_.RecordSnapshot();
}

std::optional<Advice> GameSession::GiveHint() {
    if (!game_.PlayEnabled()) return std::nullopt;
    const std::optional<Hint> hint = FindHint(game_.Row());
    if (!hint) return std::nullopt;
    const Advice advice{hint->move.value_or(Move{0, Direction::Left}),
                        std::max(1, hint->distance)};
    game_.PickCandy(advice.move.position);
    game_.PickCandy(advice.move.position + 1);
    ++hints_;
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

std::vector<PressRecord> GameSession::Presses() const {
    const std::span<const Snapshot> entries = game_.History();
    std::vector<PressRecord> presses;
    presses.reserve(entries.size());
    for (std::size_t i = 1; i < entries.size(); ++i) {
        presses.push_back(PressRecord{.moved = entries[i].moved,
                                      .move = entries[i].move,
                                      .before = EntryDistance(i - 1),
                                      .after = EntryDistance(i)});
    }
    return presses;
}

std::optional<PressRecord> GameSession::LastPress() const {
    const std::span<const Snapshot> entries = game_.History();
    if (entries.size() < 2) return std::nullopt;
    const std::size_t last = entries.size() - 1;
    return PressRecord{.moved = entries[last].moved,
                       .move = entries[last].move,
                       .before = EntryDistance(last - 1),
                       .after = EntryDistance(last)};
}

}  // namespace quillot
