// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a typed row and checks that the answer is consistent with the text, and
// that what the screen says of it is one line of valid UTF-8, empty exactly for a good row.
#include "candy_game.h"
#include "row_entry.h"
#include "words.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Aborts instead of returning a failure because the fuzzer records a crash as a finding, and
// unlike assert it still works when NDEBUG is defined.
void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Used in both directions on a bad character report: the reported character must fail this test
// and every byte before it must pass.
bool DigitOrSpace(char c) {
    return c == '0' || c == '1' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or codes past U+10FFFF).
bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
        const std::uint8_t lead = byte(i);
        // C0 and C1 could only begin overlong forms and F5 upwards only codes past the limit, so
        // they get 0, as does a stray continuation byte.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF             ? 3
                                   : lead >= 0xF0 && lead <= 0xF4             ? 4
                                                                              : 0;
        // Rejecting 0 here also keeps the outer loop advancing, and the size test keeps the reads
        // of later bytes inside the text.
        if (length == 0 || i + length > text.size()) return false;
        // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For
        // ASCII the mask is 0x3F and loses a bit, which is harmless since no check below depends
        // on it.
        std::uint32_t code = lead & (0xFFu >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            code = code << 6 | (byte(i + k) & 0x3Fu);
        }
        // Smallest code by length, so E0 80 80, which decodes to 0, fails against 0x800.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillot;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RowEntry entry = ReadRowEntry(text);
    // Counted apart from the reader, to check the counts it reports.
    std::size_t digits = 0;
    for (const char c : text) digits += c == '0' || c == '1' ? 1 : 0;
    CandyGame game(SeededRandom(1));

    // The same text in three pieces, cut where its first bytes say.
    RowEntryReader reader;
    // Gives 0 <= first <= second <= size, so any piece may be empty and a cut may split a
    // character. Ten bytes starting "10" (49, 48) give first = 49 % 11 = 5 and second = 5 + 48 % 6
    // = 5: an empty middle piece.
    const std::size_t first = size == 0 ? 0 : data[0] % (size + 1);
    const std::size_t second = size < 2 ? size : first + data[1] % (size - first + 1);
    reader.Read(text.substr(0, first));
    reader.Read(text.substr(first, second - first));
    reader.Read(text.substr(second));
    const RowEntry pieces = reader.Finish();
    Require(pieces.error == entry.error && pieces.row == entry.row &&
                pieces.digits == entry.digits && pieces.offset == entry.offset &&
                pieces.character == entry.character,
            "pieces read otherwise than the whole");

    const std::string message = words::RowEntryMessage(entry);
    Require(message.empty() == (entry.error == RowEntryError::None), "a message for a good row");
    Require(ValidUtf8(message), "the message is not valid UTF-8");
    Require(message.find('\n') == std::string::npos, "the message takes more than one line");

    switch (entry.error) {
        case RowEntryError::None:
            Require(entry.row.size() >= MinRowSize && entry.row.size() <= MaxRowSize, "length");
            Require(entry.digits == entry.row.size() && digits == entry.digits, "digit count");
            Require(game.LoadRow(entry.row) && game.Row() == entry.row, "the game refused it");
            break;
        case RowEntryError::BadCharacter: {
            Require(entry.row.empty(), "bad character report");
            const std::size_t offset = entry.offset;
            // The bounds are tested before substr, which throws for an offset past the end, and
            // the non-empty test makes character[0] below valid.
            Require(!entry.character.empty() && offset + entry.character.size() <= size &&
                        text.substr(offset, entry.character.size()) == entry.character,
                    "the character is not where the offset says");
            Require(!DigitOrSpace(entry.character[0]), "a digit or space reported as bad");
            // Shows that the report names the first bad character, not a later one.
            for (std::size_t i = 0; i < offset; ++i) {
                Require(DigitOrSpace(text[i]), "something other than digits and spaces before it");
            }
            break;
        }
        case RowEntryError::Empty:
            Require(digits == 0, "empty with digits");
            break;
        case RowEntryError::TooShort:
            Require(digits > 0 && digits < MinRowSize && entry.digits == digits, "too short");
            break;
        case RowEntryError::TooLong:
            // The count must cover the whole text, not stop at the limit.
            Require(digits > MaxRowSize && entry.digits == digits, "too long");
            break;
    }
    return 0;
}
