// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_notation.h"

#include <algorithm>
#include <charconv>

#include "solver.h"

namespace quillot {

namespace {

// Just these four bytes separate words; a control character or a non-ASCII space stays inside its
// token, which is then refused.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text's next word after `at`, skipping white space; empty at the end.
std::string_view NextWord(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsSpace(text[at])) ++at;
    // With nothing left but white space, start equals text.size(), a position substr still
    // accepts, so the result is an empty view and not an exception.
    return text.substr(start, at - start);
}

// The inverse of ReadPress. A press that moved no pair becomes "x" and its help is dropped; a
// hinted move of the pair at position 2 to the left end becomes "h3l".
std::string TokenOf(const GameAction& action) {
    if (!action.press.moved) return "x";
    std::string token = action.help == HelpKind::Hint   ? "h"
                        : action.help == HelpKind::Step ? "s"
                                                        : "";
    token += std::to_string(action.press.move.position + 1);
    token += action.press.move.direction == Direction::Left ? 'l' : 'r';
    return token;
}

// One press token read: the help, the move, or nothing for a token that is none.
struct PressToken {
    HelpKind help = HelpKind::None;
    Move move;
};

// Peels the token from both ends: an optional help letter in front, the end letter at the back,
// and the number between them. "h3l" gives Hint, then "3l", then position 2 and Left. Whether the
// row has such a pair is left to Make.
std::optional<PressToken> ReadPress(std::string_view token) {
    PressToken press;
    if (!token.empty() && (token.front() == 'h' || token.front() == 's')) {
        press.help = token.front() == 'h' ? HelpKind::Hint : HelpKind::Step;
        token.remove_prefix(1);
    }
    // One or two digits and the end letter. Two digits are enough, since a row of 26 candies has
    // its last pair at number 25, and they cannot overflow the int.
    if (token.size() < 2 || token.size() > 3) return std::nullopt;
    const char end = token.back();
    if (end != 'l' && end != 'r') return std::nullopt;
    int number = 0;
    // Points at the end letter, so the parse must stop exactly there; in "5xl" it stops at the x
    // and the token is refused.
    const char* last = token.data() + token.size() - 1;
    const auto [stop, failed] = std::from_chars(token.data(), last, number);
    // from_chars accepts a minus sign, so "-3l" parses and falls to number < 1. Refusing a leading
    // zero leaves each move one spelling: "5l", not "05l".
    if (failed != std::errc{} || stop != last || token.front() == '0' || number < 1) {
        return std::nullopt;
    }
    press.move = Move{number - 1, end == 'l' ? Direction::Left : Direction::Right};
    return press;
}

// Makes one action of the line in the session; false when the game as it stands cannot.
bool Make(GameSession& session, std::string_view token) {
    if (token == "u") return session.Undo() != Outcome::NotApplicable;
    if (token == "y") return session.Redo() != Outcome::NotApplicable;
    if (token == "o") {
        if (session.Game().HistoryDepth() < 2) return false;  // a restart is logged only then
        session.Restart();
        return true;
    }
    // Stands below the undo, redo and restart branches, so that a won game refuses further presses
    // here while a restart can still follow the win.
    if (session.Won()) return false;
    if (token == "x") {
        // The picks are the last two clicks, so clicking candy 0 twice sets both to 0. A candy is
        // no neighbour of itself, which makes the press move nothing whatever the game had picked
        // before.
        session.Pick(0);
        session.Pick(0);
        return session.Press(Direction::Left) == Outcome::MovedNothing;
    }
    const std::optional<PressToken> press = ReadPress(token);
    if (!press || !MoveFits(press->move, session.Game().Row().size())) return false;
    if (press->help != HelpKind::None) {
        // Help only ever gave a move of a shortest solution.
        const int before = session.Distance();
        // The move is tried on a copy of the row, so a refused token leaves the session as it was.
        // No hint for the resulting row counts as distance 0. From distance 4 the move must reach
        // 3; one that stays at 4 cannot carry h or s.
        const std::string after = ApplyMove(session.Game().Row(), press->move);
        const std::optional<Hint> hint = FindHint(after);
        const int reached = hint ? hint->distance : 0;
        if (reached != std::max(0, before - 1)) return false;
    }
    return session.Replay(press->move, press->help) != Outcome::NotApplicable;
}

// Looks at spelling alone, without a game, which lets ReadGameLine tell a token outside the
// notation from an action the row does not allow.
bool Readable(std::string_view token) {
    return token == "u" || token == "y" || token == "o" || token == "x" ||
           ReadPress(token).has_value();
}

}  // namespace

std::string GameLine(const GameSession& session) {
    if (session.Game().HistoryDepth() == 0) return {};
    // The first history entry is the dealt row, which undo and restart leave in place, so the code
    // names the starting row and not the one on show.
    const std::string& row = session.Game().History().front().row;
    std::string line(GameLineHead);
    line += " " + RowCode(row) + " " + std::to_string(session.Log().size()) + ":";
    for (const GameAction& action : session.Log()) {
        line += ' ';
        switch (action.kind) {
            case ActionKind::Press:
                line += TokenOf(action);
                break;
            case ActionKind::Undo:
                line += 'u';
                break;
            case ActionKind::Redo:
                line += 'y';
                break;
            case ActionKind::Restart:
                line += 'o';
                break;
        }
        // Tested after each action, so a very long log stops the loop early.
        if (line.size() > MaxGameLineLength) return {};
    }
    int followed = 0;
    for (const GameAction& action : session.Log()) {
        followed += action.kind == ActionKind::Press && action.help == HelpKind::Hint ? 1 : 0;
    }
    // Hints behind a logged press already show as h, so the suffix holds the remainder: 5 hints
    // used and 3 followed give " ?2". It is not part of the count before the colon.
    if (session.HintsUsed() > followed) line += " ?" + std::to_string(session.HintsUsed() - followed);
    if (line.size() > MaxGameLineLength) return {};
    return line;
}

// Makes the same length, head and code checks as ReadGameLine, but gives no reason for a refusal.
std::optional<std::string> GameLineRow(std::string_view text) {
    std::size_t at = 0;
    if (text.size() > MaxGameLineLength || NextWord(text, at) != GameLineHead) return std::nullopt;
    RowCodeEntry code = ReadRowCode(NextWord(text, at));
    if (code.error != RowCodeError::None) return std::nullopt;
    // The row is a member and not the whole local object, so it needs an explicit move to avoid a
    // copy; that is why code is not const here.
    return std::move(code.row);
}

// Checks from left to right and returns at the first error. The actions run in a local session
// that reaches the entry on success alone, so a failed entry has no session.
GameLineEntry ReadGameLine(std::string_view text) {
    GameLineEntry entry;
    if (text.size() > MaxGameLineLength) {
        entry.error = GameLineError::TooLong;
        return entry;
    }
    std::size_t at = 0;
    const std::string_view head = NextWord(text, at);
    if (head.empty()) {
        entry.error = GameLineError::Empty;
        return entry;
    }
    if (head != GameLineHead) {
        entry.error = GameLineError::Foreign;
        return entry;
    }
    const RowCodeEntry code = ReadRowCode(NextWord(text, at));
    if (code.error != RowCodeError::None) {
        entry.error = GameLineError::BadCode;
        entry.code = code;
        return entry;
    }
    const std::string_view count = NextWord(text, at);
    const char* last = count.data() + count.size() - 1;
    // The word must be digits and a colon, such as "6:". A word too short or without the colon
    // gets a ready-made failure, so one test below covers it along with bad digits and overflow.
    const auto [stop, failed] = count.size() < 2 || count.back() != ':'
                                    ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                    : std::from_chars(count.data(), last, entry.count);
    if (failed != std::errc{} || stop != last) {
        entry.error = GameLineError::BadCount;
        return entry;
    }
    // The generator is an empty std::function, which throws if called; the row comes from Load
    // instead of a deal.
    GameSession session{RandomSource{}};
    session.Load(code.row);
    std::size_t made = 0;
    for (std::string_view token = NextWord(text, at); !token.empty(); token = NextWord(text, at)) {
        // The hints no press followed, after the last action.
        if (token.front() == '?' && made == entry.count) {
            int hints = 0;
            const auto [hintsEnd, hintsFailed] =
                std::from_chars(token.data() + 1, token.data() + token.size(), hints);
            // A lone "?" fails the parse, so token[1] is not read past its end. A malformed suffix
            // such as "?0", or one with words after it, falls through and is reported as Extra.
            if (hintsFailed == std::errc{} && hintsEnd == token.data() + token.size() && hints > 0 &&
                token[1] != '0' && NextWord(text, at).empty()) {
                session.CountHints(hints);
                break;
            }
        }
        // Counted before the attempt, so the number reported for a failing action starts from 1.
        ++made;
        if (made > entry.count) {
            entry.error = GameLineError::Extra;
            return entry;
        }
        if (!Readable(token) || !Make(session, token)) {
            entry.error = Readable(token) ? GameLineError::Impossible : GameLineError::BadAction;
            entry.action = made;
            std::size_t cut = std::min<std::size_t>(token.size(), 8);
            // Bytes of the form 10xxxxxx continue a UTF-8 character. If one starts at byte 7 and
            // continues at byte 8, the cut moves from 8 back to 7.
            while (cut < token.size() && cut > 0 &&
                   (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) {
                --cut;  // never half a character
            }
            entry.token = std::string(token.substr(0, cut));
            return entry;
        }
    }
    if (made < entry.count) {
        entry.error = GameLineError::Cut;
        return entry;
    }
    entry.session = std::move(session);
    return entry;
}

}  // namespace quillot
