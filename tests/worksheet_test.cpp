// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's description against the solver: its rows, codes and answers, and pages that
// hold every row's candies within the paper.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "row_code.h"
#include "solver.h"
#include "words.h"
#include "worksheet.h"

namespace quillot {
namespace {

// The texts and the candies' digits of the pages, in order.
std::string Texts(const Worksheet& sheet) {
    std::string all;
    for (const SheetPage& page : sheet.pages) {
        // Candy items are passed over here; the test gathers their digits on its own. The line
        // break after each text keeps a later search from matching across two neighbouring items.
        for (const SheetItem& item : page.items) {
            if (item.kind == SheetItem::Kind::Text) all += item.text + "\n";
        }
    }
    return all;
}

TEST(Worksheet, RowsAndAnswersAgreeWithTheSolver) {
    struct Case {
        int size;
        Difficulty difficulty;
        int count;
        std::size_t rows;
    };
    // Sizes 10 and 26 are the smallest and largest tried here. The last two cases ask for a count
    // out of range and expect it to be brought into 1 to 20: 0 gives one row, 25 gives twenty.
    const Case cases[] = {
        {10, Difficulty::Any, 1, 1},    {14, Difficulty::Easy, 5, 5},
        {18, Difficulty::Medium, 12, 12}, {26, Difficulty::Hard, 20, 20},
        {12, Difficulty::Any, 0, 1},    {20, Difficulty::Hard, 25, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::optional<Worksheet> sheet =
            MakeWorksheet(c.size, c.difficulty, c.count, SeededRandom(27));
        // Fatal on purpose: the lines below dereference the sheet and index its rows.
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->rows.size(), c.rows);
        const Band band = BandOf(c.size, c.difficulty);
        std::set<std::string> rows;
        for (const WorksheetRow& row : sheet->rows) {
            EXPECT_EQ(row.row.size(), static_cast<std::size_t>(c.size));
            // The set's insert reports false for a row already in it, so a row repeated within one
            // sheet fails here.
            EXPECT_TRUE(rows.insert(row.row).second) << "twice: " << row.row;
            EXPECT_EQ(ReadRowCode(row.code).row, row.row);
            const std::optional<Hint> hint = FindHint(row.row);
            ASSERT_TRUE(hint);
            EXPECT_EQ(row.distance, hint->distance) << row.row;
            EXPECT_GT(row.distance, 0) << "sorted: " << row.row;
            EXPECT_TRUE(band.Holds(row.distance)) << row.row;
            // The answer's moves sort the row, each one step closer.
            std::string played = row.row;
            // The length has to match first, since the loop then expects the distance to fall to 0
            // exactly at the last move. With distance 3, the hints after the moves must read 2, 1
            // and 0.
            ASSERT_EQ(row.solution.size(), static_cast<std::size_t>(row.distance));
            for (std::size_t i = 0; i < row.solution.size(); ++i) {
                MovePair(played, row.solution[i]);
                EXPECT_EQ(FindHint(played)->distance, row.distance - static_cast<int>(i) - 1);
            }
            EXPECT_TRUE(IsSortedRow(played));
        }
        // Every row's heading and answer is on the pages, and the candies spell the rows.
        const std::string texts = Texts(*sheet);
        std::string digits;
        for (std::size_t i = 0; i < sheet->rows.size(); ++i) {
            const WorksheetRow& row = sheet->rows[i];
            // Headings and answers count rows from 1, the vector from 0.
            const int number = static_cast<int>(i) + 1;
            EXPECT_NE(texts.find(words::WorksheetRowHeading(number, row.code)), std::string::npos);
            EXPECT_NE(texts.find(words::WorksheetAnswer(number, row.code, row.distance,
                                                        row.solution)),
                      std::string::npos);
            digits += row.row;
        }
        std::string drawn;
        for (const SheetPage& page : sheet->pages) {
            for (const SheetItem& item : page.items) {
                // Candies are joined in page and item order and compared with the rows joined in
                // sheet order, so a missing, repeated or misplaced candy shows up as a difference.
                if (item.kind == SheetItem::Kind::Candy) drawn += item.text;
                EXPECT_GE(item.box.left, 0);
                EXPECT_GE(item.box.top, 0);
                // A box may touch the right or bottom edge but not cross it.
                EXPECT_LE(item.box.left + item.box.width, SheetWidth) << item.text;
                EXPECT_LE(item.box.top + item.box.height, SheetHeight) << item.text;
            }
        }
        EXPECT_EQ(drawn, digits);
        // The answers are on pages after the last row's.
        const SheetPage& last = sheet->pages.back();
        bool answers = false;
        // One text must have both the opening word and the bracket; a single such item on the last
        // page is enough.
        for (const SheetItem& item : last.items) answers |= item.text.starts_with("Ред ") &&
                                                            item.text.find(" (") != std::string::npos;
        EXPECT_TRUE(answers);
        // No candy may share the last page, which keeps the answers apart from the rows to solve.
        for (const SheetItem& item : last.items) EXPECT_NE(item.kind, SheetItem::Kind::Candy);
    }
}

TEST(Worksheet, NoSheetForASizeOutsideTheGame) {
    // 9 and 27 lie one step outside the sizes 10 and 26 that the cases above accept.
    EXPECT_FALSE(MakeWorksheet(9, Difficulty::Any, 5, SeededRandom(1)));
    EXPECT_FALSE(MakeWorksheet(27, Difficulty::Any, 5, SeededRandom(1)));
}

}  // namespace
}  // namespace quillot
