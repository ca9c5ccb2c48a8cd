// quillot-solve: the shortest solution of rows read from standard input, one row a line.
//
//   quillot-solve [--path | --all | --help] < rows
//
// For each row it prints "ROW DISTANCE POS DIR": the fewest moves that sort the row, and the first
// move of one such solution (POS the 0-based position of the pair's left candy, DIR L or R for
// the end it is sent to); a sorted row prints "ROW 0 -". With --path the line goes on with every
// move of that solution in order, "ROW DISTANCE POS DIR POS DIR ...", DISTANCE moves in all; with
// --all it lists every move that brings the row one step closer, the left moves by position and
// then the right ones, the first of them the move printed without an option. A sorted row prints
// "ROW 0 -" either way.
//
// Spaces, tabs and a carriage return around a row are ignored and lines left empty are skipped.
// Any other line gets a message on standard error naming its line number, and for a character
// that is not allowed its position in the line as written; the remaining lines are still answered
// and the exit status is then 1. A line of any length is read in the same small memory. When the
// input cannot be read, or the answers cannot be written, a message says so and the status is 1;
// a wrong option gets the usage and status 2. Answers are written in blocks, and whenever the
// tool waits for more input.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "solve_line.h"

namespace {

constexpr const char* Help =
    "usage: quillot-solve [--path | --all] < rows\n"
    "Reads rows of 0 and 1, 3 to 26 digits, one a line, and prints for each the fewest moves\n"
    "that sort it into one kind on each side. A move sends the pair at positions POS and POS + 1\n"
    "(counted from 0) to the left end (DIR L) or to the right end (DIR R).\n"
    "\n"
    "  (no option)  ROW DISTANCE POS DIR          the first move of a shortest solution\n"
    "  --path       ROW DISTANCE POS DIR ...      all DISTANCE moves of that solution, in order\n"
    "  --all        ROW DISTANCE POS DIR ...      every move that brings the row one step closer\n"
    "  --help       prints this and exits\n"
    "\n"
    "A sorted row prints ROW 0 -. Spaces, tabs and carriage returns around a row are ignored and\n"
    "blank lines skipped. Any other line gets a message on standard error with its line number,\n"
    "and the other lines are still answered.\n"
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
    bool wrong = false;
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            help = true;
            continue;
        }
        const quillot::SolveOutput asked = option == "--path"  ? quillot::SolveOutput::Path
                                           : option == "--all" ? quillot::SolveOutput::FirstMoves
                                                               : quillot::SolveOutput::FirstMove;
        // Anything else, and --path with --all, is wrong.
        wrong = wrong || asked == quillot::SolveOutput::FirstMove || (chosen && asked != output);
        output = asked;
        chosen = true;
    }
    if (wrong) {
        std::cerr
            << "usage: " << argv[0] << " < rows\n"
            << "Reads rows of 0 and 1, one a line, and prints for each: ROW DISTANCE POS DIR\n";
        return 2;
    }
    if (help) {
        std::cout << Help << std::flush;
        return WriteFailed() ? 1 : 0;
    }

    std::ios::sync_with_stdio(false);
    bool allGood = true;
    quillot::LineReader reader;
    std::string text;
    long long number = 1;
    auto finishLine = [&] {
        switch (reader.Finish(output, text)) {
            case quillot::LineVerdict::Blank:
                break;
            case quillot::LineVerdict::Answer:
                text += '\n';
                std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
                break;
            case quillot::LineVerdict::Problem:
                std::cout.flush();
                std::cerr << "quillot-solve: line " << number << ": not a row: " << text << '\n';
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
        std::string_view chunk(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;
             chunk.remove_prefix(end + 1)) {
            reader.Add(chunk.substr(0, end));
            finishLine();
            ++number;
        }
        reader.Add(chunk);
    }
    finishLine();  // a last line with no line break
    std::cout.flush();
    if (WriteFailed()) return 1;
    return allGood ? 0 : 1;
}
