// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as quillot-solve's input, in blocks of 1 to 16 bytes as the tool reads its own,
// and checks each line's verdict: the one the line gets whole, and a rejection that points at what
// is wrong or the row the line holds. Answers cost solver calls, so one row of each input is
// answered and its answer checked in one way the input picks: its moves must hold up when played.
#include "solve_line.h"
#include "solver.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quillot::Direction;
using quillot::LineVerdict;
using quillot::Move;
using quillot::SolveOutput;

std::string_view current;  // the line being checked, for the report

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s, on the line of %zu bytes:", what, current.size());
    for (const char c : current) std::fprintf(stderr, " %02X", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c == '0' || c == '1';
}

std::string_view Trim(std::string_view line) {
    const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), IsBlank).base();
    return first < last ? line.substr(static_cast<std::size_t>(first - line.begin()),
                                      static_cast<std::size_t>(last - first))
                        : std::string_view();
}

// The length of the well-formed UTF-8 character at the start of the bytes, or 0.
std::size_t WellFormedLength(std::string_view bytes) {
    // The ranges of the second byte for each first byte; the later ones are 80..BF.
    struct Form {
        unsigned char firstLow, firstHigh, secondLow, secondHigh;
        std::size_t length;
    };
    static constexpr Form forms[] = {
        {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
        {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
        {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    if (bytes.size() < 2) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (const Form& form : forms) {
        if (b(0) < form.firstLow || b(0) > form.firstHigh) continue;
        if (bytes.size() < form.length || b(1) < form.secondLow || b(1) > form.secondHigh) return 0;
        for (std::size_t i = 2; i < form.length; ++i)
            if (b(i) < 0x80 || b(i) > 0xBF) return 0;
        return form.length;
    }
    return 0;
}

std::string Utf8(std::uint32_t code) {
    std::string bytes;
    const auto add = [&](std::uint32_t value) { bytes += static_cast<char>(value); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | code >> 6);
        add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        add(0xE0 | code >> 12);
        add(0x80 | (code >> 6 & 0x3F));
        add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | code >> 18);
        add(0x80 | (code >> 12 & 0x3F));
        add(0x80 | (code >> 6 & 0x3F));
        add(0x80 | (code & 0x3F));
    }
    return bytes;
}

int LargestDistance(int n) {
    return n == 4 ? 2 : (3 * n - 5) / 4;
}

std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The words of the text, between single spaces, in storage that lasts until the next call.
const std::vector<std::string_view>& Words(std::string_view text) {
    static std::vector<std::string_view> words;
    words.clear();
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, space - at));
        at = space + 1;
    }
    return words;
}

// An answer line taken apart: "ROW DISTANCE" and moves "POS DIR", or "-" for none.
struct Answer {
    std::string row;
    int distance = 0;
    std::vector<Move> moves;
};

Answer Parse(std::string_view text) {
    const std::vector<std::string_view>& words = Words(text);
    Require(words.size() >= 3, "an answer of fewer than three words");
    Answer answer{std::string(words[0]), 0, {}};
    const std::optional<std::uint64_t> distance = Number(words[1]);
    Require(distance && *distance <= 64, "no distance");
    answer.distance = static_cast<int>(*distance);
    if (words.size() == 3 && words[2] == "-") return answer;
    Require(words.size() % 2 == 0, "a move without its direction");
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const std::optional<std::uint64_t> position = Number(words[i]);
        Require(position && *position < 64, "a move without a position");
        Require(words[i + 1] == "L" || words[i + 1] == "R", "a direction other than L or R");
        answer.moves.push_back(Move{static_cast<int>(*position),
                                    words[i + 1] == "L" ? Direction::Left : Direction::Right});
    }
    return answer;
}

Answer Solve(std::string_view row, SolveOutput output) {
    std::string text;
    Require(quillot::SolveLine(row, output, text) == LineVerdict::Row, "a row not answered");
    Answer answer = Parse(text);
    Require(answer.row == row, "the answer names another row");
    return answer;
}

int DistanceOf(std::string_view row) {
    return Solve(row, SolveOutput::FirstMove).distance;
}

// The row after a move that must lie inside it and change it.
std::string Play(const std::string& row, Move move) {
    Require(move.position >= 0 && static_cast<std::size_t>(move.position) + 2 <= row.size(),
            "a move outside the row");
    const std::string after = quillot::ApplyMove(row, move);
    Require(after != row, "a move that changes nothing");
    return after;
}

// What an answer shows at a glance: a row, a distance that can be its own, one first move.
void CheckAnswer(const Answer& first) {
    const std::string& row = first.row;
    const int distance = first.distance;
    Require(quillot::IsSolverRow(row), "an answer for what is not a row");
    Require((distance == 0) == quillot::IsSortedRow(row), "distance 0 is not the same as sorted");
    Require(distance <= LargestDistance(static_cast<int>(row.size())),
            "a distance beyond the largest for the length");
    Require(first.moves.size() == (distance > 0 ? 1u : 0u), "not one first move");
}

// The answer played out, one check for each input, which picks it: the --path answer from the row
// to sorted, the first move, --all against the distance of the one move it picks, or the distance
// against the row's mirror image or its colours swapped. Each costs one or two solver calls.
void CheckSolution(const Answer& first, std::size_t pick) {
    const std::string& row = first.row;
    const int n = static_cast<int>(row.size());
    const int distance = first.distance;
    switch (pick % 5) {
        case 0: {
            const Answer path = Solve(row, SolveOutput::Path);
            Require(path.distance == distance, "--path gives another distance");
            Require(path.moves.size() == static_cast<std::size_t>(distance),
                    "a path of another length");
            std::string at = row;
            for (std::size_t i = 0; i < path.moves.size(); ++i) {
                Require(!quillot::IsSortedRow(at), "the path goes on past a sorted row");
                at = Play(at, path.moves[i]);
            }
            Require(quillot::IsSortedRow(at), "the path does not end sorted");
            Require(path.moves.empty() || path.moves[0] == first.moves[0],
                    "the path starts elsewhere");
            break;
        }
        case 1:
            if (distance > 0) {
                Require(DistanceOf(Play(row, first.moves[0])) == distance - 1,
                        "the move is not closer");
            }
            break;
        case 2: {
            const Answer all = Solve(row, SolveOutput::FirstMoves);
            Require(all.distance == distance, "--all gives another distance");
            Require(all.moves.empty() == (distance == 0),
                    "--all lists no move for an unsorted row");
            Require(all.moves.empty() || all.moves[0] == first.moves[0], "--all starts elsewhere");
            // Left moves by position, then right ones, each once: every move that comes closer.
            const std::size_t sampled = pick / 5 % (2 * static_cast<std::size_t>(n - 1));
            std::size_t listed = 0;
            std::size_t index = 0;
            for (const Direction direction : {Direction::Left, Direction::Right}) {
                for (int p = 0; p + 2 <= n; ++p, ++index) {
                    const Move move{p, direction};
                    const std::string after = quillot::ApplyMove(row, move);
                    const bool inList = listed < all.moves.size() && all.moves[listed] == move;
                    Require(!inList || after != row, "--all lists a move that changes nothing");
                    if (index == sampled) {
                        const bool closer = after != row && DistanceOf(after) == distance - 1;
                        Require(closer == inList, closer ? "--all leaves out a closer move"
                                                         : "--all lists a move that is not closer");
                    }
                    if (inList) ++listed;
                }
            }
            Require(listed == all.moves.size(), "--all lists moves out of order");
            break;
        }
        case 3:
            Require(DistanceOf(std::string(row.rbegin(), row.rend())) == distance,
                    "the mirror image has another distance");
            break;
        default: {
            std::string swapped = row;
            for (char& c : swapped) c = c == '0' ? '1' : '0';
            Require(DistanceOf(swapped) == distance, "swapping 0 and 1 changes the distance");
            break;
        }
    }
}

void CheckProblem(std::string_view line, const std::string& text) {
    const std::string_view row = Trim(line);
    Require(!row.empty() && !quillot::IsSolverRow(row), "a row rejected");
    const std::string_view digitsSuffix =
        row.size() == 1 ? " digit; a row has 3 to 26" : " digits; a row has 3 to 26";
    if (text.size() > digitsSuffix.size() && text.ends_with(digitsSuffix)) {
        Require(std::all_of(row.begin(), row.end(), IsDigit), "a count of what are not digits");
        Require(Number(std::string_view(text).substr(0, text.size() - digitsSuffix.size())) ==
                    row.size(),
                "the digits miscounted");
        return;
    }
    constexpr std::string_view prefix = "character ";
    constexpr std::string_view suffix = ", not 0 or 1";
    Require(text.starts_with(prefix) && text.ends_with(suffix), "a message of another form");
    const std::string_view rest = std::string_view(text).substr(prefix.size());
    const std::size_t is = rest.find(" is ");
    Require(is != std::string_view::npos, "a message without the character");
    const std::optional<std::uint64_t> position = Number(rest.substr(0, is));
    // The first character of the trimmed row that is not a digit, counted in the whole line.
    const auto bad = std::find_if_not(row.begin(), row.end(), IsDigit);
    Require(bad != row.end(), "no character to report");
    const auto expected =
        static_cast<std::uint64_t>(row.data() - line.data() + (bad - row.begin()) + 1);
    Require(position == expected, "the character's position is not counted from the line's start");
    const std::string_view shown = rest.substr(is + 4, rest.size() - is - 4 - suffix.size());
    const auto c = static_cast<unsigned char>(*bad);
    constexpr char hex[] = "0123456789ABCDEF";
    const char code[] = {'0', 'x', hex[c >> 4], hex[c & 15], '\0'};
    if (c >= 0x20 && c < 0x7F) {
        Require(shown == std::string{'\'', static_cast<char>(c), '\''}, "ASCII shown otherwise");
    } else if (c < 0x80) {
        Require(shown == code, "a control shown otherwise");
    } else {
        // A whole UTF-8 character is shown as itself with its code, or by its code alone; a
        // byte that starts none by its value.
        const std::string_view at = line.substr(expected - 1);
        const std::size_t length = WellFormedLength(at);
        if (length == 0) {
            Require(shown == code, "a byte that starts no character shown otherwise");
            return;
        }
        const std::string_view character = at.substr(0, length);
        const std::size_t plus = shown.find("U+");
        Require(plus == 0 ||
                    shown == "'" + std::string(character) + "' (" + std::string(shown.substr(plus)),
                "a character shown as something else");
        std::uint32_t value = 0;
        const std::string_view digits =
            shown.substr(plus + 2, shown.size() - plus - 2 - (plus != 0));
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        Require(error == std::errc() && end == digits.data() + digits.size() &&
                    digits.size() >= 4 && Utf8(value) == character,
                "a character shown with a code that is not its own");
    }
}

// The input's lines as quillot-solve cuts them: at "\r\n", "\r" and "\n", once a byte-order mark
// at the start is dropped; the last is what follows the last line end.
void Lines(std::string_view input, std::vector<std::string_view>& lines) {
    lines.clear();
    if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
    for (;;) {
        const std::size_t end = input.find_first_of("\r\n");
        lines.push_back(input.substr(0, end));
        if (end == std::string_view::npos) return;
        input.remove_prefix(input.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Kept from one input to the next, as the tool keeps its buffers from line to line.
    static std::vector<std::string_view> lines;
    static std::vector<std::string_view> rows;  // the rows read
    static std::string whole;
    static std::string text;
    Lines(input, lines);
    rows.clear();
    std::size_t next = 0;  // the line of the next verdict
    const std::size_t wholeLine = size % lines.size();
    const auto check = [&](LineVerdict verdict, const std::string& text, std::uint64_t number) {
        Require(next < lines.size(), "a verdict on a line past the last");
        const std::string_view line = lines[next++];
        current = line;
        Require(number == next, "the line miscounted");
        if (next - 1 == wholeLine) {
            // One line of each input is read whole as well, and a row answered.
            const LineVerdict read = quillot::SolveLine(line, SolveOutput::FirstMove, whole);
            Require(read == verdict &&
                        (verdict == LineVerdict::Row ? Parse(whole).row == text : whole == text),
                    "read in blocks, the line gets another verdict than whole");
        }
        switch (verdict) {
            case LineVerdict::Blank:
                Require(Trim(line).empty() && text.empty(), "a line with more than blanks skipped");
                break;
            case LineVerdict::Row:
                Require(text == Trim(line) && quillot::IsSolverRow(text), "another row read");
                rows.push_back(Trim(line));
                break;
            case LineVerdict::Problem:
                CheckProblem(line, text);
                break;
        }
    };

    // Blocks of 1 to 16 bytes, a byte longer each time, from a length the input's size chooses.
    quillot::InputLines reader;
    std::size_t length = 1 + size % 16;
    for (std::size_t at = 0; at < size; at += length, length = length % 16 + 1) {
        reader.Add(input.substr(at, length));
        while (const std::optional<LineVerdict> verdict = reader.NextLine(text))
            check(*verdict, text, reader.LineNumber());
    }
    check(reader.Finish(text), text, reader.LineNumber());
    Require(next == lines.size(), "a line left without a verdict");

    // The answer of one row of each input, and one check of it played out.
    if (!rows.empty()) {
        const std::string_view row = rows[size % rows.size()];
        current = row;
        const Answer answer = Solve(row, SolveOutput::FirstMove);
        CheckAnswer(answer);
        CheckSolution(answer, size / 2 + rows.size());
    }
    return 0;
}
