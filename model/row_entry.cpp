// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_entry.h"

#include <algorithm>

#include "candy_game.h"

namespace quillot {
namespace {

// Scans text byte by byte for digits and stops at the first character that is neither a digit nor
// white space. Between pieces the reader keeps just the running counts, the first digits and a few
// bytes of that bad character. Finish turns this state into a verdict without changing it, and
// ReadRowEntry feeds the same reader a single piece.
constexpr std::size_t LongestCharacter = 4;  // bytes of UTF-8

// Length in bytes of the UTF-8 character that starts at text[at]; a malformed one counts as one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 1;
    // A character cut off by the end of the text is malformed: lead byte 0xE2 with one byte after
    // it gives 1, not 3.
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void RowEntryReader::Read(std::string_view piece) {
    if (bad_) {
        // With 1 byte in tail_, at most 3 more are taken; with 4, none.
        tail_.append(piece.substr(0, LongestCharacter - std::min(tail_.size(), LongestCharacter)));
        return;
    }
    for (std::size_t at = 0; at < piece.size(); ++at) {
        const char c = piece[at];
        if (c == '0' || c == '1') {
            ++entry_.digits;
            // Digits beyond MaxRowSize are still counted, so that Finish can report TooLong.
            if (entry_.digits <= static_cast<std::size_t>(MaxRowSize)) entry_.row.push_back(c);
        } else if (!IsSpace(c)) {
            bad_ = true;
            // read_ covers the earlier pieces only: after 5 bytes, index 2 here gives offset 7.
            entry_.offset = read_ + at;
            tail_ = piece.substr(at, LongestCharacter);
            return;
        }
    }
    read_ += piece.size();
}

bool RowEntryReader::Decided() const {
    return bad_ && tail_.size() >= LongestCharacter;
}

RowEntry RowEntryReader::Finish() const {
    RowEntry entry = entry_;
    // Tested first because counting stopped at the bad character, so digits says nothing about the
    // whole length.
    if (bad_) {
        entry.error = RowEntryError::BadCharacter;
        entry.character = tail_.substr(0, CharacterLength(tail_, 0));
    } else if (entry.digits == 0) {
        entry.error = RowEntryError::Empty;
    } else if (entry.digits < static_cast<std::size_t>(MinRowSize)) {
        entry.error = RowEntryError::TooShort;
    } else if (entry.digits > static_cast<std::size_t>(MaxRowSize)) {
        entry.error = RowEntryError::TooLong;
    }
    if (entry.error != RowEntryError::None) entry.row.clear();
    return entry;
}

RowEntry ReadRowEntry(std::string_view text) {
    RowEntryReader reader;
    reader.Read(text);
    return reader.Finish();
}

}  // namespace quillot
