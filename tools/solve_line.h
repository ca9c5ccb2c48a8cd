// SPDX-License-Identifier: GPL-3.0-or-later
// quillot-solve's work on its input, apart from the reading and writing: the input comes in blocks
// and a line's bytes in pieces of any size, held in memory that stays the same whatever the line's
// length; the verdict on a line is the row it holds or what is wrong with it, and a row's answer
// is written apart.
//
// The input is cut into lines at each "\n", "\r\n" or "\r" alone, and a UTF-8 byte-order mark at
// its very start is dropped. A line holds one row of 0 and 1 (MinSolverRowSize to
// MaxSolverRowSize digits), with spaces and tabs allowed before and after it; a line of those
// alone is blank. An answer is "ROW DISTANCE" and then the moves the output asks for, each as
// "POS DIR" (POS the 0-based position of the pair's left candy, DIR L or R for the end it is sent
// to), or "-" when there are none: a sorted row has none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver.h"

namespace quillot {

// The moves an answer gives after the distance.
enum class SolveOutput {
    FirstMove,   // the first move of one shortest solution (FindHint's)
    Path,        // every move of that solution, in order
    FirstMoves,  // every move that brings the row one step closer, as ShortestFirstMoves lists them
};

enum class LineVerdict {
    Blank,    // nothing to answer
    Row,      // a row to answer
    Problem,  // not a row
};

// Reads one line after another: Add the bytes of a line (everything before its line end, in as many
// pieces as they come), then Finish it.
class LineReader {
  public:
    void Add(std::string_view bytes);
    // The verdict on the line added since the last Finish, which starts the next line. text
    // becomes the row's digits, or what is wrong with the line, e.g.
    // "character 9 is '2', not 0 or 1" (counted from the start of the line as written) or
    // "30 digits; a row has 3 to 26"; it is left empty for a blank line.
    LineVerdict Finish(std::string& text);

  private:
    enum class State : std::uint8_t {
        Leading,    // blanks only, so far
        Digits,     // a row's digits, perhaps followed by blanks
        Character,  // a character that is not allowed, and more of its UTF-8 bytes to come
        Done,       // that character is known; the rest of the line does not matter
    };

    void Wrong(std::uint64_t position, char c);
    void Describe(std::string& text) const;

    State state_ = State::Leading;
    std::uint64_t length_ = 0;  // bytes added so far
    std::uint64_t digits_ = 0;  // the row's digits so far; the first ones are kept in row_
    std::array<char, MaxSolverRowSize> row_{};
    std::uint64_t blankAt_ = 0;    // where the blanks after the last digit begin (from 1), or 0
    char blank_ = 0;               // the first of them
    std::uint64_t wrongAt_ = 0;    // where the character that is not allowed stands (from 1)
    std::array<char, 4> wrong_{};  // its bytes, as many as wrongSize_
    std::uint8_t wrongSize_ = 0;
    std::uint8_t wrongNeeds_ = 0;  // the bytes its first byte calls for in UTF-8
};

// Cuts the input into lines as its blocks come, at line ends and byte-order marks cut across
// blocks too, and gives the verdict on each line as LineReader does; it holds no more of the
// input than one block.
class InputLines {
  public:
    // The next block of the input; it must stay as it is until NextLine returns nothing.
    void Add(std::string_view block);
    // The verdict on the next line that the blocks so far end, or nothing when the block ends
    // first.
    std::optional<LineVerdict> NextLine(std::string& text);
    // At the end of the input: the verdict on the line it leaves without a line end, which is
    // blank when it ended with one.
    LineVerdict Finish(std::string& text);
    // The number of the line of the last verdict, counted from 1.
    std::uint64_t LineNumber() const { return lines_; }

  private:
    // Drops the byte-order mark as its bytes come; any other start goes to the first line.
    void SkipMark();

    LineReader line_;
    std::string_view block_;
    std::uint64_t lines_ = 0;   // lines given a verdict
    std::uint8_t marked_ = 0;   // bytes of the byte-order mark at the start, so far
    bool started_ = false;      // past where the byte-order mark can stand
    bool afterReturn_ = false;  // the last line ended in "\r", so a "\n" next ends no line
};

// The answer line for a row, without its line break: the row, its distance and the moves the
// output asks for. The row must be one the solver takes.
void AnswerRow(std::string_view row, SolveOutput output, std::string& text);

// The verdict on a whole line, as LineReader gives it, with a row's answer in text.
LineVerdict SolveLine(std::string_view line, SolveOutput output, std::string& text);

}  // namespace quillot
