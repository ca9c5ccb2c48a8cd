// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_session.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "solver.h"

namespace quillot {

namespace {

// Wraps a game's rules with the solver's distances, the help taken and a log of actions. A press,
// a solution step and a replayed press all end in Pressed, which moves the pair, records the
// snapshot and logs the result. Three stores run beside the game's history and must stay in line
// with it: distances_ and entryHelp_ share its indices, with entry 0 the starting row, while log_
// grows with undone actions too. Distances are found on demand and kept by entry.
constexpr std::int8_t Unknown = -1;

// Gives 0 both for a sorted row and for a row the solver has no hint for, so 0 alone does not tell
// the two apart.
int DistanceOf(std::string_view row) {
    const std::optional<Hint> hint = FindHint(row);
    return hint ? hint->distance : 0;
}

}  // namespace

PackedRow::PackedRow(std::string_view row)
    : size_(static_cast<std::uint8_t>(std::min<std::size_t>(row.size(), MaxRowSize))) {
    for (int i = 0; i < size_; ++i) {
        if (row[static_cast<std::size_t>(i)] == '1') bits_ |= std::uint32_t{1} << i;
    }
}

std::string PackedRow::Digits() const {
    std::string row(static_cast<std::size_t>(size_), '0');
    for (int i = 0; i < size_; ++i) row[static_cast<std::size_t>(i)] = Digit(i);
    return row;
}

// The games put aside share the generator with the game on show, so that taking one back
// never deals a row again.
GameSession::GameSession(RandomSource random)
    : game_([source = std::make_shared<RandomSource>(std::move(random))] {
          return *source ? (*source)() : 0.0f;
      }) {}

// The size is checked before the game is touched, so a refusal leaves the old game whole. A weight
// has no effect when the difficulty is Any.
bool GameSession::Deal(int n, Difficulty difficulty, std::optional<int> weight) {
    if (n < MinRowSize || n > MaxRowSize) return false;
    if (difficulty == Difficulty::Any) {
        game_.ResetGame();
        game_.DealRow(n);
    } else if (weight) {
        DealWithin(game_, n, BandOf(n, difficulty), *weight);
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

// distances_ must be emptied, or the new row would inherit distances kept under the same indices.
// entryHelp_ starts with one None, for the starting row, which no press made.
void GameSession::Started(bool typed) {
    help_ = {};
    typed_ = typed;
    distances_.clear();
    entryHelp_.assign(1, HelpKind::None);
    log_.clear();
}

// Call it after the game has changed: the distance after and the row are read from the history's
// new end, while before has to be taken by the caller ahead of the change.
void GameSession::Logged(ActionKind kind, HelpKind help, int before) {
    const std::size_t last = game_.History().size() - 1;
    PressRecord press;
    press.before = before;
    press.after = EntryDistance(last);
    if (kind == ActionKind::Press || kind == ActionKind::Redo) {
        press.moved = game_.History()[last].moved;
        press.move = game_.History()[last].move;
    }
    log_.push_back(GameAction{kind, help, press, PackedRow(game_.Row())});
}

long long GameSession::Moves() const {
    const std::span<const Snapshot> history = game_.History();
    return history.empty() ? 0 : static_cast<long long>(history.back().moves);
}

// The starting row is one entry, so two entries mean at least one press. Counting the redo entries
// keeps a game under way when all its presses are undone.
bool GameSession::InProgress() const {
    return game_.PlayEnabled() && game_.History().size() + game_.RedoEntries().size() >= 2;
}

Outcome GameSession::Result(bool moved) const {
    if (Won()) return Outcome::Won;
    return moved ? Outcome::Moved : Outcome::MovedNothing;
}

Outcome GameSession::Press(Direction direction) {
    return Pressed(direction, HelpKind::None);
}

Outcome GameSession::Pressed(Direction direction, HelpKind help) {
    if (Won()) return Outcome::NotApplicable;
    // The new entry replaces any presses taken back.
    const auto depth = static_cast<std::size_t>(game_.HistoryDepth());
    // With five entries and two undone, depth is 3: entries 0 to 2 stay and the new press becomes
    // entry 3. The min stops the cache from growing here, since resize would fill it with 0, which
    // reads as a known distance, not Unknown.
    distances_.resize(std::min(distances_.size(), depth));
    entryHelp_.resize(depth, HelpKind::None);
    const int before = Here();
    const bool moves = game_.CanMovePair();
    // The press is credited to the hint when it moves a pair and matches the hinted move, so this
    // test must come before the hint is cleared and the pair is moved.
    if (help == HelpKind::None && moves && help_.hinted == game_.PickedMove(direction)) {
        help = HelpKind::Hint;
    }
    help_.hinted.reset();
    direction == Direction::Left ? game_.MovePairLeft() : game_.MovePairRight();
    game_.RecordSnapshot();
    entryHelp_.push_back(help);
    Logged(ActionKind::Press, help, before);
    return Result(moves);
}

Outcome GameSession::Undo() {
    if (!game_.CanUndo()) return Outcome::NotApplicable;
    const int before = Here();
    help_.hinted.reset();
    game_.UndoMove();
    Logged(ActionKind::Undo, HelpKind::None, before);
    return Outcome::Moved;
}

Outcome GameSession::Redo() {
    if (!game_.CanRedo()) return Outcome::NotApplicable;
    const int before = Here();
    help_.hinted.reset();
    game_.RedoMove();
    // Undo leaves entryHelp_ uncut, so the redone entry still finds its help at its own index.
    const auto entry = static_cast<std::size_t>(game_.HistoryDepth() - 1);
    Logged(ActionKind::Redo, entry < entryHelp_.size() ? entryHelp_[entry] : HelpKind::None,
           before);
    return Result(game_.History().back().moved);
}

void GameSession::Restart() {
    const bool takesBack = game_.HistoryDepth() > 1;
    // Here subtracts one from the history's size, so it is not called when there may be no entry.
    const int before = takesBack ? Here() : 0;
    help_.hinted.reset();
    game_.RestartGame();
    if (takesBack) Logged(ActionKind::Restart, HelpKind::None, before);
}

Outcome GameSession::StepForward() {
    const std::optional<Advice> advice = NextStep();
    if (!advice) return Outcome::NotApplicable;
    ++help_.steps;
    // NextStep has already picked the pair, so the direction is all that is left to pass.
    return Pressed(advice->move.direction, HelpKind::Step);
}

Outcome GameSession::Replay(Move move, HelpKind help) {
    if (Won()) return Outcome::NotApplicable;
    if (help == HelpKind::Hint) ++help_.hints;
    if (help == HelpKind::Step) ++help_.steps;
    game_.PickCandy(move.position);
    game_.PickCandy(move.position + 1);
    return Pressed(move.direction, help);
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
    if (!advice) return advice;
    ++help_.hints;
    help_.hinted = advice->move;
    return advice;
}

// Runs the solver the first time an entry is asked for and keeps the answer, even from const
// callers, as distances_ is mutable.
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

// i must be at least 1, as entry 0 has no entry before it to measure from.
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
