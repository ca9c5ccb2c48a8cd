// SPDX-License-Identifier: GPL-3.0-or-later
// The game session: the numbers the window shows, read from plain C++ without the toolkit.
#include "game_session.h"
#include "game_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game_review.h"
#include "solver.h"
#include "support/breadth_first.h"
#include "support/session_games.h"

using namespace quillot;

namespace {

constexpr const char* Row = "1011001001";  // 3 moves at best

GameSession Loaded(const std::string& row) {
    return std::move(*testing_support::SessionOn(row));
}

// The run, started as the window starts it, then playing the row typed in.
GameRun RunOn(const std::string& row) {
    GameRun run([] { return 0.0f; });
    run.PrepareStartUp();
    run.Deal(MinRowSize);
    run.FinishStartUp();
    if (run.Load(row) == Start::Refused) std::abort();
    return run;
}

template <typename Game>
Outcome PressPair(Game& game, int a, int b, Direction direction) {
    game.Pick(a);
    game.Pick(b);
    return game.Press(direction);
}

void Press(GameSession& session, int a, int b, Direction direction) {
    PressPair(session, a, b, direction);
}

int DistanceOf(const std::string& row) {
    return FindHint(row)->distance;
}

TEST(Session, KeepsEveryPressWithTheDistancesAroundIt) {
    GameSession session = Loaded(Row);
    Press(session, 4, 5, Direction::Right);  // 1011100100
    Press(session, 2, 5, Direction::Left);   // not neighbours: nothing moves
    Press(session, 0, 1, Direction::Left);   // moves, yet leaves the row as it was

    const int start = DistanceOf(Row);
    const int after = DistanceOf("1011100100");
    const std::vector<PressRecord> expected{
        {.moved = true, .move = {4, Direction::Right}, .before = start, .after = after},
        {.moved = false, .move = {}, .before = after, .after = after},
        {.moved = true, .move = {0, Direction::Left}, .before = after, .after = after},
    };
    EXPECT_EQ(session.Presses(), expected);
    EXPECT_EQ(session.Distance(), after);
    EXPECT_EQ(session.Par(), start);

    session.Undo();
    session.Undo();
    EXPECT_EQ(session.Presses(), std::vector<PressRecord>(expected.begin(), expected.begin() + 1));
    session.Restart();
    EXPECT_TRUE(session.Presses().empty());
    session.Redo();
    EXPECT_EQ(session.Presses(), std::vector<PressRecord>(expected.begin(), expected.begin() + 1));
}

// A press after an undo replaces the presses taken back, and their distances with them.
TEST(Session, APressAfterAnUndoForgetsTheDistancesItReplaces) {
    GameSession session = Loaded(Row);
    Press(session, 4, 5, Direction::Right);
    ASSERT_EQ(session.Presses().size(), 1u);  // the distances are known now
    session.Undo();
    Press(session, 5, 6, Direction::Left);  // 0110110001

    const std::vector<PressRecord> presses = session.Presses();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].move, (Move{5, Direction::Left}));
    EXPECT_EQ(presses[0].after, DistanceOf("0110110001"));
    EXPECT_FALSE(session.Game().CanRedo());
}

TEST(Session, ParIsTheStartingRowsDistanceAndOneForASortedRow) {
    EXPECT_EQ(Loaded(Row).Par(), 3);
    EXPECT_EQ(Loaded("00000000001111111111").Par(), 1);
    EXPECT_EQ(Loaded("10101010101010101010101010").Par(), 18);
    // The starting row, not the row on show.
    GameSession session = Loaded(Row);
    Press(session, 4, 5, Direction::Right);
    EXPECT_EQ(session.Par(), 3);
}

TEST(Session, HintsPickAShortestPairAndAreCountedUntilTheNextRow) {
    GameSession session = Loaded(Row);
    const std::optional<Advice> advice = session.GiveHint();
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->remaining, 3);
    EXPECT_EQ(session.Game().FirstPick(), advice->move.position);
    EXPECT_EQ(session.Game().SecondPick(), advice->move.position + 1);
    session.Press(advice->move.direction);
    EXPECT_EQ(session.Distance(), 2);

    session.GiveHint();
    EXPECT_EQ(session.HintsUsed(), 2);
    session.Restart();
    EXPECT_EQ(session.HintsUsed(), 2);  // a restart keeps what was seen
    session.Deal(12);
    EXPECT_EQ(session.HintsUsed(), 0);
    session.GiveHint();
    ASSERT_TRUE(session.Load(Row));
    EXPECT_EQ(session.HintsUsed(), 0);
}

TEST(Session, AHintOnASortedRowEndsTheGameAndNoneIsGivenWhileLocked) {
    GameSession session = Loaded("00000111111111111111");
    const std::optional<Advice> advice = session.GiveHint();
    ASSERT_TRUE(advice);
    EXPECT_EQ(*advice, (Advice{{0, Direction::Left}, 1}));
    session.Press(advice->move.direction);
    EXPECT_TRUE(session.Won());
    EXPECT_FALSE(session.GiveHint());
    EXPECT_EQ(session.HintsUsed(), 1);
}

// The solution, step by step, solves every row in exactly its distance; steps back undo it.
TEST(Solution, StepsSolveInTheDistanceAndStepsBackRestoreTheRow) {
    for (const std::string row : {"1011001001", "0000011111", "01101100110010",
                                  "10101010101010101010101010", "01010101010101010101010101",
                                  "11111111111111111111111110"}) {
        GameSession session = Loaded(row);
        const int distance = DistanceOf(row);
        int steps = 0;
        while (session.StepForward() != Outcome::NotApplicable) {
            ++steps;
            ASSERT_LE(steps, 26) << row;
            if (!session.Won()) {
                EXPECT_EQ(session.Distance(), distance - steps) << row;
            }
        }
        EXPECT_EQ(steps, std::max(1, distance)) << row;  // a sorted row still takes one press
        EXPECT_TRUE(session.Won()) << row;
        EXPECT_EQ(session.StepsShown(), steps) << row;
        EXPECT_EQ(session.Game().MoveCount(), steps) << row;
    }
    GameSession session = Loaded(Row);
    session.StepForward();
    session.StepForward();
    session.StepBack();
    session.StepBack();
    EXPECT_EQ(session.Game().Row(), Row);
    EXPECT_EQ(session.Game().MoveCount(), 0);
    EXPECT_EQ(session.StepsShown(), 2);  // what was shown stays counted
}

// A deal that replaces a game in progress can be taken back, with its history and help.
TEST(TakeBack, BringsBackTheReplacedGameAsItWas) {
    GameRun run = RunOn(Row);
    PressPair(run, 4, 5, Direction::Right);
    run.GiveHint();
    run.Pick(7);
    const CandyGame before = run.Game();

    EXPECT_EQ(run.Load("0110110001"), Start::GameAside);
    EXPECT_TRUE(run.CanTakeBackDeal());
    EXPECT_EQ(run.Session().HintsUsed(), 0);
    EXPECT_TRUE(run.TakeBackDeal());
    EXPECT_EQ(run.Game().Row(), before.Row());
    EXPECT_EQ(run.Game().History().size(), before.History().size());
    EXPECT_EQ(run.Game().FirstPick(), before.FirstPick());
    EXPECT_EQ(run.Game().SecondPick(), before.SecondPick());
    EXPECT_EQ(run.Game().MoveCount(), 1);
    EXPECT_EQ(run.Session().HintsUsed(), 1);
    EXPECT_EQ(run.Session().Par(), 3);
    run.Undo();
    EXPECT_EQ(run.Game().Row(), Row);
    EXPECT_FALSE(run.CanTakeBackDeal());  // the row it replaced had no press to keep
}

TEST(TakeBack, OnlyAGameInProgressIsPutAside) {
    GameRun run = RunOn(Row);
    run.Pick(4);
    EXPECT_EQ(run.Deal(12), Start::Fresh);  // no press made
    EXPECT_FALSE(run.CanTakeBackDeal());

    GameRun solved = RunOn("1100000111");
    EXPECT_EQ(PressPair(solved, 0, 1, Direction::Right), Outcome::Won);
    EXPECT_EQ(solved.Deal(12), Start::Fresh);  // a won game is over
    EXPECT_FALSE(solved.CanTakeBackDeal());
    EXPECT_FALSE(solved.TakeBackDeal());
    EXPECT_EQ(solved.Load("0123"), Start::Refused);
    EXPECT_EQ(solved.Deal(27), Start::Refused);
    EXPECT_EQ(solved.Stats().dealt, 3);
}

// Two games in progress swap places, so neither is lost.
TEST(TakeBack, AGameInProgressTakenBackOverAnotherSwapsThem) {
    GameRun run = RunOn(Row);
    PressPair(run, 4, 5, Direction::Right);
    ASSERT_EQ(run.Load("0110110001"), Start::GameAside);
    PressPair(run, 0, 1, Direction::Right);
    const std::string second = run.Game().Row();
    ASSERT_TRUE(run.TakeBackDeal());
    EXPECT_EQ(run.Game().Row(), "1011100100");
    ASSERT_TRUE(run.TakeBackDeal());
    EXPECT_EQ(run.Game().Row(), second);
}

TEST(Statistics, CountRowsWinsMovesHelpAndTheBestPerSize) {
    GameRun run = RunOn("1100000111");    // the start-up deal and this row
    PressPair(run, 0, 1, Direction::Left);  // no progress
    PressPair(run, 0, 1, Direction::Right);  // wins in 2, par 1
    ASSERT_EQ(run.Load("1100000111"), Start::Fresh);
    run.GiveHint();
    EXPECT_EQ(run.Press(Direction::Right), Outcome::Won);  // wins in 1
    ASSERT_EQ(run.Load(Row), Start::Fresh);
    run.StepForward();
    ASSERT_EQ(run.Load("00000000000001111111111111"), Start::GameAside);
    run.Pick(0);
    run.Pick(1);
    ASSERT_EQ(run.StepForward(), Outcome::Won);  // won by the solution: no best result

    const Statistics& stats = run.Stats();
    EXPECT_EQ(stats.dealt, 5);
    EXPECT_EQ(stats.solved, 3);
    EXPECT_EQ(stats.solvedWithSteps, 1);
    EXPECT_EQ(stats.moves, 4);
    EXPECT_EQ(stats.fewest, 3);
    EXPECT_EQ(stats.hints, 1);
    EXPECT_EQ(stats.steps, 2);  // help counts when given, won or not
    EXPECT_EQ(stats.best[10], (SizeBest{1, 1}));
    EXPECT_FALSE(stats.best[26]);
    EXPECT_FALSE(stats.best[12]);
}

// What each action says it did.
TEST(Outcomes, NameWhatAPressUndoAndRedoDid) {
    GameSession session = Loaded(Row);
    EXPECT_EQ(session.Undo(), Outcome::NotApplicable);
    EXPECT_EQ(session.Redo(), Outcome::NotApplicable);
    session.Pick(2);
    session.Pick(5);
    EXPECT_EQ(session.Press(Direction::Left), Outcome::MovedNothing);
    EXPECT_EQ(session.Undo(), Outcome::Moved);
    EXPECT_EQ(session.Redo(), Outcome::MovedNothing);
    session.Pick(4);
    session.Pick(5);
    EXPECT_EQ(session.Press(Direction::Right), Outcome::Moved);
    GameSession won = Loaded("1100000111");
    won.Pick(0);
    won.Pick(1);
    EXPECT_EQ(won.Press(Direction::Right), Outcome::Won);
    EXPECT_TRUE(won.Won());
    EXPECT_EQ(won.Press(Direction::Right), Outcome::NotApplicable);
    EXPECT_EQ(won.Game().HistoryDepth(), 2);  // locked play records no press
    // A restart and a redo reach the win again.
    won.Restart();
    EXPECT_EQ(won.Redo(), Outcome::Won);
}

// The moves a game counts: the counter's rule without its bound, for the result and the status
// bar, and the same number as the review's moves on the line.
struct MovesCase {
    std::vector<std::string> actions;  // "4 5 R" (picks and arrow), "undo", "redo", "restart"
    long long moves;
};

void Act(GameSession& session, const std::string& action) {
    if (action == "undo") {
        session.Undo();
    } else if (action == "redo") {
        session.Redo();
    } else if (action == "restart") {
        session.Restart();
    } else {
        Press(session, action[0] - '0', action[2] - '0',
              action[4] == 'L' ? Direction::Left : Direction::Right);
    }
}

TEST(Moves, CountThePairsSentOnTheLineAsTheCounterDoes) {
    const std::vector<MovesCase> cases{
        {{}, 0},
        {{"4 5 R"}, 1},
        {{"2 5 L"}, 0},  // picks that are no pair: a press, but no move
        {{"0 1 L"}, 1},  // a pair sent to the end it stands at still counts
        {{"4 5 R", "0 1 L", "undo"}, 1},
        {{"4 5 R", "undo", "redo"}, 1},
        {{"4 5 R", "2 5 L", "undo", "redo"}, 1},
        {{"4 5 R", "0 1 L", "restart"}, 0},
        {{"4 5 R", "0 1 L", "restart", "redo"}, 1},
        {{"4 5 R", "undo", "0 1 L", "0 1 R"}, 2},
    };
    for (const MovesCase& c : cases) {
        GameSession session = Loaded(Row);
        std::string played;
        for (const std::string& action : c.actions) {
            Act(session, action);
            played += action + "; ";
        }
        EXPECT_EQ(session.Moves(), c.moves) << played;
        EXPECT_EQ(session.Game().MoveCount(), c.moves) << played;
        EXPECT_EQ(ReviewOf(session).lineMoves, c.moves) << played;
    }
}

// The counter stops at its top; the moves go on, and the review counts the same presses.
TEST(Moves, GoOnPastTheCountersTop) {
    // Its first pair sent left keeps the row; sent right, it sorts the row.
    GameSession session = Loaded("11" + std::string(12, '0') + std::string(12, '1'));
    constexpr int Kept = 33205;
    for (int i = 0; i < Kept; ++i) Press(session, 0, 1, Direction::Left);
    EXPECT_EQ(session.Game().MoveCount(), MaxMoveCount);
    EXPECT_EQ(session.Moves(), Kept);
    Press(session, 0, 1, Direction::Right);
    ASSERT_TRUE(session.Won());
    EXPECT_EQ(session.Game().CountText(), "32767");
    EXPECT_EQ(session.Moves(), Kept + 1);
    const GameReview review = ReviewOf(session);
    EXPECT_EQ(review.presses, Kept + 1);
    EXPECT_EQ(review.lineMoves, Kept + 1);
}

// The bands follow the distribution: easy, medium and hard in order, none empty, and the
// repeats enough that a miss of every one is rarer than one in a billion.
TEST(Difficulty, BandsAreOrderedAndTheirRepeatsBounded) {
    for (int n = MinRowSize; n <= MaxRowSize; ++n) {
        const Band easy = BandOf(n, Difficulty::Easy);
        const Band medium = BandOf(n, Difficulty::Medium);
        const Band hard = BandOf(n, Difficulty::Hard);
        EXPECT_EQ(easy.lowest, 1) << n;
        EXPECT_EQ(medium.lowest, easy.highest + 1) << n;
        EXPECT_GT(hard.lowest, medium.highest) << n;
        EXPECT_EQ(hard.highest, static_cast<int>(DistanceCounts(n).size()) - 1) << n;
        for (const Band& band : {easy, medium, hard}) {
            EXPECT_GT(band.share, 0.0) << n;
            EXPECT_LT(std::pow(1.0 - band.share, band.repeats), MissChance) << n;
        }
    }
    // Ten candies, from the breadth-first counts: 25% of rows lie at distance 2 or less, 75% at
    // 3 or less, 90% at 4 or less.
    std::vector<std::uint64_t> counts(7);
    for (const int d : testing_support::BreadthFirstDistances(10)) ++counts[static_cast<std::size_t>(d)];
    EXPECT_EQ(BandOf(counts, Difficulty::Easy).highest, BandOf(10, Difficulty::Easy).highest);
    EXPECT_EQ(BandOf(counts, Difficulty::Hard).lowest, BandOf(10, Difficulty::Hard).lowest);
}

// Each difficulty deals only rows of its band, through the game's own dealing rule.
TEST(Difficulty, DealsOnlyRowsOfTheBand) {
    std::mt19937 engine(12);
    GameSession session([&engine] {
        return static_cast<float>(engine() >> 8) * 0x1p-24f;
    });
    for (int n = MinRowSize; n <= MaxRowSize; ++n) {
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            const Band band = BandOf(n, difficulty);
            for (int i = 0; i < 20; ++i) {
                session.Deal(n, difficulty);
                ASSERT_EQ(session.Game().Size(), n);
                ASSERT_EQ(session.Game().HistoryDepth(), 1);
                ASSERT_TRUE(band.Holds(session.Distance())) << session.Game().Row();
            }
        }
    }
}

// A deal by difficulty may draw the weight first: the counts by weight add up to the counts of
// the size, the weights without rows in the band are never drawn, and the rows dealt keep the
// weight drawn and lie in the band.
TEST(Difficulty, WeightsDrawnFirstKeepTheBand) {
    for (int n = MinRowSize; n <= MaxRowSize; ++n) {
        std::vector<std::uint64_t> sum(DistanceCounts(n).size(), 0);
        for (int k = 0; 2 * k <= n; ++k) {
            const std::span<const std::uint32_t> counts = DistanceCounts(n, k);
            ASSERT_LE(counts.size(), sum.size()) << n << " " << k;
            for (std::size_t d = 0; d < counts.size(); ++d) sum[d] += counts[d];
        }
        EXPECT_TRUE(std::ranges::equal(sum, DistanceCounts(n))) << n;
    }
    // 26 candies: no row with fewer than 7 of either digit is 10 moves from sorted, and the
    // alternating rows have 13.
    const Band hard = BandOf(26, Difficulty::Hard);
    ASSERT_EQ(hard.lowest, 10);
    EXPECT_EQ(WeightWithin(26, hard, 0.0f), 7);
    EXPECT_EQ(WeightWithin(26, hard, 0.99999f), 13);
    std::mt19937 engine(7);
    GameSession session([&engine] { return static_cast<float>(engine() >> 8) * 0x1p-24f; });
    for (const int n : {10, 17, 26}) {
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            const Band band = BandOf(n, difficulty);
            for (const float random : {0.0f, 0.3f, 0.7f, 0.99f}) {
                const int k = WeightWithin(n, band, random);
                session.Deal(n, difficulty, k);
                const std::string& row = session.Game().Row();
                const auto ones = static_cast<int>(std::ranges::count(row, '1'));
                EXPECT_TRUE(ones == k || ones == n - k) << row << " " << k;
                EXPECT_TRUE(band.Holds(session.Distance())) << row;
            }
        }
    }
}

struct VerdictCase {
    const char* row;
    Move move;
    Verdict verdict;
    int cost = 0;
};

// A few presses named by what they show, on a row 3 moves from sorted.
TEST(Verdicts, NameHowAPressChangedTheDistance) {
    const VerdictCase cases[] = {
        {.row = Row, .move = {1, Direction::Left}, .verdict = Verdict::Best},
        {.row = Row, .move = {0, Direction::Left}, .verdict = Verdict::NoProgress},
        {.row = "1100000111", .move = {0, Direction::Right}, .verdict = Verdict::Best},
        {.row = "0000000111", .move = {2, Direction::Right}, .verdict = Verdict::Mistake, .cost = 1},
    };
    for (const VerdictCase& c : cases) {
        GameSession session = Loaded(c.row);
        Press(session, c.move.position, c.move.position + 1, c.move.direction);
        ASSERT_TRUE(session.LastPress()) << c.row;
        EXPECT_EQ(session.LastPress()->Judged(), c.verdict) << c.row << " " << c.move.position;
        EXPECT_EQ(session.LastPress()->Cost(), c.cost) << c.row << " " << c.move.position;
    }
    GameSession session = Loaded(Row);
    Press(session, 2, 5, Direction::Left);
    EXPECT_EQ(session.LastPress()->Judged(), Verdict::None);
}

// Every press on every row of ten candies is judged as the breadth-first distances say.
TEST(Verdicts, AgreeWithBreadthFirstSearchOnEveryRowOfTen) {
    using namespace testing_support;
    const std::vector<int> distance = BreadthFirstDistances(MinRowSize);
    GameSession session = Loaded(Row);
    for (std::uint32_t code = 0; code < distance.size(); ++code) {
        const std::string row = RowOf(code, MinRowSize);
        for (const Move move : AllMoves(MinRowSize)) {
            ASSERT_TRUE(session.Load(row));
            Press(session, move.position, move.position + 1, move.direction);
            const int before = distance[code];
            const int after = distance[CodeOf(session.Game().Row())];
            const Verdict expected = after < before    ? Verdict::Best
                                     : after == before ? Verdict::NoProgress
                                                       : Verdict::Mistake;
            const PressRecord press = *session.LastPress();
            ASSERT_EQ(press.before, before) << row;
            ASSERT_EQ(press.after, after) << row << " " << move.position;
            ASSERT_EQ(press.Judged(), expected) << row << " " << move.position;
            ASSERT_EQ(press.Cost(), std::max(0, after - before)) << row << " " << move.position;
        }
    }
}

}  // namespace
