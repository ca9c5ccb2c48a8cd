// SPDX-License-Identifier: GPL-3.0-or-later
#include "candy_game.h"
#include "support/dealer.h"
#include "support/game_invariants.h"
#include "support/seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace quillot;
using testing_support::Dealer;

namespace {

// A random source that deals the given digits in order, then starts over.
RandomSource Deals(std::string digits) {
    // The Dealer is a temporary, so the source it returns has to carry its digits itself. Because
    // it starts over at the end, a second deal of the same size gives the same row again, which
    // the test of a new deal after a win relies on.
    return Dealer(std::move(digits), Dealer::PastTheEnd::StartOver).Source();
}

// A game as the window starts it, with the given row dealt.
CandyGame Dealt(const std::string& row) {
    // The order is that of a start: PrepareStartUp leaves one undealt candy, ResetGame changes
    // nothing while no row is dealt, and DealRow then draws the digits. The size is taken from the
    // text, so the row needs a length that DealRow accepts; with 9 digits nothing would be dealt.
    CandyGame game(Deals(row));
    game.PrepareStartUp();
    game.ResetGame();
    game.DealRow(static_cast<int>(row.size()));
    game.FinishStartUp();
    return game;
}

// Faces as letters, one per candy: d dark, l light, P picked, u undealt.
std::string FacesText(const CandyGame& game) {
    std::string text;
    for (const Rgb face : game.Faces()) {
        // A colour outside the four becomes '?', which no expected text contains, so an unknown
        // face fails the comparison instead of passing for another.
        text += face == DarkFace      ? 'd'
                : face == LightFace   ? 'l'
                : face == PickedFace  ? 'P'
                : face == UndealtFace ? 'u'
                                      : '?';
    }
    return text;
}

// The faces every candy has when nothing is picked.
std::string NormalFacesText(const std::string& row) {
    // For 1011001001 this gives ldllddlddl. It never yields 'P' or 'u', so a match also proves
    // that no candy still looks picked or undealt.
    std::string text;
    for (const char d : row) text += d == '0' ? 'd' : 'l';
    return text;
}

// The order of the positions matters: the game keeps the last two clicks, the older one as the
// first pick.
void Click(CandyGame& game, std::initializer_list<int> positions) {
    for (const int i : positions) game.PickCandy(i);
}

// A full press is the move and then the snapshot, so the newest history entry is the row after the
// move. The snapshot is taken even when the move did nothing, which gives each press its own undo
// step.
void PressLeft(CandyGame& game) {
    game.MovePairLeft();
    game.RecordSnapshot();
}

void PressRight(CandyGame& game) {
    game.MovePairRight();
    game.RecordSnapshot();
}

// The state that a deal, a loaded row, a restart and a full undo must all end in. A failed check
// here returns only from this helper, so the calling test goes on.
void ExpectFresh(const CandyGame& game, const std::string& row) {
    EXPECT_EQ(game.Row(), row);
    EXPECT_EQ(game.LastIndex(), static_cast<int>(row.size()) - 1);
    EXPECT_EQ(FacesText(game), NormalFacesText(row));
    // Must stop the helper on failure, because the next line reads the first history entry and an
    // empty history has none.
    ASSERT_EQ(game.HistoryDepth(), 1);
    EXPECT_EQ(game.History()[0].row, row);
    EXPECT_EQ(game.FirstPick(), NoPick);
    EXPECT_EQ(game.SecondPick(), NoPick);
    EXPECT_EQ(game.MoveCount(), 0);
    EXPECT_EQ(game.CountText(), "");
    EXPECT_TRUE(game.PlayEnabled());
}

}  // namespace

// ---- Dealing ------------------------------------------------------------------------------

struct DigitCase {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores and wants each name once.
    const char* name;
    float r;
    int digit;
};

class DigitFromRandomTest : public testing::TestWithParam<DigitCase> {};

// The digit is the parity of the rounded thousandfold: 0.999 gives 999, which is odd, so 1;
// 0.00251 gives 2.51, rounded to 3, so 1 as well.
TEST_P(DigitFromRandomTest, RoundsTheThousandfoldToEvenThenTakesParity) {
    EXPECT_EQ(DigitFromRandom(GetParam().r), GetParam().digit);
}

// The ties at 2.5 and 0.5 tell the rounding modes apart: half-up would give 3 and 1, both odd,
// where rounding to even gives 2 and 0. The tie at 3.5 goes to 4 either way. Values outside the
// range, NaN among them, must give 0 rather than fail.
INSTANTIATE_TEST_SUITE_P(
    Values, DigitFromRandomTest,
    testing::Values(DigitCase{"zero", 0.0f, 0}, DigitCase{"one_thousandth", 0.001f, 1},
                    DigitCase{"just_below_half_way", 0.0014f, 1},
                    DigitCase{"tie_2_5_goes_down_to_even", 0.0025f, 0},
                    DigitCase{"tie_3_5_goes_up_to_even", 0.0035f, 0},
                    DigitCase{"tie_0_5_goes_down_to_zero", 0.0005f, 0},
                    DigitCase{"just_above_a_tie", 0.00251f, 1},
                    DigitCase{"nine_hundred_ninety_nine", 0.999f, 1},
                    DigitCase{"largest_below_one_rounds_to_1000", 0.99999994f, 0},
                    DigitCase{"one_is_out_of_range", 1.0f, 0},
                    DigitCase{"negative_is_out_of_range", -0.25f, 0},
                    DigitCase{"nan_is_out_of_range", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& row) { return std::string(row.param.name); });

// One is excluded because DigitFromRandom treats it as out of range. The seed is fixed, so a run
// can be repeated exactly.
TEST(SeededRandom, StaysInsideTheHalfOpenUnitInterval) {
    RandomSource random = SeededRandom(12345);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float r = random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // The bounds alone would also hold for a source stuck at 0.5, so the draws must come close to
    // both ends too.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(SeededRandom, SameSeedDealsTheSameRow) {
    CandyGame a(SeededRandom(7));
    CandyGame b(SeededRandom(7));
    a.DealRow(26);
    b.DealRow(26);
    EXPECT_EQ(a.Row(), b.Row());
    // Two equal rows prove little if the source deals one kind only, so both kinds have to appear.
    EXPECT_NE(a.Row().find('0'), std::string::npos);
    EXPECT_NE(a.Row().find('1'), std::string::npos);
}

// The single placeholder candy has the row text "0" but the undealt face, so the row alone does
// not tell it from a dealt dark candy. With no history entry there is also nothing to go back to.
TEST(Dealing, BeforeTheFirstDealThereIsOneUndealtCandy) {
    CandyGame game(Deals("1"));
    game.PrepareStartUp();
    EXPECT_EQ(game.Row(), "0");
    EXPECT_EQ(FacesText(game), "u");
    EXPECT_EQ(game.HistoryDepth(), 0);
    EXPECT_EQ(game.FirstPick(), NoPick);
    EXPECT_EQ(game.MoveCount(), 0);
    EXPECT_TRUE(game.PlayEnabled());

    game.ResetGame();  // before the first deal: changes nothing at all
    EXPECT_EQ(game.Row(), "0");
    EXPECT_EQ(FacesText(game), "u");
    EXPECT_EQ(game.HistoryDepth(), 0);
}

TEST(Dealing, StartUpDealsTenCandiesFromTheSource) {
    const CandyGame game = Dealt("1011001001");
    ExpectFresh(game, "1011001001");
    EXPECT_EQ(game.Faces()[0], LightFace);
    EXPECT_EQ(game.Faces()[1], DarkFace);
}

TEST(Dealing, EverySizeGivesAFreshGame) {
    CandyGame game(SeededRandom(99));
    game.PrepareStartUp();
    for (const int n : {10, 26, 10, 17, 26, 11}) {
        // On the first pass the row has one candy and these positions lie outside it; on later
        // passes they are neighbours, so the deal has a used game to clear. The list of sizes both
        // grows and shrinks the row and repeats 10 and 26.
        Click(game, {2, 3});
        PressLeft(game);
        game.ResetGame();
        game.DealRow(n);
        SCOPED_TRACE(game.Row());
        EXPECT_EQ(game.Size(), n);
        // The row is random, so it is compared with itself here; what this checks is that faces,
        // history, picks and counters fit whatever was dealt.
        ExpectFresh(game, game.Row());
    }
}

// Moving the leading 00 to the right end gives 1111111100, which is sorted and locks play. The
// source then starts over, so the same unsolved row comes back and only the lock and the counters
// can differ.
TEST(Dealing, ANewDealAfterASolvedGameUnlocksPlay) {
    CandyGame game = Dealt("0011111111");
    Click(game, {0, 1});
    PressRight(game);
    ASSERT_FALSE(game.PlayEnabled());
    game.ResetGame();
    game.DealRow(10);
    ExpectFresh(game, "0011111111");
}

// This row counts as sorted, but the check runs with a move, not with the deal, so play stays open
// and no count is shown.
TEST(Dealing, ARowOfOneKindIsNotAnnouncedAtTheDeal) {
    const CandyGame game = Dealt("0000000000");
    EXPECT_EQ(game.CountText(), "");
    EXPECT_TRUE(game.PlayEnabled());
}

TEST(Dealing, SizesOutsideTheListChangeNothing) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    // 9 and 27 lie just outside the accepted sizes, and the extreme integers would show arithmetic
    // done before the range check. ResetGame is left out on purpose of the check: the pick at 4
    // must survive a refused deal.
    for (const int n :
         {-1, 0, 1, 9, 27, 33, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        game.DealRow(n);
        EXPECT_EQ(game.Row(), "1011001001") << n;
        EXPECT_EQ(game.FirstPick(), 4) << n;
        EXPECT_EQ(game.HistoryDepth(), 1) << n;
    }
}

// ---- Picking ------------------------------------------------------------------------------

struct PickCase {
    const char* name;
    // Clicked in this order, one PickCandy call for each.
    std::vector<int> clicks;
    // The older of the last two clicks; after a single click both picks hold the same position.
    int first;
    int second;
    const char* faces;  // of row 1011001001
};

class PickingTest : public testing::TestWithParam<PickCase> {};

// Each accepted click moves the second pick into the first and takes its place. Clicks 3, 4, 7
// pass through 3 and 4 to end at 4 and 7, and candy 3 gets its normal face back.
TEST_P(PickingTest, ThePickIsTheLastTwoClicksOlderFirst) {
    const PickCase& c = GetParam();
    CandyGame game = Dealt("1011001001");
    for (const int i : c.clicks) game.PickCandy(i);
    EXPECT_EQ(game.FirstPick(), c.first);
    EXPECT_EQ(game.SecondPick(), c.second);
    EXPECT_EQ(FacesText(game), c.faces);
}

// Position 10 is the first one past the end of a ten-candy row and -1 the last one before it.
// Ignored clicks must not push out the pick at 2 either.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PickingTest,
    testing::Values(PickCase{"one_click_picks_both", {3}, 3, 3, "ldlPddlddl"},
                    PickCase{"two_neighbours", {3, 4}, 3, 4, "ldlPPdlddl"},
                    PickCase{"third_click_drops_the_oldest", {3, 4, 7}, 4, 7, "ldllPdlPdl"},
                    PickCase{"clicking_the_older_again", {3, 4, 3}, 4, 3, "ldlPPdlddl"},
                    PickCase{"same_candy_again_and_again", {6, 6, 6, 6}, 6, 6, "ldllddPddl"},
                    PickCase{"far_apart", {0, 9}, 0, 9, "PdllddlddP"},
                    PickCase{"outside_the_row_is_ignored", {2, -1, 10, 99}, 2, 2, "ldPlddlddl"}),
    [](const auto& row) { return std::string(row.param.name); });

// The win locks the moves and undo, but not the picking, so a picked face does not mean that a
// move is possible.
TEST(Picking, CandiesStillTakeClicksAfterTheWin) {
    CandyGame game = Dealt("0011111111");
    Click(game, {0, 1});
    PressRight(game);
    ASSERT_FALSE(game.PlayEnabled());
    Click(game, {4, 5});
    EXPECT_EQ(game.FirstPick(), 4);
    EXPECT_EQ(game.SecondPick(), 5);
    EXPECT_EQ(game.Face(4), PickedFace);
}

// ---- Moves and the sorted check -----------------------------------------------------------

struct MoveCase {
    const char* name;
    const char* row;
    std::vector<int> clicks;
    // True presses right, false presses left.
    bool right;
    const char* after;
    // Either 1 or 0, since each case makes one press; the test also reads it as whether the move
    // took place.
    int moves;
};

class MoveTest : public testing::TestWithParam<MoveCase> {};

// The move is called without a snapshot, so this covers the move alone and leaves the history to
// the undo tests.
TEST_P(MoveTest, MovesOnlyNeighboursAndCountsEveryMove) {
    const MoveCase& c = GetParam();
    CandyGame game = Dealt(c.row);
    for (const int i : c.clicks) game.PickCandy(i);
    // Taken before the press, to prove below that a refused move leaves the picks and faces
    // exactly as they were.
    const int first = game.FirstPick();
    const int second = game.SecondPick();
    const std::string faces = FacesText(game);
    c.right ? game.MovePairRight() : game.MovePairLeft();

    EXPECT_EQ(game.Row(), c.after);
    EXPECT_EQ(game.MoveCount(), c.moves);
    // A move that counts clears both picks and repaints, even if the row comes out the same.
    if (c.moves == 1) {
        EXPECT_EQ(game.FirstPick(), NoPick);
        EXPECT_EQ(game.SecondPick(), NoPick);
        EXPECT_EQ(FacesText(game), NormalFacesText(c.after));
    } else {  // nothing happened: the picks and their faces stay
        EXPECT_EQ(game.FirstPick(), first);
        EXPECT_EQ(game.SecondPick(), second);
        EXPECT_EQ(FacesText(game), faces);
    }
}

// The pair leaves its place, the rest closes up, and the pair goes to the chosen end in row order,
// whatever the click order. For picks 6 and 5 the pair reads 01 in the row, the rest is 10110001,
// and left gives 0110110001. A pair already at that end leaves the row unchanged but still counts
// as a move.
INSTANTIATE_TEST_SUITE_P(
    Rows, MoveTest,
    testing::Values(
        MoveCase{"right_4_5", "1011001001", {4, 5}, true, "1011100100", 1},
        MoveCase{"left_6_5_exchanged_first", "1011001001", {6, 5}, false, "0110110001", 1},
        MoveCase{"left_at_the_left_end_still_counts", "1011001001", {0, 1}, false, "1011001001", 1},
        MoveCase{
            "right_at_the_right_end_still_counts", "1011001001", {8, 9}, true, "1011001001", 1},
        MoveCase{"right_of_the_first_pair", "1011001001", {1, 0}, true, "1100100110", 1},
        MoveCase{"left_of_the_last_pair", "1011001001", {9, 8}, false, "0110110010", 1},
        MoveCase{"not_neighbours", "1011001001", {2, 5}, true, "1011001001", 0},
        MoveCase{"one_candy_twice", "1011001001", {3}, false, "1011001001", 0},
        MoveCase{"no_picks", "1011001001", {}, true, "1011001001", 0},
        MoveCase{"twenty_six_right_end",
                 "10110010011011001001101100",
                 {24, 25},
                 true,
                 "10110010011011001001101100",
                 1}),
    [](const auto& row) { return std::string(row.param.name); });

struct SortedCase {
    const char* row;
    bool solved;
};

// Sorted means that the kind changes at most once along the row, so rows of one kind count and
// either kind may come first.
class SortedTest : public testing::TestWithParam<SortedCase> {};

TEST_P(SortedTest, AtMostOneBoundaryIsSolvedInEitherOrder) {
    // Reach the row by a move that leaves it as it was, so the check runs.
    const std::string row = GetParam().row;
    // The first two candies moved left land where they were, so the row checked is the one given.
    // It is the first move, which is why a solved row shows the count "1".
    CandyGame game = Dealt(row);
    Click(game, {0, 1});
    game.MovePairLeft();
    EXPECT_EQ(game.Solved(), GetParam().solved);
    EXPECT_EQ(game.PlayEnabled(), !GetParam().solved);
    EXPECT_EQ(game.CountText(), GetParam().solved ? "1" : "");
}

// 0000000010 is the near miss: only one candy is out of place, yet the kind changes twice.
INSTANTIATE_TEST_SUITE_P(
    Rows, SortedTest,
    testing::Values(SortedCase{"0000011111", true}, SortedCase{"1111100000", true},
                    SortedCase{"0000000000", true}, SortedCase{"1111111111", true},
                    SortedCase{"0000000001", true}, SortedCase{"0000000010", false},
                    SortedCase{"0100000000", false}, SortedCase{"1011001001", false}));

// The count shown includes moves that left the row as it was: six of those and the solving one
// make 7.
TEST(Moves, TheSolvingMoveShowsTheCountAndLocksPlay) {
    CandyGame game = Dealt("0100000000");
    for (int i = 0; i < 6; ++i) {
        Click(game, {0, 1});
        PressLeft(game);  // a move that leaves the unsolved row as it was
        ASSERT_EQ(game.CountText(), "") << i;
    }
    // The pair 01 goes behind the eight dark candies, which gives 0000000001.
    Click(game, {0, 1});
    PressRight(game);
    EXPECT_EQ(game.Row(), "0000000001");
    EXPECT_EQ(game.CountText(), "7");
    EXPECT_FALSE(game.PlayEnabled());
    EXPECT_EQ(game.HistoryDepth(), 8);  // the solved row is still recorded
    EXPECT_EQ(game.History().back().row, "0000000001");
}

// MoveCount is 16-bit: it stops at 32767 instead of wrapping.
TEST(Moves, TheCounterSaturates) {
    CandyGame game = Dealt("1011001001");
    // Play must not lock on the way. The pair at 2 and 3 never touches the first two candies,
    // which stay 10; a sorted row that starts so would have a single light candy, and this row has
    // five.
    for (int i = 0; i < 40000; ++i) {
        Click(game, {2, 3});
        PressRight(game);
    }
    EXPECT_EQ(game.MoveCount(), MaxMoveCount);
    // The game knows of 40000 moves, so after one undo 39999 remain, still above the cap. Lowering
    // the capped number itself would show 32766 here and reach 0 too early.
    game.UndoMove();
    EXPECT_EQ(game.MoveCount(), MaxMoveCount);
    // Together with the undo above this is one more than the presses made; the surplus undo must
    // do nothing at the dealt row.
    for (int i = 0; i < 40000; ++i) game.UndoMove();
    EXPECT_EQ(game.MoveCount(), 0);
    EXPECT_EQ(game.Row(), "1011001001");
}

// ---- History and undo ---------------------------------------------------------------------

TEST(Undo, RightAfterADealChangesNothing) {
    CandyGame game = Dealt("1011001001");
    game.UndoMove();
    ExpectFresh(game, "1011001001");
}

// Three history entries are the dealt row and one for each press. The dealt row is never taken
// off, so the last undo changes nothing.
TEST(Undo, TakesMovesBackToTheDealtRowAndNoFurther) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    PressRight(game);
    Click(game, {6, 5});
    PressLeft(game);
    ASSERT_EQ(game.HistoryDepth(), 3);
    ASSERT_EQ(game.MoveCount(), 2);

    game.UndoMove();
    EXPECT_EQ(game.Row(), "1011100100");
    EXPECT_EQ(game.MoveCount(), 1);
    game.UndoMove();
    ExpectFresh(game, "1011001001");
    game.UndoMove();
    ExpectFresh(game, "1011001001");
}

// Undoing a press that moved nothing takes its snapshot back but not a move from the counter.
TEST(Undo, APressThatMovedNothingDoesNotLowerTheCounter) {
    CandyGame game = Dealt("1011001001");
    Click(game, {2, 5});
    PressLeft(game);  // not neighbours: no move, but a snapshot
    EXPECT_EQ(game.HistoryDepth(), 2);
    game.UndoMove();
    EXPECT_EQ(game.Row(), "1011001001");
    EXPECT_EQ(game.HistoryDepth(), 1);
    EXPECT_EQ(game.MoveCount(), 0);

    Click(game, {4, 5});
    PressRight(game);
    PressRight(game);  // the picks were cleared: moves nothing
    // Takes back only the empty press; the real move before it still counts, so the counter stays
    // at 1.
    game.UndoMove();
    EXPECT_EQ(game.MoveCount(), 1);
    game.UndoMove();
    EXPECT_EQ(game.MoveCount(), 0);
}

// The rows before and after are equal here, just as for a press that moved nothing, so comparing
// rows cannot tell undo whether to lower the counter.
TEST(Undo, AMoveThatLeftTheRowUnchangedIsStillAMoveToUndo) {
    CandyGame game = Dealt("1011001001");
    Click(game, {0, 1});
    PressLeft(game);
    EXPECT_EQ(game.MoveCount(), 1);
    game.UndoMove();
    EXPECT_EQ(game.MoveCount(), 0);
}

// Undo restores the row and paints all faces normal, but the picks at 3 and 4 stay in force
// without showing. They are positions, not candies: the next press takes 10 from the restored row,
// not the 11 that was clicked.
TEST(Undo, RepaintsEveryCandyButKeepsThePicks) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    PressRight(game);  // 1011100100
    Click(game, {3, 4});
    game.UndoMove();
    EXPECT_EQ(game.Row(), "1011001001");
    EXPECT_EQ(FacesText(game), NormalFacesText("1011001001"));
    EXPECT_EQ(game.FirstPick(), 3);
    EXPECT_EQ(game.SecondPick(), 4);
    PressRight(game);  // moves the candies now at 3 and 4 of the restored row
    EXPECT_EQ(game.Row(), "1010100110");
    EXPECT_EQ(game.MoveCount(), 1);
}

// ---- Random sequences ---------------------------------------------------------------------

// Long random sequences of picks, presses, undos, redos, restarts and deals keep the rules.
TEST(Property, RandomPlayKeepsTheInvariants) {
    // The one seed drives both the choice of actions and the dealt rows, so setting it again
    // replays the whole run.
    const std::uint64_t seed = testing_support::TestSeed("random play");
    SCOPED_TRACE("replay with QUILLOT_SEED=" + std::to_string(seed));
    std::mt19937_64 rng(seed);
    // Needs a positive n and gives 0 to n - 1.
    const auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    CandyGame game(SeededRandom(seed));
    game.PrepareStartUp();
    game.ResetGame();
    game.DealRow(10);
    game.FinishStartUp();
    testing_support::GameShadow shadow;
    shadow.Dealt(game);

    for (int step = 0; step < 200000; ++step) {
        // Out of a hundred: 2 deals, 1 restart, 47 picks, 30 presses, 12 undos and 8 redos. Deals
        // and restarts are rare so that long histories can build up between them.
        const int action = below(100);
        std::string what;
        if (action < 2) {
            // The added 1 makes MaxRowSize itself possible.
            const int n = MinRowSize + below(MaxRowSize - MinRowSize + 1);
            what = "deal " + std::to_string(n);
            game.ResetGame();
            game.DealRow(n);
            shadow.Dealt(game);
        } else if (action < 3) {
            what = "restart";
            shadow.Restart();
            game.RestartGame();
        } else if (action < 50) {
            // Runs from -1 to Size(), one position beyond each end, so ignored clicks are mixed
            // in.
            const int i = below(game.Size() + 2) - 1;
            what = "pick " + std::to_string(i);
            game.PickCandy(i);
        } else if (action < 80) {
            const bool right = below(2) == 1;
            what = right ? "right" : "left";
            // The shadow is told before the game moves, so that it sees the row and picks the
            // press starts from; undo and redo keep the same order. A deal is the other way round,
            // since its row exists only afterwards.
            shadow.Press(game);
            right ? game.MovePairRight() : game.MovePairLeft();
            game.RecordSnapshot();
        } else if (action < 92) {
            what = "undo";
            shadow.Undo(game);
            game.UndoMove();
        } else {
            what = "redo";
            shadow.Redo(game);
            game.RedoMove();
        }
        // An empty text means that all rules hold. Checking after each step makes the failure name
        // the action that broke them.
        const std::string broken = shadow.Check(game);
        ASSERT_EQ(broken, "") << "step " << step << ": " << what << " -> " << game.Row();
    }
}

// ---- Redo, restart and rows given by a teacher --------------------------------------------

TEST(Redo, PressesATakenBackMoveAgain) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    PressRight(game);
    // These picks are still there when redo runs. Redo must repeat the recorded press of 4 and 5;
    // using the current picks would give 1000100111 instead.
    Click(game, {2, 3});
    game.UndoMove();
    ASSERT_TRUE(game.CanRedo());
    game.RedoMove();
    EXPECT_EQ(game.Row(), "1011100100");
    EXPECT_EQ(game.MoveCount(), 1);
    EXPECT_EQ(game.HistoryDepth(), 2);
    EXPECT_EQ(game.FirstPick(), NoPick);  // as after the move itself
    EXPECT_EQ(FacesText(game), NormalFacesText("1011100100"));
    EXPECT_FALSE(game.CanRedo());
    game.RedoMove();  // nothing left to redo
    EXPECT_EQ(game.HistoryDepth(), 2);
}

// The press comes back as a history entry, so it can be undone again, but it did not count the
// first time and must not count now.
TEST(Redo, APressThatMovedNothingComesBackWithoutACount) {
    CandyGame game = Dealt("1011001001");
    PressLeft(game);  // no picks
    game.UndoMove();
    game.RedoMove();
    EXPECT_EQ(game.HistoryDepth(), 2);
    EXPECT_EQ(game.MoveCount(), 0);
}

TEST(Redo, IsForgottenAfterANewPressOrADeal) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    PressRight(game);
    game.UndoMove();
    // The move cleared the picks and undo does not bring them back, so this press moves nothing.
    // Even such a press drops what was waiting for redo.
    PressLeft(game);
    EXPECT_FALSE(game.CanRedo());

    game.UndoMove();
    // What waits now is the empty press just taken back, not the move forgotten before.
    ASSERT_TRUE(game.CanRedo());
    game.ResetGame();
    game.DealRow(10);
    EXPECT_FALSE(game.CanRedo());
}

// A restart is the way out of a locked game: undo does nothing there, while the restart opens play
// and keeps the presses. Redoing the solving press runs the same ending again, with the count and
// the lock.
TEST(Redo, TheSolvingPressSolvesAgainAfterARestart) {
    CandyGame game = Dealt("0100000000");
    Click(game, {0, 1});
    PressLeft(game);  // a move that leaves the unsolved row as it was
    Click(game, {0, 1});
    PressRight(game);  // solves: 0000000001
    ASSERT_FALSE(game.PlayEnabled());
    game.UndoMove();  // locked: the solving press cannot be taken back
    EXPECT_EQ(game.HistoryDepth(), 3);
    EXPECT_FALSE(game.CanRedo());

    game.RestartGame();  // takes every press back, in order, for redo
    ExpectFresh(game, "0100000000");
    game.RedoMove();
    EXPECT_EQ(game.MoveCount(), 1);
    EXPECT_EQ(game.CountText(), "");
    game.RedoMove();
    EXPECT_EQ(game.Row(), "0000000001");
    EXPECT_EQ(game.MoveCount(), 2);
    EXPECT_EQ(game.CountText(), "2");
    EXPECT_FALSE(game.PlayEnabled());
    EXPECT_EQ(game.HistoryDepth(), 3);
    EXPECT_FALSE(game.CanRedo());
}

TEST(Restart, GoesBackToTheDealtRow) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    PressRight(game);
    Click(game, {6, 5});
    PressLeft(game);
    Click(game, {1, 2});
    game.UndoMove();  // the last press waits for redo behind the others
    // One press already waits for redo, and the restart has to put the earlier one in front of it,
    // or the two rows below would come in the wrong order. It also clears the picks at 1 and 2,
    // which undo would keep.
    game.RestartGame();
    ExpectFresh(game, "1011001001");
    for (const char* row : {"1011100100", "0010111100"}) {
        ASSERT_TRUE(game.CanRedo());
        game.RedoMove();
        EXPECT_EQ(game.Row(), row);
    }
    EXPECT_FALSE(game.CanRedo());
    EXPECT_EQ(game.MoveCount(), 2);
}

TEST(LoadRow, StartsAFreshGameOnTheRow) {
    CandyGame game = Dealt("1011001001");
    Click(game, {4, 5});
    PressRight(game);
    ASSERT_TRUE(game.LoadRow("01010101010101010101010101"));
    ExpectFresh(game, "01010101010101010101010101");
    // The first three have a wrong length: 0, 9 and 27. The others have ten characters, so only
    // the check of the characters can refuse them. A refused row must leave the game as it is.
    for (const char* bad : {"", "010101010", "010101010101010101010101010", "01010101x1",
                            "0101010121", "0101 01010"}) {
        EXPECT_FALSE(game.LoadRow(bad)) << bad;
        EXPECT_EQ(game.Row(), "01010101010101010101010101") << bad;
    }
}
