// SPDX-License-Identifier: GPL-3.0-or-later
// quillot-solve's work on its input: the verdict on a line is the same whichever pieces the line
// and the input come in, and the solutions it prints play out on the game's own rules.
#include "solve_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "candy_game.h"

namespace {

using quillot::LineVerdict;
using quillot::SolveLine;
using quillot::SolveOutput;

// Finishes the line, and answers a row with its first move as quillot-solve does.
LineVerdict FinishAnswered(quillot::LineReader& reader, std::string& text) {
    const LineVerdict verdict = reader.Finish(text);
    if (verdict == LineVerdict::Row)
        quillot::AnswerRow(std::string(text), SolveOutput::FirstMove, text);
    return verdict;
}

struct LineCase {
    std::string line;
    LineVerdict verdict = LineVerdict::Problem;
    std::string text{};
};

// Cut anywhere, even inside a UTF-8 character or a run of blanks, a line gets the verdict it
// gets whole; one reader serves every line, so each Finish also leaves it fresh.
TEST(SolveLine, SameVerdictInAnyTwoPieces) {
    const LineCase cases[] = {
        {.line = "  0101 \t", .verdict = LineVerdict::Row, .text = "0101 2 1 L"},
        {.line = "11000", .verdict = LineVerdict::Row, .text = "11000 0 -"},
        {.line = " \t ", .verdict = LineVerdict::Blank},
        {.line = "", .verdict = LineVerdict::Blank},
        {.line = "    0101201010", .text = "character 9 is '2', not 0 or 1"},
        {.line = "01  \t1", .text = "character 3 is ' ', not 0 or 1"},
        {.line = "01 \t ", .text = "2 digits; a row has 3 to 26"},
        // One digit is counted in the singular.
        {.line = " 1", .text = "1 digit; a row has 3 to 26"},
        {.line = " " + std::string(27, '1') + " ", .text = "27 digits; a row has 3 to 26"},
        {.line = std::string("01\0", 3), .text = "character 3 is 0x00, not 0 or 1"},
        {.line = "01\xC3\xA9", .text = "character 3 is '\xC3\xA9' (U+00E9), not 0 or 1"},
        {.line = "0\xF0\x9F\x8D\xAC",
         .text = "character 2 is '\xF0\x9F\x8D\xAC' (U+1F36C), not 0 or 1"},
        {.line = "0\xE2\x80\x8B"
                 "1",
         .text = "character 2 is U+200B, not 0 or 1"},
        {.line = "0\xC2\x85", .text = "character 2 is U+0085, not 0 or 1"},
        // Bytes that are no UTF-8 character: cut short, too long a form, past U+10FFFF.
        {.line = "0\xF0\x9F\x8D", .text = "character 2 is 0xF0, not 0 or 1"},
        {.line = "0\xF0\x9F\x8D"
                 "1",
         .text = "character 2 is 0xF0, not 0 or 1"},
        {.line = "0\xE0\x80\x80", .text = "character 2 is 0xE0, not 0 or 1"},
        {.line = "0\xF4\x90\x80\x80", .text = "character 2 is 0xF4, not 0 or 1"},
        {.line = "0\x80", .text = "character 2 is 0x80, not 0 or 1"},
    };
    quillot::LineReader reader;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        std::string text;
        EXPECT_EQ(SolveLine(c.line, SolveOutput::FirstMove, text), c.verdict);
        EXPECT_EQ(text, c.text);
        for (std::size_t cut = 0; cut <= c.line.size(); ++cut) {
            reader.Add(std::string_view(c.line).substr(0, cut));
            reader.Add(std::string_view(c.line).substr(cut));
            EXPECT_EQ(FinishAnswered(reader, text), c.verdict) << "cut at " << cut;
            EXPECT_EQ(text, c.text) << "cut at " << cut;
        }
    }
}

// The verdicts on the input given in these blocks, as "LINE = ANSWER" and "LINE ! PROBLEM"; blank
// lines give none.
std::vector<std::string> Verdicts(const std::vector<std::string_view>& blocks) {
    quillot::InputLines lines;
    std::vector<std::string> verdicts;
    std::string text;
    const auto note = [&](LineVerdict verdict) {
        if (verdict == LineVerdict::Blank) return;
        if (verdict == LineVerdict::Row)
            quillot::AnswerRow(std::string(text), SolveOutput::FirstMove, text);
        verdicts.push_back(std::to_string(lines.LineNumber()) +
                           (verdict == LineVerdict::Row ? " = " : " ! ") + text);
    };
    for (const std::string_view block : blocks) {
        lines.Add(block);
        while (const std::optional<LineVerdict> verdict = lines.NextLine(text)) note(*verdict);
    }
    note(lines.Finish(text));
    return verdicts;
}

// Lines end in LF, CR LF or CR alone, and a UTF-8 byte-order mark at the very start of the input
// is skipped, even when a block ends inside the mark or between CR and LF; the verdicts are the
// same cut into two blocks anywhere, or fed a byte at a time.
TEST(InputLines, LineEndsAndByteOrderMarkInAnyBlocks) {
    const struct {
        std::string input;
        std::vector<std::string> verdicts;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "0101\r1100\r\r\n0120\r\n\n01",
         {"1 = 0101 2 1 L", "2 = 1100 0 -", "4 ! character 3 is '2', not 0 or 1",
          "6 ! 2 digits; a row has 3 to 26"}},
        {"\r\n\r\r0101\n", {"4 = 0101 2 1 L"}},
        {"0101\r", {"1 = 0101 2 1 L"}},
        {"\xEF\xBB\xBF", {}},
        {"", {}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "01",
         {"1 ! character 1 is U+FEFF, not 0 or 1"}},
        {"0101\n\xEF\xBB\xBF"
         "0101",
         {"1 = 0101 2 1 L", "2 ! character 1 is U+FEFF, not 0 or 1"}},
        // The start of a mark that does not go on is the first line's.
        {"\xEF\xBB"
         "0101",
         {"1 ! character 1 is 0xEF, not 0 or 1"}},
        {"\xEF\xBB", {"1 ! character 1 is 0xEF, not 0 or 1"}},
        {"\xEF\r0101", {"1 ! character 1 is 0xEF, not 0 or 1", "2 = 0101 2 1 L"}},
        {"\xBB\xBF"
         "0101",
         {"1 ! character 1 is 0xBB, not 0 or 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const std::string_view input = c.input;
        EXPECT_EQ(Verdicts({input}), c.verdicts);
        for (std::size_t cut = 0; cut <= input.size(); ++cut)
            EXPECT_EQ(Verdicts({input.substr(0, cut), input.substr(cut)}), c.verdicts)
                << "cut at " << cut;
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < input.size(); ++i) bytes.push_back(input.substr(i, 1));
        EXPECT_EQ(Verdicts(bytes), c.verdicts) << "a byte at a time";
    }
}

struct Answer {
    std::string row;
    int distance = -1;
    std::vector<std::pair<int, char>> moves;  // position and L or R
};

Answer Parse(const std::string& text) {
    std::istringstream words(text);
    Answer answer;
    words >> answer.row >> answer.distance;
    std::string position;
    char direction = 0;
    while (words >> position && position != "-" && words >> direction)
        answer.moves.emplace_back(std::stoi(position), direction);
    return answer;
}

// Plays the move on the game as a player would: two clicks and an arrow button.
void Play(quillot::CandyGame& game, std::pair<int, char> move) {
    game.PickCandy(move.first);
    game.PickCandy(move.first + 1);
    ASSERT_TRUE(move.second == 'L' || move.second == 'R');
    move.second == 'L' ? game.MovePairLeft() : game.MovePairRight();
    game.RecordSnapshot();
}

int Distance(const std::string& row) {
    std::string text;
    EXPECT_EQ(SolveLine(row, SolveOutput::FirstMove, text), LineVerdict::Row) << row;
    return Parse(text).distance;
}

// On rows of every size the game deals: the --path answer solves the game in exactly its distance
// and no sooner, and every --all move leaves a row one move closer.
TEST(SolveLine, PathsAndFirstMovesPlayOutOnTheGame) {
    std::vector<std::string> rows{"0000011111", "1111111111000000000000000"};
    std::mt19937 random(20240613);
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
        for (const char first : {'0', '1'}) {
            std::string row;
            for (int i = 0; i < n; ++i) row += static_cast<char>(first ^ (i % 2));
            rows.push_back(row);
        }
        for (int i = 0; i < 10; ++i) {
            std::string row;
            for (int p = 0; p < n; ++p) row += random() % 2 == 0 ? '0' : '1';
            rows.push_back(row);
        }
    }
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        std::string text;
        ASSERT_EQ(SolveLine(row, SolveOutput::Path, text), LineVerdict::Row);
        const Answer path = Parse(text);
        ASSERT_EQ(path.row, row);
        ASSERT_EQ(path.moves.size(), static_cast<std::size_t>(path.distance)) << text;
        quillot::CandyGame game(quillot::SeededRandom(1));
        ASSERT_TRUE(game.LoadRow(row));
        for (const auto& move : path.moves) {
            ASSERT_FALSE(game.Solved()) << text;
            Play(game, move);
        }
        EXPECT_TRUE(game.Solved()) << text;
        EXPECT_EQ(game.MoveCount(), path.distance);

        ASSERT_EQ(SolveLine(row, SolveOutput::FirstMoves, text), LineVerdict::Row);
        const Answer all = Parse(text);
        EXPECT_EQ(all.distance, path.distance);
        EXPECT_EQ(all.moves.empty(), path.moves.empty()) << text;
        if (!path.moves.empty()) {
            EXPECT_EQ(all.moves.front(), path.moves.front()) << text;
        }
        for (const auto& move : all.moves) {
            quillot::CandyGame first(quillot::SeededRandom(1));
            ASSERT_TRUE(first.LoadRow(row));
            Play(first, move);
            EXPECT_EQ(Distance(first.Row()), path.distance - 1) << text;
        }
    }
}

}  // namespace
