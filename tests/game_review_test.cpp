// The review of a game, read from the session without the toolkit.
#include "game_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillot;

namespace {

constexpr const char* Row = "1011001001";  // 3 moves at best

GameSession Loaded(const std::string& row) {
    GameSession session([] { return 0.0f; });
    session.PrepareStartUp();
    session.Deal(MinRowSize);
    session.FinishStartUp();
    EXPECT_TRUE(session.Load(row));
    return session;
}

void Press(GameSession& session, int a, int b, Direction direction) {
    session.Pick(a);
    session.Pick(b);
    session.Press(direction);
}

// Six presses on Row: best, mistake (+2), no pair, best, no progress, mistake (+1).
void PlayTwoMistakes(GameSession& session) {
    Press(session, 1, 2, Direction::Left);   // 0111001001, 2
    Press(session, 5, 6, Direction::Left);   // 0101110001, 4
    Press(session, 0, 5, Direction::Left);   // not neighbours
    Press(session, 3, 4, Direction::Right);  // 0101000111, 3
    Press(session, 0, 1, Direction::Left);   // the same row, 3
    Press(session, 4, 5, Direction::Right);  // 0101011100, 4
}

TEST(Review, FollowsTheDistancesAndFindsTheFirstMistake) {
    GameSession session = Loaded(Row);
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
    GameSession session = Loaded(Row);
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
    GameSession session = Loaded("0000011111");
    Press(session, 0, 1, Direction::Left);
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
