// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet to print for a class: rows of one size and difficulty with their codes, each
// drawn as candies with their numbers and room to write the moves, and a page of answers with
// each row's fewest moves and one shortest solution. Described once, in millimetres on A4
// pages, for every front end to draw as it is. Plain C++20: no toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "candy_game.h"
#include "difficulty.h"
#include "palette.h"

namespace quillot {

inline constexpr int MinWorksheetRows = 1;
inline constexpr int MaxWorksheetRows = 20;

struct WorksheetRow {
    std::string row;
    std::string code;
    int distance = 0;
    std::vector<Move> solution;  // one shortest solution, distance moves
};

// A rectangle on the page, in millimetres from its top left corner.
struct SheetBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const SheetBox&, const SheetBox&) = default;
};

// One thing drawn on a page: words (wrapped within the box, from its top left), a candy (its
// face filled, its digit centred in its ink, a thin outline) or a rule to write on (the box's
// bottom edge).
struct SheetItem {
    enum class Kind { Text, Candy, Rule };
    Kind kind = Kind::Text;
    SheetBox box;
    std::string text = {};  // Text: the words; Candy: the digit
    double points = 10;     // Text: the type size
    bool bold = false;
    bool centred = false;
    Rgb face = palette::Of("Base");
    Rgb ink = palette::Of("Text");  // a Rule's line, a candy's outline is Text
    friend bool operator==(const SheetItem&, const SheetItem&) = default;
};

struct SheetPage {
    std::vector<SheetItem> items;
};

struct Worksheet {
    int size = MinRowSize;
    Difficulty difficulty = Difficulty::Any;
    std::vector<WorksheetRow> rows;
    std::vector<SheetPage> pages;  // the rows' pages, then the answers'
};

inline constexpr double SheetWidth = 210;   // A4, portrait
inline constexpr double SheetHeight = 297;

// Deals count rows (clamped to 1..20) of the size and difficulty, none of them sorted and no two
// alike, with the game's own dealing rule, and lays them out. Empty for a size outside the
// game's, or while the solver cannot answer at once for every row of the size.
std::optional<Worksheet> MakeWorksheet(int size, Difficulty difficulty, int count,
                                       RandomSource random);

}  // namespace quillot
