// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve_line.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quillot {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Kept as single bytes because SkipMark matches it one byte at a time, possibly across two blocks.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
    return c == '0' || c == '1';
}

// The bytes a UTF-8 character with this first byte takes; 1 for ASCII and for a byte that cannot
// begin one.
std::uint8_t Utf8Length(char first) {
    // Plain char may be signed, so without the cast bytes from 0x80 up would compare as negative
    // and every length would come out as 1.
    const auto b = static_cast<unsigned char>(first);
    return b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
}

// The code of a UTF-8 character of two to four bytes, or nothing when they are not one: too few,
// too long a form, a surrogate or past U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view bytes) {
    // A lone byte is refused here too, so ASCII never decodes and Describe has to deal with it
    // first. A character cut short fails the second test, since its first byte promises more bytes
    // than were collected.
    if (bytes.size() < 2 || bytes.size() != Utf8Length(bytes[0])) return std::nullopt;
    // Both tables are indexed by the number of bytes, so entries 0 and 1 are only fillers.
    constexpr char32_t firstBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The first byte gives its low bits and each later byte six more. E2 82 AC starts as 0x2,
    // becomes 0x82, then 0x20AC.
    char32_t code = static_cast<unsigned char>(bytes[0]) & firstBits[bytes.size()];
    for (std::size_t i = 1; i < bytes.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3Fu);
    // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and so is refused as too
    // long a form.
    if (code < smallest[bytes.size()] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return std::nullopt;
    return code;
}

// A character that would not show between quotes: controls, spaces other than ' ', format
// characters, the common combining marks, private use and non-characters. Not all of Unicode's
// categories, but the code is shown beside any other character as well.
bool Invisible(char32_t code) {
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range ranges[] = {
        {0x0080, 0x00A0},   {0x00AD, 0x00AD},   {0x0300, 0x036F},    {0x0483, 0x0489},
        {0x061C, 0x061C},   {0x1680, 0x1680},   {0x180E, 0x180E},    {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF},   {0x2000, 0x200F},   {0x2028, 0x202F},    {0x205F, 0x206F},
        {0x20D0, 0x20FF},   {0x3000, 0x3000},   {0xD800, 0xF8FF},    {0xFDD0, 0xFDEF},
        {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0xFEFF, 0xFEFF},    {0xFFF0, 0xFFFB},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
    };
    // Catches the last two codes of every plane, such as U+FFFE and U+1FFFF, because the mask
    // ignores the plane and the lowest bit.
    if ((code & 0xFFFE) == 0xFFFE) return true;
    for (const Range& range : ranges)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

// The value in upper-case hexadecimal digits, at least so many.
void AppendHex(std::string& text, char32_t value, int digits) {
    // Eight digits hold any 32-bit value, so the digits asked for must not exceed 8. They are
    // produced lowest first and copied out backwards: 0xE9 with 4 digits gives 00E9.
    char hex[8];
    int length = 0;
    do {
        hex[length++] = "0123456789ABCDEF"[value & 15];
        value >>= 4;
    } while (value != 0 || length < digits);
    while (length > 0) text += hex[--length];
}

// The moves after an answer's distance, "-" for none.
void AppendMoves(std::string& text, std::span<const Move> moves) {
    if (moves.empty()) text += " -";
    for (const Move move : moves) {
        text += ' ';
        text += std::to_string(move.position);
        text += move.direction == Direction::Left ? " L" : " R";
    }
}

}  // namespace

// The first move's answer takes no memory of its own.
void AnswerRow(std::string_view row, SolveOutput output, std::string& text) {
    // The text is overwritten before the solver reads the row, so the row must not be a view into
    // that same string.
    text.assign(row);
    text += ' ';
    switch (output) {
        case SolveOutput::FirstMove: {
            const std::optional<Hint> hint = FindHint(row);
            // The hint is used unchecked: the row has to be one the solver accepts, which a Row
            // verdict from LineReader is there to establish.
            text += std::to_string(hint->distance);
            // The span points at the move inside the hint, which outlives the call, so no vector
            // is needed for a single move.
            AppendMoves(text, hint->move ? std::span<const Move>(&*hint->move, 1)
                                         : std::span<const Move>());
            break;
        }
        case SolveOutput::Path: {
            const std::vector<Move> moves = ShortestSolution(row);
            text += std::to_string(moves.size());
            AppendMoves(text, moves);
            break;
        }
        case SolveOutput::FirstMoves:
            // The distance is asked for separately because the number of possible first moves says
            // nothing about how many moves sort the row.
            text += std::to_string(FindHint(row)->distance);
            AppendMoves(text, ShortestFirstMoves(row));
            break;
    }
}

// Records the first offending character, which decides the line's verdict. A byte that begins a
// longer character leaves the reader collecting the rest; otherwise the state becomes Done and Add
// stops looking at bytes.
void LineReader::Wrong(std::uint64_t position, char c) {
    wrongAt_ = position;
    wrong_[0] = c;
    wrongSize_ = 1;
    wrongNeeds_ = Utf8Length(c);
    state_ = wrongNeeds_ > 1 ? State::Character : State::Done;
}

// A line may arrive in any number of pieces, cut anywhere, even inside a character: the state, the
// counts and the collected bytes carry over from call to call.
void LineReader::Add(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size() && state_ != State::Done; ++i) {
        const char c = bytes[i];
        // Positions count bytes from 1 over the whole line, which leaves 0 free to mean "no blank
        // seen" in blankAt_.
        const std::uint64_t position = length_ + i + 1;
        switch (state_) {
            case State::Leading:
                if (IsDigit(c)) {
                    state_ = State::Digits;
                    row_[0] = c;
                    digits_ = 1;
                } else if (!IsBlank(c)) {
                    Wrong(position, c);
                }
                break;
            case State::Digits:
                if (IsDigit(c) && blankAt_ == 0) {
                    // A run of digits at once: a long line is mostly that.
                    std::size_t end = i + 1;
                    while (end < bytes.size() && IsDigit(bytes[end])) ++end;
                    // The count may pass what size_t holds on 32 bits; an index stays below 26.
                    for (std::size_t j = i; j < end && digits_ + (j - i) < row_.size(); ++j)
                        row_[static_cast<std::size_t>(digits_ + (j - i))] = bytes[j];
                    // Every digit is counted though only the first ones are stored, so an overlong
                    // row can still be reported with its true length.
                    digits_ += end - i;
                    // The loop's own increment then lands on the first byte after the run.
                    i = end - 1;
                } else if (IsBlank(c)) {
                    // A blank after the digits is only a fault if something other than a blank
                    // follows, so the first one is remembered until then. "01 1" is reported at
                    // character 3, the blank, while "011 " is a good row.
                    if (blankAt_ == 0) {
                        blankAt_ = position;
                        blank_ = c;
                    }
                } else if (blankAt_ != 0) {
                    Wrong(blankAt_, blank_);  // a blank inside the row
                } else {
                    Wrong(position, c);
                }
                break;
            case State::Character:
                // Continuation bytes have the form 10xxxxxx. The state ends once the length
                // promised by the first byte is reached, which also bounds what is written to
                // wrong_.
                if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
                    wrong_[wrongSize_++] = c;
                    if (wrongSize_ == wrongNeeds_) state_ = State::Done;
                } else {
                    state_ = State::Done;  // cut short: shown by its first byte
                }
                break;
            case State::Done:
                break;
        }
    }
    length_ += bytes.size();
}

// Needs an earlier call to Wrong, as it reads the first collected byte. Printable ASCII is quoted,
// a decoded character gets its code, with quotes only if it would show, and anything else is given
// as its first byte: a control such as 0x07, or a broken sequence.
void LineReader::Describe(std::string& text) const {
    const std::string_view bytes(wrong_.data(), wrongSize_);
    const auto first = static_cast<unsigned char>(bytes[0]);
    text.assign("character ");
    text += std::to_string(wrongAt_);
    text += " is ";
    if (first >= 0x20 && first < 0x7F) {
        text += '\'';
        text += bytes[0];
        text += '\'';
    } else if (const std::optional<char32_t> code = DecodeUtf8(bytes)) {
        const bool shown = !Invisible(*code);
        if (shown) {
            text += '\'';
            text += bytes;
            text += "' (";
        }
        text += "U+";
        AppendHex(text, *code, 4);
        if (shown) text += ')';
    } else {
        text += "0x";
        AppendHex(text, first, 2);
    }
    text += ", not 0 or 1";
}

// Turns the state at the line's end into a verdict and leaves the row or the message in text,
// nothing for a blank line. The reader is reset afterwards, so it can take the next line at once.
LineVerdict LineReader::Finish(std::string& text) {
    text.clear();
    LineVerdict verdict = LineVerdict::Problem;
    switch (state_) {
        case State::Leading:
            verdict = LineVerdict::Blank;
            break;
        case State::Digits:
            if (digits_ >= MinSolverRowSize && digits_ <= MaxSolverRowSize) {
                text.assign(row_.data(), static_cast<std::size_t>(digits_));
                verdict = LineVerdict::Row;
            } else {
                text.assign(std::to_string(digits_));
                text += digits_ == 1 ? " digit; a row has " : " digits; a row has ";
                text += std::to_string(MinSolverRowSize);
                text += " to ";
                text += std::to_string(MaxSolverRowSize);
            }
            break;
        case State::Character:
        case State::Done:
            Describe(text);
            break;
    }
    *this = LineReader();
    return verdict;
}

// Only a view is kept, so the bytes must stay in place, and NextLine must be called until it
// returns nothing before another block is added, or the unread rest is lost.
void InputLines::Add(std::string_view block) {
    block_ = block;
}

// Matched bytes are withheld and only counted, since the mark may be split between blocks. On a
// mismatch they are handed to the line from the constant: EF BB followed by "0" is then reported
// as character 1 being 0xEF. A complete mark never reaches the line, so positions start after it.
void InputLines::SkipMark() {
    while (!started_ && !block_.empty()) {
        if (block_.front() != ByteOrderMark[marked_]) {
            line_.Add(ByteOrderMark.substr(0, marked_));
            started_ = true;
            return;
        }
        block_.remove_prefix(1);
        started_ = ++marked_ == ByteOrderMark.size();
    }
}

std::optional<LineVerdict> InputLines::NextLine(std::string& text) {
    SkipMark();
    // The LF of a CR LF pair is dropped here rather than when the CR is found, because it may only
    // come with the next block. The flag therefore survives an empty block.
    if (afterReturn_ && !block_.empty()) {
        if (block_.front() == '\n') block_.remove_prefix(1);
        afterReturn_ = false;
    }
    const auto end = std::find_if(block_.begin(), block_.end(), IsLineEnd);
    const auto length = static_cast<std::size_t>(end - block_.begin());
    line_.Add(block_.substr(0, length));
    // No line end yet: the piece is already in the line reader, and the line goes on with the next
    // block.
    if (end == block_.end()) {
        block_ = {};
        return std::nullopt;
    }
    afterReturn_ = *end == '\r';
    block_.remove_prefix(length + 1);
    // Counted before the verdict is returned, so the count already includes this line when the
    // caller reports on it.
    ++lines_;
    return line_.Finish(text);
}

LineVerdict InputLines::Finish(std::string& text) {
    // Input that ends partway through a mark still has those bytes withheld; they are handed over
    // now, so they are reported instead of vanishing.
    if (!started_) line_.Add(ByteOrderMark.substr(0, marked_));
    ++lines_;
    return line_.Finish(text);
}

// Takes one line without its line break; a trailing LF would count as a wrong character.
LineVerdict SolveLine(std::string_view line, SolveOutput output, std::string& text) {
    LineReader reader;
    reader.Add(line);
    // A separate string, because AnswerRow writes to text while it still reads the row.
    std::string read;
    const LineVerdict verdict = reader.Finish(read);
    if (verdict == LineVerdict::Row) {
        AnswerRow(read, output, text);
    } else {
        text = std::move(read);
    }
    return verdict;
}

}  // namespace quillot
