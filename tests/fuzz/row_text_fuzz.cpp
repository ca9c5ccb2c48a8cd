// Reads any bytes as a typed row and checks that the answer is consistent with the text.
#include "candy_game.h"
#include "row_entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool DigitOrSpace(char c) {
    return c == '0' || c == '1' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillot;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RowEntry entry = ReadRowEntry(text);
    std::size_t digits = 0;
    for (const char c : text) digits += c == '0' || c == '1' ? 1 : 0;
    CandyGame game(SeededRandom(1));

    // The same text in three pieces, cut where its first bytes say.
    RowEntryReader reader;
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

    switch (entry.error) {
        case RowEntryError::None:
            Require(entry.row.size() >= MinRowSize && entry.row.size() <= MaxRowSize, "length");
            Require(entry.digits == entry.row.size() && digits == entry.digits, "digit count");
            Require(game.LoadRow(entry.row) && game.Row() == entry.row, "the game refused it");
            break;
        case RowEntryError::BadCharacter: {
            Require(entry.row.empty(), "bad character report");
            const std::size_t offset = entry.offset;
            Require(!entry.character.empty() && offset + entry.character.size() <= size &&
                        text.substr(offset, entry.character.size()) == entry.character,
                    "the character is not where the offset says");
            Require(!DigitOrSpace(entry.character[0]), "a digit or space reported as bad");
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
            Require(digits > MaxRowSize && entry.digits == digits, "too long");
            break;
    }
    return 0;
}
