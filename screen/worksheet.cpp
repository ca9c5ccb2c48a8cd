// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include <algorithm>
#include <set>

#include "palette.h"
#include "row_code.h"
#include "solver.h"
#include "words.h"

namespace quillot {

namespace {

// Deals a set of distinct, unsorted rows and turns them into pages of positioned text, candies and
// rules. MakeWorksheet collects the rows with their codes and solutions, then hands the whole
// sheet to LayOut, which places one block per row, the answers from a fresh page on, and the
// footers last. Positions are measured from the top left corner of the page, and a running top
// carries the height used so far.
constexpr double Margin = 15;
constexpr double Width = SheetWidth - 2 * Margin;
constexpr double Bottom = SheetHeight - Margin;
constexpr double RowHeadingHeight = 6;
constexpr double CandyHeight = 9;
constexpr double NumberHeight = 4.5;
constexpr double RuleGap = 8;
constexpr int Rules = 2;
constexpr double BlockGap = 5;
// Has to cover what AddBlock uses: 6 + 9 + 4.5 + 2 + 2 * 8 = 37.5, plus the gap of 5, makes 42.5.
// A change to the steps in AddBlock needs the same change here, or blocks overlap or run into the
// footer.
constexpr double BlockHeight =
    RowHeadingHeight + CandyHeight + NumberHeight + 2 + Rules * RuleGap + BlockGap;
constexpr double FooterHeight = 6;
constexpr double AnswerHeight = 11;

SheetItem Text(SheetBox box, std::string text, double points, bool bold = false) {
    return SheetItem{.kind = SheetItem::Kind::Text, .box = box, .text = std::move(text),
                     .points = points, .bold = bold};
}

// One row's block from the top: its heading, its candies with their numbers, rules for moves.
void AddBlock(SheetPage& page, double top, int number, const WorksheetRow& row) {
    page.items.push_back(Text({Margin, top, Width, RowHeadingHeight},
                              words::WorksheetRowHeading(number, row.code), 11, true));
    top += RowHeadingHeight;
    // Cells are 12 wide until the row would outgrow Width; then they shrink so that the last candy
    // still ends inside the right margin.
    const double cell = std::min(12.0, Width / static_cast<double>(row.row.size()));
    for (std::size_t i = 0; i < row.row.size(); ++i) {
        const double left = Margin + cell * static_cast<double>(i);
        const Rgb face = row.row[i] == '0' ? DarkFace : LightFace;
        page.items.push_back(SheetItem{.kind = SheetItem::Kind::Candy,
                                       .box = {left, top, cell, CandyHeight},
                                       .text = std::string(1, row.row[i]),
                                       .points = 12,
                                       .bold = true,
                                       .centred = true,
                                       .face = face,
                                       .ink = palette::DigitOn(face)});
        // Numbers count from 1, since the pupils write a move as the numbers of its pair.
        SheetItem numberText = Text({left, top + CandyHeight, cell, NumberHeight},
                                    std::to_string(i + 1), 7);
        numberText.centred = true;
        page.items.push_back(numberText);
    }
    top += CandyHeight + NumberHeight + 2;
    page.items.push_back(Text({Margin, top, 20, RuleGap}, std::string(words::WorksheetMoves), 10));
    for (int r = 0; r < Rules; ++r) {
        // Both rules start 18 in from the margin, so the second lines up under the first and not
        // under the label.
        page.items.push_back(SheetItem{.kind = SheetItem::Kind::Rule,
                                       .box = {Margin + 18, top, Width - 18, RuleGap},
                                       .ink = palette::Of("Separator")});
        top += RuleGap;
    }
}

std::vector<SheetPage> LayOut(const Worksheet& sheet) {
    std::vector<SheetPage> pages(1);
    double top = Margin;
    // Counts the rows really dealt, so the heading agrees with the blocks below it.
    const int count = static_cast<int>(sheet.rows.size());
    pages[0].items.push_back(
        Text({Margin, top, Width, 8}, words::WorksheetHeading(sheet.size, sheet.difficulty, count),
             15, true));
    top += 9;
    pages[0].items.push_back(Text({Margin, top, Width, 7}, std::string(words::WorksheetNameLine), 11));
    top += 8;
    pages[0].items.push_back(Text({Margin, top, Width, 10}, std::string(words::WorksheetTask), 10));
    top += 12;
    for (int i = 0; i < count; ++i) {
        // Tested before the block is placed, so a block is never split between pages.
        if (top + BlockHeight > Bottom - FooterHeight) {
            pages.emplace_back();
            top = Margin;
        }
        AddBlock(pages.back(), top, i + 1, sheet.rows[static_cast<std::size_t>(i)]);
        top += BlockHeight;
    }
    // The answers start a page of their own, to be kept by the teacher.
    pages.emplace_back();
    top = Margin;
    pages.back().items.push_back(
        Text({Margin, top, Width, 8}, std::string(words::WorksheetAnswers), 15, true));
    top += 10;
    for (int i = 0; i < count; ++i) {
        if (top + AnswerHeight > Bottom - FooterHeight) {
            pages.emplace_back();
            top = Margin;
        }
        const WorksheetRow& row = sheet.rows[static_cast<std::size_t>(i)];
        // The page is looked up anew for each answer, because emplace_back may move the pages in
        // memory.
        pages.back().items.push_back(
            Text({Margin, top, Width, AnswerHeight},
                 words::WorksheetAnswer(i + 1, row.code, row.distance, row.solution), 10));
        top += AnswerHeight;
    }
    // Footers wait until here because each one names the total, known only once the answers are
    // laid out.
    const int total = static_cast<int>(pages.size());
    for (int p = 0; p < total; ++p) {
        SheetItem footer = Text({Margin, Bottom - FooterHeight + 1, Width, FooterHeight - 1},
                                words::PageNumber(p + 1, total), 8);
        footer.centred = true;
        pages[static_cast<std::size_t>(p)].items.push_back(footer);
    }
    return pages;
}

}  // namespace

std::optional<Worksheet> MakeWorksheet(int size, Difficulty difficulty, int count,
                                       RandomSource random) {
    // The range is tested first, so the solver is asked only about sizes the game allows. A bad
    // size gives no worksheet, while a count out of range is merely clamped.
    if (size < MinRowSize || size > MaxRowSize || !SolverReadyForSize(size)) return std::nullopt;
    Worksheet sheet;
    sheet.size = size;
    sheet.difficulty = difficulty;
    count = std::clamp(count, MinWorksheetRows, MaxWorksheetRows);
    CandyGame game(std::move(random));
    const Band band = BandOf(size, difficulty);
    std::set<std::string> dealt;
    // Sorted and repeated rows are dealt again; a few tries more than rows always suffice, as
    // every band holds thousands of rows.
    for (int tries = 0; static_cast<int>(sheet.rows.size()) < count && tries < 100 * count;
         ++tries) {
        DealWithin(game, size, band);
        const std::string& row = game.Row();
        // The insert both tests and records: second is false when the row is already on the sheet.
        if (IsSortedRow(row) || !dealt.insert(row).second) continue;
        std::vector<Move> solution = ShortestSolution(row);
        // Taken before the solution is moved into the sheet, which leaves the local vector
        // unspecified.
        const int distance = static_cast<int>(solution.size());
        sheet.rows.push_back(WorksheetRow{row, RowCode(row), distance, std::move(solution)});
    }
    sheet.pages = LayOut(sheet);
    return sheet;
}

}  // namespace quillot
