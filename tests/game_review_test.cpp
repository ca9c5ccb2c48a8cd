// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game and the log it is read from, without the toolkit.
#include "game_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "support/session_games.h"

using namespace quillot;

namespace {

using testing_support::PlayTwoMistakes;
using testing_support::PressPair;
using testing_support::SessionOn;
constexpr const char* Row = testing_support::TwoMistakesRow;

std::vector<ActionKind> Kinds(const std::vector<GameAction>& log) {
    std::vector<ActionKind> kinds;
    for (const GameAction& action : log) kinds.push_back(action.kind);
    return kinds;
}

std::vector<bool> Line(const GameReview& review) {
    return review.line;
}

TEST(Review, FollowsTheDistancesAndFindsTheFirstMistake) {
    const auto owner = SessionOn(Row);
    GameSession& session = *owner;
    PlayTwoMistakes(session);
    const GameReview review = ReviewOf(session);

    EXPECT_EQ(review.distances, (std::vector<int>{3, 2, 4, 4, 3, 3, 4}));
    EXPECT_EQ(review.actions, session.Log());
    EXPECT_EQ(review.Steps(), 7);
    EXPECT_EQ(review.par, 3);
    EXPECT_EQ(review.firstMistake, 2);
    EXPECT_EQ(review.mistakes, 2);
    EXPECT_EQ(review.largest, 4);
    EXPECT_EQ(review.presses, 6);
    EXPECT_EQ(Line(review), std::vector<bool>(7, true));  // nothing was taken back
    std::vector<int> ideal;
    for (int step = 0; step < review.Steps(); ++step) ideal.push_back(review.IdealDistance(step));
    EXPECT_EQ(ideal, (std::vector<int>{3, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(review.RowAt(0), Row);
    EXPECT_EQ(review.RowAt(2), "0101110001");
    EXPECT_EQ(review.RowAt(7), "");
}

// The game as it was played: presses taken back keep their place, verdicts and mistakes, and
// only the line the history stands on is marked.
TEST(Review, KeepsWhatWasTakenBackInTheOrderItWasPlayed) {
    const auto owner = SessionOn(Row);
    GameSession& session = *owner;
    PlayTwoMistakes(session);
    for (int i = 0; i < 5; ++i) session.Undo();
    GameReview review = ReviewOf(session);
    EXPECT_EQ(review.distances, (std::vector<int>{3, 2, 4, 4, 3, 3, 4, 3, 3, 4, 4, 2}));
    EXPECT_EQ(review.firstMistake, 2);
    EXPECT_EQ(review.mistakes, 2);
    EXPECT_EQ(review.undos, 5);
    EXPECT_EQ(review.RowAt(11), "0111001001");
    std::vector<bool> line(12, false);
    line[0] = line[1] = true;
    EXPECT_EQ(Line(review), line);
    EXPECT_EQ(review.lineMoves, 1);

    // A redo makes press 2 again: the redo is on the line, the press it repeats is not.
    session.Redo();
    review = ReviewOf(session);
    line.push_back(true);
    EXPECT_EQ(Line(review), line);
    EXPECT_EQ(review.distances.back(), 4);
    EXPECT_EQ(review.mistakes, 2);  // a redo is no new mistake
    EXPECT_FALSE(review.Mistake(12));

    // After a restart only the start is on the line; what it took back stays listed.
    session.Restart();
    review = ReviewOf(session);
    line.assign(14, false);
    line[0] = true;
    EXPECT_EQ(Line(review), line);
    EXPECT_EQ(review.RowAt(13), Row);
    EXPECT_EQ(review.distances.back(), 3);
    EXPECT_EQ(review.restarts, 1);
    EXPECT_EQ(review.redos, 1);
    EXPECT_EQ(review.presses, 6);
}

// A hint marks the press that follows it only when that press moves the hinted pair the
// hinted way; solution steps are marked, and a redo carries the help of the press it repeats.
TEST(Review, MarksThePressesOfHintsAndSolutionSteps) {
    struct Case {
        const char* name;
        void (*play)(GameSession&);
        HelpKind help;  // of the log's last press
    };
    const Case cases[] = {
        {"the hinted pair, the hinted way",
         [](GameSession& s) {
             const Advice advice = *s.GiveHint();
             s.Press(advice.move.direction);
         },
         HelpKind::Hint},
        {"the hinted pair picked again after other clicks",
         [](GameSession& s) {
             const Advice advice = *s.GiveHint();
             s.Pick(7);
             s.Pick(advice.move.position);
             s.Pick(advice.move.position + 1);
             s.Press(advice.move.direction);
         },
         HelpKind::Hint},
        {"the hinted pair the other way",
         [](GameSession& s) {
             const Advice advice = *s.GiveHint();
             s.Press(advice.move.direction == Direction::Left ? Direction::Right : Direction::Left);
         },
         HelpKind::None},
        {"another pair",
         [](GameSession& s) {
             s.GiveHint();
             PressPair(s, 6, 7, Direction::Left);
         },
         HelpKind::None},
        {"the hinted move again after a press and its undo",
         [](GameSession& s) {
             const Advice advice = *s.GiveHint();
             PressPair(s, 6, 7, Direction::Left);
             s.Undo();
             PressPair(s, advice.move.position, advice.move.position + 1,
                       advice.move.direction);
         },
         HelpKind::None},
        {"a solution step", [](GameSession& s) { s.StepForward(); }, HelpKind::Step},
        {"a solution step taken back and made again",
         [](GameSession& s) {
             s.StepForward();
             s.StepBack();
             s.Redo();
         },
         HelpKind::Step},
    };
    for (const Case& c : cases) {
        const auto session = SessionOn(Row);
        c.play(*session);
        ASSERT_FALSE(session->Log().empty()) << c.name;
        EXPECT_EQ(session->Log().back().help, c.help) << c.name;
    }
}

TEST(Review, CountsTheHelpAndMarksEveryMovedPairAsTheGameDoes) {
    const auto owner = SessionOn("10101010101010");  // 9 moves at best
    GameSession& session = *owner;
    for (int i = 0; i < 2; ++i) session.Press(session.GiveHint()->move.direction);
    for (int i = 0; i < 7; ++i) session.StepForward();
    const GameReview review = ReviewOf(session);
    EXPECT_EQ(review.presses, 9);
    EXPECT_EQ(review.hinted, 2);
    EXPECT_EQ(review.stepped, 7);
    EXPECT_EQ(review.mistakes, 0);
    EXPECT_TRUE(review.won);
    for (int step = 1; step <= 9; ++step) {
        const GameAction& action = *review.ActionAt(step);
        const int landed = action.press.move.direction == Direction::Left ? 0 : 12;
        EXPECT_EQ(review.MarkedPair(step), landed) << step;
    }
    EXPECT_EQ(review.MarkedPair(0), std::nullopt);
    EXPECT_EQ(review.MarkedPair(10), std::nullopt);
}

TEST(Review, ASortedRowStartsAndStaysOnTheShortestPathAtZero) {
    const auto owner = SessionOn("0000011111");
    GameSession& session = *owner;
    PressPair(session, 0, 1, Direction::Left);
    const GameReview review = ReviewOf(session);
    EXPECT_EQ(review.distances, (std::vector<int>{0, 0}));
    EXPECT_EQ(review.par, 1);
    EXPECT_EQ(review.IdealDistance(0), 0);
    EXPECT_EQ(review.IdealDistance(1), 0);
}

TEST(Review, IsEmptyBeforeTheFirstDeal) {
    const GameSession session([] { return 0.0f; });
    const GameReview review = ReviewOf(session);
    EXPECT_EQ(review.Steps(), 0);
    EXPECT_EQ(review.largest, 0);
    EXPECT_EQ(review.firstMistake, std::nullopt);
    EXPECT_EQ(review.RowAt(0), "");
}

// The log holds every action since the deal with the row after it; an action that does
// nothing is not one, a new row starts it afresh, and a game put aside keeps its own.
TEST(Log, KeepsEveryActionUntilTheNextRow) {
    GameRun run([] { return 0.0f; });
    run.PrepareStartUp();
    run.Deal(MinRowSize);
    run.FinishStartUp();
    run.Load(Row);
    run.Restart();  // nothing to take back
    run.Undo();
    run.Redo();
    EXPECT_TRUE(run.Session().Log().empty());

    run.Pick(1);
    run.Pick(2);
    run.Press(Direction::Left);  // 0111001001
    run.Undo();
    run.Redo();
    run.Restart();
    run.Pick(0);
    run.Pick(5);
    run.Press(Direction::Right);  // not neighbours
    const std::vector<GameAction> log = run.Session().Log();
    using enum ActionKind;
    EXPECT_EQ(Kinds(log), (std::vector<ActionKind>{Press, Undo, Redo, Restart, Press}));
    std::vector<std::string> rows;
    for (const GameAction& action : log) rows.push_back(action.row.Digits());
    EXPECT_EQ(rows, (std::vector<std::string>{"0111001001", Row, "0111001001", Row, Row}));
    EXPECT_EQ(log[0].press, (PressRecord{true, {1, Direction::Left}, 3, 2}));
    EXPECT_EQ(log[1].press.before, 2);
    EXPECT_EQ(log[1].press.after, 3);
    EXPECT_FALSE(log[4].press.moved);

    EXPECT_EQ(run.Load("0110110001"), Start::GameAside);
    EXPECT_TRUE(run.Session().Log().empty());
    run.Pick(0);
    run.Pick(1);
    run.Press(Direction::Right);
    EXPECT_TRUE(run.TakeBackDeal());
    EXPECT_EQ(run.Session().Log(), log);
    run.Deal(MinRowSize);
    EXPECT_TRUE(run.Session().Log().empty());
}

// Every row of the game round trips through the packed form.
TEST(Log, PacksEveryRowOfTheGame) {
    for (const std::string row : {"0000000000", "1011001001", "11111111111111111111111111",
                                  "10000000000000000000000001"}) {
        const PackedRow packed(row);
        EXPECT_EQ(packed.Digits(), row);
        EXPECT_EQ(packed.Size(), static_cast<int>(row.size()));
    }
}

}  // namespace
