// SPDX-License-Identifier: GPL-3.0-or-later
// quillot-solve: the shortest solution of rows read from standard input, one row a line.
//
//   quillot-solve [--path | --all | -h | --help | --version] < rows
//
// For each row it prints "ROW DISTANCE POS DIR": the fewest moves that sort the row, and the first
// move of one such solution (POS the 0-based position of the pair's left candy, DIR L or R for
// the end it is sent to); a sorted row prints "ROW 0 -". With --path the line goes on with every
// move of that solution in order, "ROW DISTANCE POS DIR POS DIR ...", DISTANCE moves in all; with
// --all it lists every move that brings the row one step closer, the left moves by position and
// then the right ones, the first of them the move printed without an option. A sorted row prints
// "ROW 0 -" either way. --version prints the tool's name and version.
//
// A line ends in LF, CR LF or CR alone, and a UTF-8 byte-order mark at the start of the input is
// skipped. Spaces and tabs around a row are ignored and lines left empty are skipped.
// Any other line gets a message on standard error naming its line number, and for a character
// that is not allowed its position in the line as written; the remaining lines are still answered
// and the exit status is then 1. A line of any length is read in the same small memory. When the
// input cannot be read, or the answers cannot be written, a message says so and the status is 1;
// a wrong option is named, with the usage, and the status is 2. Answers are written in blocks, and
// whenever the tool waits for more input.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "solve_line.h"

namespace {

constexpr const char* Usage =
    "usage: quillot-solve [--path | --all | -h | --help | --version] < rows\n";

constexpr const char* Help =
    "Reads rows of 0 and 1, 3 to 26 digits, one a line, and prints for each the fewest moves\n"
    "that sort it into one kind on each side. A move sends the pair at positions POS and POS + 1\n"
    "(counted from 0) to the left end (DIR L) or to the right end (DIR R).\n"
    "\n"
    "  (no option)  ROW DISTANCE POS DIR          the first move of a shortest solution\n"
    "  --path       ROW DISTANCE POS DIR ...      all DISTANCE moves of that solution, in order\n"
    "  --all        ROW DISTANCE POS DIR ...      every move that brings the row one step closer\n"
    "  -h, --help   prints this and exits\n"
    "  --version    prints the version and exits\n"
    "\n"
    "A sorted row prints ROW 0 -. A line ends in LF, CR LF or CR, and a UTF-8 byte-order mark at\n"
    "the start is skipped. Spaces and tabs around a row are ignored and blank lines skipped.\n"
    "Any other line gets a message on standard error with its line number, and the other lines\n"
    "are still answered.\n"
    "Exit status: 0; 1 when a line was not a row, or the input could not be read or the answers\n"
    "not written; 2 for a wrong option.\n";

bool WriteFailed() {
    if (std::cout) return false;
    std::cerr << "quillot-solve: cannot write the answers\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    quillot::SolveOutput output = quillot::SolveOutput::FirstMove;
    bool help = false;
    bool version = false;
    bool chosen = false;
    std::string wrong;  // what is wrong with the options
    for (int i = 1; i < argc && wrong.empty(); ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            help = true;
            continue;
        }
        if (option == "--version") {
            version = true;
            continue;
        }
        if (option != "--path" && option != "--all") {
            wrong = "unknown option '" + std::string(option) +
                    "'; the options are --path, --all, -h or --help, and --version";
            break;
        }
        const quillot::SolveOutput asked =
            option == "--path" ? quillot::SolveOutput::Path : quillot::SolveOutput::FirstMoves;
        if (chosen && asked != output) wrong = "--path and --all do not go together";
        output = asked;
        chosen = true;
    }
    if (!wrong.empty()) {
        std::cerr << "quillot-solve: " << wrong << '\n' << Usage;
        return 2;
    }
    if (help || version) {
        if (help) std::cout << Usage << Help;
        else std::cout << "quillot-solve " << QUILLOT_VERSION << '\n';
        std::cout.flush();
        return WriteFailed() ? 1 : 0;
    }

    std::ios::sync_with_stdio(false);
    bool allGood = true;
    quillot::InputLines lines;
    std::string text;
    std::string answer;
    auto report = [&](quillot::LineVerdict verdict) {
        switch (verdict) {
            case quillot::LineVerdict::Blank:
                break;
            case quillot::LineVerdict::Row:
                quillot::AnswerRow(text, output, answer);
                answer += '\n';
                std::cout.write(answer.data(), static_cast<std::streamsize>(answer.size()));
                break;
            case quillot::LineVerdict::Problem:
                std::cout.flush();
                std::cerr << "quillot-solve: line " << lines.LineNumber() << ": not a row: " << text
                          << '\n';
                allGood = false;
                break;
        }
    };

    static char buffer[1 << 16];
    for (;;) {
        // What is answered goes out before the wait for more input.
        std::cout.flush();
        if (WriteFailed()) return 1;
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            std::cerr << "quillot-solve: cannot read the rows: " << reason << '\n';
            return 1;
        }
        if (got == 0) break;
        lines.Add(std::string_view(buffer, static_cast<std::size_t>(got)));
        while (const std::optional<quillot::LineVerdict> verdict = lines.NextLine(text))
            report(*verdict);
    }
    report(lines.Finish(text));  // a last line with no line break
    std::cout.flush();
    if (WriteFailed()) return 1;
    return allGood ? 0 : 1;
}
