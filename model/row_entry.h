// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a row that a person typed or pasted: digits 0 and 1, with spaces between them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillot {

enum class RowEntryError {
    None,
    Empty,         // no digits at all
    BadCharacter,  // a character that is neither 0, 1 nor white space
    TooShort,      // fewer than MinRowSize digits
    TooLong,       // more than MaxRowSize digits
};

struct RowEntry {
    RowEntryError error = RowEntryError::None;
    std::string row;         // the digits, when error is None
    std::size_t digits = 0;  // how many digits 0/1 the text holds (all of them, when too long)
    // BadCharacter: where the character starts in the text, in bytes. Everything before it is
    // digits and white space, a byte each, so this also counts the characters before it.
    std::size_t offset = 0;
    std::string character;  // BadCharacter: its UTF-8 bytes (one, when malformed)
};

// Reads UTF-8 text. Spaces, tabs and line breaks are allowed anywhere; the first character
// that is anything else is reported (a malformed byte as a character of its own). Linear in
// the text's length, whatever its size.
RowEntry ReadRowEntry(std::string_view text);

// Reads a text that arrives in pieces, split anywhere, even inside a character, and comes to
// the answer ReadRowEntry gives for the whole; it keeps no more than a row's worth of it.
class RowEntryReader {
  public:
    void Read(std::string_view piece);
    // A bad character is known in full: no further piece can change the answer.
    bool Decided() const;
    // The answer for all the pieces read.
    RowEntry Finish() const;

  private:
    RowEntry entry_;
    std::size_t read_ = 0;  // bytes
    bool bad_ = false;
    std::string tail_;  // up to four bytes from the bad character on
};

}  // namespace quillot
