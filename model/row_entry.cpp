#include "row_entry.h"

#include "candy_game.h"

namespace quillot {
namespace {

// Length in bytes of the UTF-8 character that starts at text[at]; a malformed one counts as one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 1;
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

RowEntry ReadRowEntry(std::string_view text) {
    RowEntry entry;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '0' || c == '1') {
            ++entry.digits;
            if (entry.digits <= static_cast<std::size_t>(MaxRowSize)) entry.row.push_back(c);
        } else if (!IsSpace(c)) {
            entry.error = RowEntryError::BadCharacter;
            entry.offset = at;
            entry.character = text.substr(at, CharacterLength(text, at));
            entry.row.clear();
            return entry;
        }
    }
    if (entry.digits == 0) {
        entry.error = RowEntryError::Empty;
    } else if (entry.digits < static_cast<std::size_t>(MinRowSize)) {
        entry.error = RowEntryError::TooShort;
    } else if (entry.digits > static_cast<std::size_t>(MaxRowSize)) {
        entry.error = RowEntryError::TooLong;
    }
    if (entry.error != RowEntryError::None) entry.row.clear();
    return entry;
}

}  // namespace quillot
