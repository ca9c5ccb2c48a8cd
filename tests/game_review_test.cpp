// The review of a game, read from the session without the toolkit.
#include "game_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_games.h"

using namespace quillot;

namespace {

using testing_support::PlayTwoMistakes;
using testing_support::PressPair;
using testing_support::SessionOn;
constexpr const char* Row = testing_support::TwoMistakesRow;

TEST(Review, FollowsTheDistancesAndFindsTheFirstMistake) {
    const auto owner = SessionOn(Row);
    GameSession& session = *owner;
    PlayTwoMistakes(session);
    const GameReview review = ReviewOf(session);

    EXPECT_EQ(review.distances, (std::vector<int>{3, 2, 4, 4, 3, 3, 4}));
    EXPECT_EQ(review.presses, session.Presses());
    EXPECT_EQ(review.Steps(), 7);
    EXPECT_EQ(review.par, 3);
    EXPECT_EQ(review.firstMistake, 2);
    EXPECT_EQ(review.mistakes, 2);
    EXPECT_EQ(review.largest, 4);
    std::vector<int> ideal;
    for (int step = 0; step < review.Steps(); ++step) ideal.push_back(review.IdealDistance(step));
    EXPECT_EQ(ideal, (std::vector<int>{3, 2, 1, 0, 0, 0, 0}));
}

// Presses taken back are no part of the game any more: neither their distances nor mistakes.
TEST(Review, ReadsTheHistoryUpToItsEnd) {
    const auto owner = SessionOn(Row);
    GameSession& session = *owner;
    PlayTwoMistakes(session);
    for (int i = 0; i < 5; ++i) session.Undo();
    GameReview review = ReviewOf(session);
    EXPECT_EQ(review.distances, (std::vector<int>{3, 2}));
    EXPECT_EQ(review.firstMistake, std::nullopt);
    EXPECT_EQ(review.mistakes, 0);

    session.Restart();
    review = ReviewOf(session);
    EXPECT_EQ(review.distances, (std::vector<int>{3}));
    EXPECT_TRUE(review.presses.empty());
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
}

}  // namespace
