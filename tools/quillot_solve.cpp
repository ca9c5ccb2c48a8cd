// quillot-solve: the shortest solution of rows read from standard input, one row a line.
//
// For each row it prints "ROW DISTANCE POS DIR": the fewest moves that sort the row, and the first
// move of one such solution (POS the 0-based position of the pair's left candy, DIR L or R for
// the end it is sent to); a sorted row prints "ROW 0 -". Spaces, tabs and a carriage return
// around a row are ignored and lines left empty are skipped. Any other line gets a message on
// standard error naming its line number; the remaining lines are still answered and the exit
// status is then 1.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "solver.h"

namespace {

std::string_view Trim(std::string_view line) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// What is wrong with a non-empty line that is not a row.
std::string Problem(std::string_view row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(row[i]);
        if (c == '0' || c == '1') continue;
        std::string shown;
        if (c >= 0x20 && c < 0x7F) {
            shown = std::string("'") + static_cast<char>(c) + "'";
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            shown = code;
        }
        return "character " + std::to_string(i + 1) + " is " + shown + ", not 0 or 1";
    }
    return std::to_string(row.size()) + " digits; a row has " +
           std::to_string(quillot::MinSolverRowSize) + " to " +
           std::to_string(quillot::MaxSolverRowSize);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::cerr
            << "usage: " << argv[0] << " < rows\n"
            << "Reads rows of 0 and 1, one a line, and prints for each: ROW DISTANCE POS DIR\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    bool allGood = true;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        const std::string_view row = Trim(line);
        if (row.empty()) continue;
        const std::optional<quillot::Hint> hint = quillot::FindHint(row);
        if (!hint) {
            std::cout.flush();
            std::cerr << "quillot-solve: line " << number << ": not a row: " << Problem(row)
                      << '\n';
            allGood = false;
            continue;
        }
        std::cout << row << ' ' << hint->distance;
        if (hint->move) {
            std::cout << ' ' << hint->move->position << ' '
                      << (hint->move->direction == quillot::Direction::Left ? 'L' : 'R') << '\n';
        } else {
            std::cout << " -\n";
        }
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "quillot-solve: cannot write the answers\n";
        return 1;
    }
    return allGood ? 0 : 1;
}
