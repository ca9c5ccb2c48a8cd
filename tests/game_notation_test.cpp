// SPDX-License-Identifier: GPL-3.0-or-later
// A game as a line: games of every kind of action written and read back to the same log, and
// lines that are bad, cut short or foreign refused with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_notation.h"
#include "game_review.h"
#include "support/session_games.h"

namespace quillot {
namespace {

using testing_support::SessionOn;

// Plays a script on the session: "3r" clicks candies 3 and 4 (from 1) and sends them right,
// "x" presses with no pair picked, "h" takes a hint and follows it, "s" a solution step, "u"
// an undo, "y" a redo, "o" a restart, "?" a hint not followed.
void Play(GameSession& session, const std::vector<std::string>& script) {
    // Actions run in order on the one session, so what "u", "y" or "s" does depends on the entries
    // before it. A word outside the list falls through to the last branch, where std::stoi throws
    // if it has no leading number.
    for (const std::string& action : script) {
        if (action == "x") {
            // Candies 0 and 5 are not neighbours, so the press moves nothing, yet it still enters
            // the log as an action.
            session.Pick(0);
            session.Pick(5);
            session.Press(Direction::Left);
        } else if (action == "h") {
            // The hint itself picks the pair, which is why the press below needs no Pick. A failed
            // ASSERT here returns from Play only; the calling test carries on.
            const std::optional<Advice> advice = session.GiveHint();
            ASSERT_TRUE(advice);
            session.Press(advice->move.direction);
        } else if (action == "?") {
            session.GiveHint();
        } else if (action == "s") {
            session.StepForward();
        } else if (action == "u") {
            session.Undo();
        } else if (action == "y") {
            session.Redo();
        } else if (action == "o") {
            session.Restart();
        } else {
            // std::stoi stops at the letter, so "13r" gives 13 and left becomes 12: candies 12 and
            // 13, counted from 0, go right.
            const int left = std::stoi(action) - 1;
            session.Pick(left);
            session.Pick(left + 1);
            session.Press(action.back() == 'l' ? Direction::Left : Direction::Right);
        }
    }
}

struct Game {
    const char* name;
    const char* row;
    std::vector<std::string> script;
    // The state expected once the script has run, compared before the game is written.
    bool won;
};

// In "a win after mistakes" the undo cancels 6l, 2l brings the distance from 3 to 2, and two
// solution steps finish. A row dealt sorted still needs one step before it counts as won.
const Game Games[] = {
    {"no action", "1011001001", {}, false},
    {"presses", "1011001001", {"2l", "6l", "4r"}, false},
    {"a press with no pair", "1011001001", {"x", "2l", "x"}, false},
    {"undos and redos", "1011001001", {"2l", "6l", "u", "u", "y", "4r", "u"}, false},
    {"restarts", "1011001001", {"2l", "o", "y", "6l", "o", "3r"}, false},
    {"hints", "10101010101010101010", {"h", "?", "2l", "h", "u", "y"}, false},
    {"a hint not followed last", "1011001001", {"2l", "?"}, false},
    {"steps to the win", "1011001001", {"s", "s", "s"}, true},
    {"a win after mistakes", "1011001001", {"6l", "u", "2l", "s", "s"}, true},
    {"a row dealt sorted", "0000011111", {"s"}, true},
    {"the longest row", "10101010101010101010101010", {"13r", "h", "s", "x", "u", "o", "y"}, false},
};

TEST(GameNotation, GamesRoundTrip) {
    for (const Game& game : Games) {
        SCOPED_TRACE(game.name);
        auto played = SessionOn(game.row);
        Play(*played, game.script);
        // Stops the case if the script did not reach the intended end, so the comparisons below
        // are never made on some other game.
        ASSERT_EQ(played->Won(), game.won);
        const std::string line = GameLine(*played);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        ASSERT_EQ(line.rfind("quillot ", 0), 0u) << line;
        const GameLineEntry read = ReadGameLine(line);
        ASSERT_EQ(read.error, GameLineError::None) << line;
        ASSERT_TRUE(read.session);
        // A reference into read, which has to outlive it; the ASSERT above guards the dereference.
        const GameSession& back = *read.session;
        EXPECT_EQ(back.Log(), played->Log()) << line;
        EXPECT_EQ(back.Game().Row(), played->Game().Row());
        EXPECT_EQ(back.Won(), played->Won());
        EXPECT_EQ(back.StepsShown(), played->StepsShown());
        EXPECT_EQ(back.HintsUsed(), played->HintsUsed());
        const GameReview review = ReviewOf(back);
        const GameReview original = ReviewOf(*played);
        EXPECT_EQ(review.distances, original.distances);
        EXPECT_EQ(review.line, original.line);
        EXPECT_EQ(review.hinted, original.hinted);
        EXPECT_EQ(review.stepped, original.stepped);
        // Written again, the same line; and with its spaces changed it reads the same.
        EXPECT_EQ(GameLine(back), line);
        // Space is added at both ends only, a newline included; the gaps between actions stay as
        // written.
        std::string spaced = "  " + line + " \n";
        EXPECT_EQ(ReadGameLine(spaced).error, GameLineError::None);
    }
}

TEST(GameNotation, TheLineIsShort) {
    auto played = SessionOn("1011001001");
    Play(*played, {"2l", "6l", "4r"});
    // Skips the 8 characters of "quillot " and 13 more for the row code and the space after it.
    // What remains is the number of actions, a colon and the actions.
    EXPECT_EQ(GameLine(*played).substr(21), "3: 2l 6l 4r");
}

TEST(GameNotation, BadLinesAreRefusedWithTheirReason) {
    const std::string code = RowCode("1011001001");
    const std::string head = "quillot " + code + " ";
    std::string wrongCheck = code;
    // Picks a digit that differs from the present one whatever that is, so exactly one character
    // of the code is wrong.
    wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string line;
        GameLineError error;
        // Number of the offending action, counted from 1; 0 when the error belongs to the line as
        // a whole. "2: 2l 2q" gives 2.
        std::size_t action;
    };
    // Lines built on head have a good code, so the error must come from what follows it. "10r" is
    // refused because its pair would be candies 10 and 11 of a row of ten. The last line would
    // read well but for its padding, so length alone refuses it.
    const Case cases[] = {
        {"empty", "", GameLineError::Empty, 0},
        {"white space", " \n\t", GameLineError::Empty, 0},
        {"foreign text", "Здравейте, ето моята игра", GameLineError::Foreign, 0},
        {"a row, not a game", "1011001001", GameLineError::Foreign, 0},
        {"no code", "quillot", GameLineError::BadCode, 0},
        {"a code one digit wrong", "quillot " + wrongCheck + " 0:", GameLineError::BadCode, 0},
        {"no count", "quillot " + code, GameLineError::BadCount, 0},
        {"a count without its colon", head + "1 2l", GameLineError::BadCount, 0},
        {"a count that is no number", head + "x: 2l", GameLineError::BadCount, 0},
        {"cut short", head + "3: 2l 6l", GameLineError::Cut, 0},
        {"an action too many", head + "1: 2l 6l", GameLineError::Extra, 0},
        {"no notation's action", head + "2: 2l 2q", GameLineError::BadAction, 2},
        {"a candy numbered 0", head + "1: 0l", GameLineError::BadAction, 1},
        {"a leading zero", head + "1: 02l", GameLineError::BadAction, 1},
        {"hints before the last action", head + "1: ?2 2l", GameLineError::BadAction, 1},
        {"hints counted twice", head + "1: 2l ?1 ?1", GameLineError::Extra, 0},
        {"no hints counted", head + "1: 2l ?0", GameLineError::Extra, 0},
        {"an undo with nothing to undo", head + "1: u", GameLineError::Impossible, 1},
        {"a redo with nothing to redo", head + "2: 2l y", GameLineError::Impossible, 2},
        {"a restart at the start", head + "1: o", GameLineError::Impossible, 1},
        {"a pair past the row's end", head + "1: 10r", GameLineError::Impossible, 1},
        {"a step no solution makes", head + "1: s4l", GameLineError::Impossible, 1},
        {"a hint no solution gives", head + "1: h4l", GameLineError::Impossible, 1},
        {"too long", head + "1: 2l" + std::string(MaxGameLineLength, ' '),
         GameLineError::TooLong, 0},
    };
    for (const Case& c : cases) {
        const GameLineEntry entry = ReadGameLine(c.line);
        EXPECT_EQ(entry.error, c.error) << c.name;
        EXPECT_EQ(entry.action, c.action) << c.name;
        // A refused line hands back no session, not even one played up to the bad action.
        EXPECT_FALSE(entry.session) << c.name;
    }
    // The line's own error says only BadCode; the reason the code was refused is in the nested
    // code result.
    EXPECT_EQ(ReadGameLine("quillot " + wrongCheck + " 0:").code.error, RowCodeError::Check);
    auto won = SessionOn("1011001001");
    Play(*won, {"s", "s", "s"});
    std::string line = GameLine(*won);
    // The line still announces 3 actions, so a fourth is reported as Extra, not as a move made
    // after the win.
    EXPECT_EQ(ReadGameLine(line + " 1r").error, GameLineError::Extra);
    // With the count raised to 4 the line is consistent again, and the reader gets as far as
    // playing 1r. Play is locked after the win, so action 4 is Impossible.
    line.replace(line.find(" 3:"), 3, " 4:");
    const GameLineEntry after = ReadGameLine(line + " 1r");
    EXPECT_EQ(after.error, GameLineError::Impossible) << line;
    EXPECT_EQ(after.action, 4u);
}

TEST(GameNotation, AGameTooLongForALineIsNotWritten) {
    auto played = SessionOn("1011001001");
    // Each round leaves the row as it was but adds two actions to the log, since an undo does not
    // remove the press it takes back. At "2l u " a round, 1000 rounds come to about 5000
    // characters.
    for (int i = 0; i < 1000; ++i) Play(*played, {"2l", "u"});
    // An empty string is how GameLine reports a game that does not fit, so callers must check for
    // it before using the line.
    EXPECT_EQ(GameLine(*played), "");
}

}  // namespace
}  // namespace quillot
