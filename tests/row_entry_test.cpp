// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_entry.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillot;

namespace {

// Checks the reader that turns text into a row of the digits 0 and 1 or names what is wrong with
// it. One table of texts drives two parameterized tests: the first reads each text in one call and
// compares the outcome with the table, and the second feeds it in pieces and compares that with
// the one-call outcome. The plain tests at the end follow one reader through successive calls and
// check the digit count.
struct EntryCase {
    const char* name;
    std::string text;
    RowEntryError error;
    std::string row;        // when valid
    // Counted from 1 with spaces included, while the entry's offset counts from 0: the comma in "1
    // 0 1,1" has offset 5 and position 6.
    std::size_t position;   // of a bad character
    std::string character;  // the bad character itself
};

class RowEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(RowEntryTest, ReadsDigitsOrSaysWhatIsWrong) {
    const EntryCase& c = GetParam();
    const RowEntry entry = ReadRowEntry(c.text);
    EXPECT_EQ(entry.error, c.error);
    EXPECT_EQ(entry.row, c.row);
    if (c.error == RowEntryError::BadCharacter) {
        EXPECT_EQ(entry.offset + 1, c.position);
        EXPECT_EQ(std::string(entry.character), c.character);
    }
}

// The text in pieces: byte by byte, and cut in two at every place (for short texts).
TEST_P(RowEntryTest, PiecesCutAnywhereGiveTheAnswerForTheWhole) {
    const EntryCase& c = GetParam();
    const RowEntry whole = ReadRowEntry(c.text);
    const auto same = [&](const RowEntry& entry, const std::string& how) {
        EXPECT_EQ(entry.error, whole.error) << how;
        EXPECT_EQ(entry.row, whole.row) << how;
        EXPECT_EQ(entry.digits, whole.digits) << how;
        EXPECT_EQ(entry.offset, whole.offset) << how;
        EXPECT_EQ(entry.character, whole.character) << how;
    };
    RowEntryReader bytes;
    // The view covers a copy of one byte that ends with the loop step, so the reader must keep
    // what it needs before Read returns.
    for (const char b : c.text) bytes.Read(std::string_view(&b, 1));
    same(bytes.Finish(), "byte by byte");
    // Cutting the 100000-digit texts at every place would read them about 100000 times over.
    if (c.text.size() > 100) return;
    // The first and last cuts leave one half empty, so an empty piece must not change the answer.
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
        RowEntryReader halves;
        halves.Read(std::string_view(c.text).substr(0, cut));
        halves.Read(std::string_view(c.text).substr(cut));
        same(halves.Finish(), "cut at " + std::to_string(cut));
    }
}

const std::string kLongPaste(100000, '0');

// The limits are 10 and 26 digits, and a bad character outranks a wrong length, as the long paste
// ending in "!" shows. Some literals are split because a hex escape would otherwise swallow the
// digits after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, RowEntryTest,
    testing::Values(
        EntryCase{"ten_digits", "1011001001", RowEntryError::None, "1011001001", 0, ""},
        EntryCase{"twenty_six_digits", "10110010011011001001101100", RowEntryError::None,
                  "10110010011011001001101100", 0, ""},
        EntryCase{"spaces_tabs_and_line_ends", " 1 0 1 1\t0 0 1 0 0 1\r\n", RowEntryError::None,
                  "1011001001", 0, ""},
        EntryCase{"empty", "", RowEntryError::Empty, "", 0, ""},
        EntryCase{"only_spaces", "   \n", RowEntryError::Empty, "", 0, ""},
        EntryCase{"nine_digits", "101100100", RowEntryError::TooShort, "", 0, ""},
        EntryCase{"twenty_seven_digits", "101100100110110010011011001", RowEntryError::TooLong, "",
                  0, ""},
        EntryCase{"a_letter", "10110x1001", RowEntryError::BadCharacter, "", 6, "x"},
        EntryCase{"another_digit", "1011021001", RowEntryError::BadCharacter, "", 6, "2"},
        EntryCase{"a_comma_after_spaces", "1 0 1,1", RowEntryError::BadCharacter, "", 6, ","},
        EntryCase{"fullwidth_one",
                  "10110\xEF\xBC\x91"
                  "1001",
                  RowEntryError::BadCharacter, "", 6, "\xEF\xBC\x91"},
        EntryCase{"arabic_indic_zero",
                  "\xD9\xA0"
                  "011001001",
                  RowEntryError::BadCharacter, "", 1, "\xD9\xA0"},
        EntryCase{"cyrillic_letter_after_one", "1\xD0\xB0", RowEntryError::BadCharacter, "", 2,
                  "\xD0\xB0"},
        EntryCase{"broken_utf8_counts_as_one",
                  "10\xE2\x28"
                  "1",
                  RowEntryError::BadCharacter, "", 3, "\xE2"},
        EntryCase{"very_long_paste", kLongPaste, RowEntryError::TooLong, "", 0, ""},
        EntryCase{"very_long_paste_with_a_bad_end", kLongPaste + "!", RowEntryError::BadCharacter,
                  "", 100001, "!"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RowEntryReader, IsDecidedOnceTheBadCharacterIsWhole) {
    RowEntryReader reader;
    reader.Read("0101 1\xEF\xBC");  // the first two bytes of a full-width one
    EXPECT_FALSE(reader.Decided());
    reader.Read("\x91");
    EXPECT_FALSE(reader.Decided());  // a character has up to four bytes
    // This byte cannot continue a character, so it closes the pending one.
    reader.Read("1");
    EXPECT_TRUE(reader.Decided());
    // Text after the decision leaves the error, offset and character as they were.
    reader.Read("x");
    const RowEntry entry = reader.Finish();
    EXPECT_EQ(entry.error, RowEntryError::BadCharacter);
    EXPECT_EQ(entry.offset, 6u);
    EXPECT_EQ(entry.character, "\xEF\xBC\x91");
}

TEST(RowEntry, CountsEveryDigitOfATooLongRow) {
    // Counting goes on past the limit of 26, and spaces are not counted.
    EXPECT_EQ(ReadRowEntry(kLongPaste).digits, 100000u);
    EXPECT_EQ(ReadRowEntry("1 0 1").digits, 3u);
}

}  // namespace
