// SPDX-License-Identifier: GPL-3.0-or-later
#include "words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "candy_game.h"
#include "game_review.h"
#include "game_run.h"
#include "menus.h"

namespace quillot::words {

namespace {

// Turns numbers, enum values and review records into the game's Bulgarian texts in UTF-8. Small
// builders such as Join, Moves, Field and AfterMove supply the phrases from which the messages,
// the review's list and summary, the statistics and the worksheet lines are put together. Nothing
// here keeps state between calls: texts with values in them are built anew, while functions that
// return a view hand out literals. Positions come in counted from 0 and are written counted from
// 1.
std::string Number(long long n) {
    return std::to_string(n);
}

// The parts are views, often into temporaries made in the call itself. Those live until the whole
// expression ends, by which time Join has copied them, so a part must not be stored as a view
// beforehand unless its string outlives the call.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

std::string Kind(char digit) {
    return digit == '0' ? "тъмен шоколад" : "бял шоколад";
}

// " До подреждане: 3 хода." after a move, or the row's end.
std::string AfterMove(int after) {
    // Both branches begin with a space, so callers append the result straight after a full stop.
    return after == 0 ? " Редът е подреден." : Join({" ", Field(Quantity::Distance, after), "."});
}

// The character that a UTF-8 text holds, whole; U+FFFD when it is malformed: a stray or
// missing byte, an overlong form, a surrogate or a code past U+10FFFF.
char32_t FirstCode(std::string_view text) {
    constexpr char32_t Malformed = U'\uFFFD';
    if (text.empty()) return Malformed;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    // Reads the length from the lead byte's high bits: 110 for two bytes, 1110 for three, 11110
    // for four. A continuation byte in the lead matches none of them and gets 0.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3
                               : lead >> 3 == 30 ? 4 : 0;
    // The text must be exactly one character: trailing bytes make it malformed just as missing
    // ones do.
    if (length == 0 || text.size() != length) return Malformed;
    if (length == 1) return lead;
    // The mask drops the length bits, leaving 0x1F, 0x0F or 0x07. For D0 91 the lead leaves 0x10,
    // and the next byte adds 0x11 below six shifted bits, which gives U+0411, Б.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // A continuation byte has 10 as its top two bits; the other six carry the code.
        if (byte(i) >> 6 != 2) return Malformed;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    // The smallest code that needs each length, indexed by that length; entries 0 and 1 are there
    // to keep the index direct. C0 80 decodes to 0, below the 0x80 of two bytes, and is refused as
    // overlong.
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return Malformed;
    }
    return code;
}

// Characters that would not show between quotes: controls and formats, spaces of other kinds,
// combining marks, private use, surrogates and noncharacters.
bool Invisible(char32_t code) {
    struct Range {
        char32_t first;
        char32_t last;
    };
    // Both ends of a range belong to it. U+FFFD lies in none of them, and Quoted depends on that
    // to show a malformed character between quotes instead of naming its code.
    static constexpr std::array ranges{
        Range{0x0000, 0x0020},   Range{0x007F, 0x00A0},   Range{0x00AD, 0x00AD},
        Range{0x0300, 0x036F},   Range{0x0483, 0x0489},   Range{0x0591, 0x05C7},
        Range{0x0600, 0x0605},   Range{0x0610, 0x061A},   Range{0x061C, 0x061C},
        Range{0x064B, 0x065F},   Range{0x0670, 0x0670},   Range{0x06D6, 0x06ED},
        Range{0x0900, 0x0903},   Range{0x093A, 0x094F},   Range{0x0951, 0x0957},
        Range{0x1680, 0x1680},   Range{0x180B, 0x180F},   Range{0x1AB0, 0x1AFF},
        Range{0x1DC0, 0x1DFF},   Range{0x2000, 0x200F},   Range{0x2028, 0x202F},
        Range{0x205F, 0x206F},   Range{0x20D0, 0x20FF},   Range{0x3000, 0x3000},
        Range{0x302A, 0x302F},   Range{0x3099, 0x309A},   Range{0xD800, 0xF8FF},
        Range{0xFDD0, 0xFDEF},   Range{0xFE00, 0xFE0F},   Range{0xFE20, 0xFE2F},
        Range{0xFEFF, 0xFEFF},   Range{0xFFF0, 0xFFFB},   Range{0xFFFE, 0xFFFF},
        Range{0x1D165, 0x1D169}, Range{0x1D16D, 0x1D182}, Range{0xE0000, 0xE0FFF},
        Range{0xF0000, 0x10FFFF},
    };
    // The mask ignores the lowest bit and the plane, so 0x1FFFE and 0x1FFFF both match.
    if ((code & 0xFFFE) == 0xFFFE) return true;  // the noncharacters of every plane
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](Range r) { return code >= r.first && code <= r.last; });
}

std::string CodeName(char32_t code) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    // Digits are put in front from the lowest up, and the size test pads to four: 0xA0 gives
    // "U+00A0", and 0 gives "U+0000" where a test of the rest alone would give no digits.
    for (char32_t rest = code; rest != 0 || digits.size() < 4; rest >>= 4) {
        digits.insert(digits.begin(), hex[rest & 0xF]);
    }
    return "U+" + digits;
}

}  // namespace

// The singular is for 1 alone; 0 and 21 take the plural form.
std::string Moves(long long count) {
    return count == 1 ? "1 ход" : Number(count) + " хода";
}

std::string Digits(std::size_t count) {
    return count == 1 ? "1 цифра" : std::to_string(count) + " цифри";
}

std::string_view Where(Direction direction) {
    return direction == Direction::Left ? "в левия край" : "в десния край";
}

std::string_view NameOf(Quantity quantity) {
    switch (quantity) {
        case Quantity::Moves:
            return "Ходове";
        case Quantity::Presses:
            return "Натискания на стрелка";
        case Quantity::TakenBack:
            return "Върнати натискания";
        case Quantity::Distance:
            return "До подреждане";
        case Quantity::Shortest:
            return "Най-краткото решение";
        case Quantity::Hints:
            return "Подсказки";
        case Quantity::Steps:
            return "Стъпки от готовото решение";
        case Quantity::Solved:
            return "Подредени редове";
        case Quantity::SolvedAlone:
            // This name and the next start in lower case because StatisticsText sets them as
            // indented lines under the count of solved rows. Lower leaves such names as they are.
            return "без готовото решение";
        case Quantity::SolvedWithSteps:
            return "с готовото решение";
    }
    // Reached for a value that is none of the enumerators; the empty view then adds nothing to a
    // text.
    return {};
}

std::string Field(Quantity quantity, long long value) {
    // These two names do not say what is counted, so the value carries the noun: "До подреждане: 3
    // хода". Quantity::Moves already names it and gets a bare number: "Ходове: 3".
    const bool moves = quantity == Quantity::Distance || quantity == Quantity::Shortest;
    return Join({NameOf(quantity), ": ", moves ? Moves(value) : Number(value)});
}

std::string CandyName(int index, char digit) {
    // The view covers the parameter's single byte, which has no terminating zero, so its length
    // has to be given.
    return Join({"Бонбон ", Number(index + 1), ": ", std::string_view(&digit, 1)});
}

std::string CandyDescription(char digit, bool picked, bool underCursor) {
    std::string text = Kind(digit);
    if (picked) text += ", избран";
    if (underCursor) text += ", под курсора";
    return text;
}

std::string MovesField(long long count) {
    return Field(Quantity::Moves, count);
}

std::string DistanceField(int distance) {
    // A distance of 0 gets a word of its own in place of "До подреждане: 0 хода".
    return distance == 0 ? "Подредено" : Field(Quantity::Distance, distance);
}

std::string Zoomed(int percent) {
    return Join({"Мащаб ", Number(percent), " %."});
}

std::string_view TurnThePhone() {
    return "Завъртете телефона хоризонтално: така бонбоните са по-големи и се докосват лесно.";
}

std::string Copied(std::string_view row) {
    return Join({"Редът ", row, " е копиран."});
}

// Passes false for the cursor because the sentence already says where the cursor is; true would
// say it twice.
std::string CursorAt(int index, char digit, bool picked) {
    return Join({"Курсорът е на бонбон ", Number(index + 1), ": ",
                 CandyDescription(digit, picked, false), "."});
}

std::string Hint(Direction direction, int after) {
    // The two branches meet as a std::string, which lives until the outer Join has copied it.
    return Join({"Подсказка: изпратете избраната двойка ", Where(direction), ".",
                 after == 0 ? " Така редът се подрежда."
                            : Join({" След този ход до подреждане: ", Moves(after), "."})});
}

std::string SolutionStep(Move move, int after) {
    // The position is the index of the pair's first candy and the second stands right after it, so
    // position 4 is written "бонбони 5 и 6".
    return Join({"Стъпка от решението: бонбони ", Number(move.position + 1), " и ",
                 Number(move.position + 2), " – ", Where(move.direction), ".", AfterMove(after)});
}

std::string StepBack(int after) {
    return "Стъпката от решението е върната." + AfterMove(after);
}

std::string Best(int after) {
    return "Отличен ход." + AfterMove(after);
}

std::string NoProgress(int after) {
    return "Без напредък." + AfterMove(after);
}

std::string Mistake(int cost, int after) {
    return Join({"Грешка: решението се удължи с ", Moves(cost), ".", AfterMove(after)});
}

std::string WonHeadline(long long moves) {
    return Join({"Подредено с ", Moves(moves), "."});
}

std::string WonDetails(int par, int hints, int steps) {
    std::string text = Field(Quantity::Shortest, par) + ".";
    // With no help at all the text says so outright. Otherwise a count of 0 is left out: 2 hints
    // and no steps mention the hints alone.
    if (hints == 0 && steps == 0) return text + " Без подсказки и без готовото решение.";
    if (hints > 0) text += Join({" ", Field(Quantity::Hints, hints), "."});
    if (steps > 0) text += Join({" ", Field(Quantity::Steps, steps), "."});
    return text;
}

std::string WonText(long long moves, int par, int hints, int steps) {
    return Join({WonHeadline(moves), " ", WonDetails(par, hints, steps)});
}

std::string KeyName(std::string_view portable) {
    struct Written {
        std::string_view portable;
        std::string_view written;
    };
    static constexpr std::array names{Written{"Left", "Наляво"}, Written{"Right", "Надясно"},
                                      Written{"Return", "Enter"}};
    std::string key(portable);
    // Replaces the first occurrence of each name anywhere in the text, so "Ctrl+Left" becomes
    // "Ctrl+Наляво" and a key without an entry stays as it came. The match is on substrings: a new
    // entry must not be part of another key's name or of a word already written in.
    for (const Written& name : names) {
        if (const std::size_t at = key.find(name.portable); at != std::string::npos) {
            key.replace(at, name.portable.size(), name.written);
        }
    }
    return key;
}

namespace {

// A press whose picks were no pair, which moved nothing.
constexpr std::string_view NoPairPressed = "натискане на стрелка без двойка: нищо не се премести";

// A name of Quantity within a sentence: its first letter, Cyrillic or Latin, in lower case.
std::string Lower(std::string_view name) {
    std::string text(name);
    // The capitals А to Я are all two bytes with the lead D0, so this test has to look at bytes,
    // not characters. A lower-case letter under the same lead, such as б (D0 B1), falls outside
    // both ranges below and is left alone.
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xD0) {
        const auto second = static_cast<unsigned char>(text[1]);
        // А..П (D0 90..9F) to а..п (D0 B0..BF); Р..Я (D0 A0..AF) to р..я (D1 80..8F).
        if (second >= 0x90 && second <= 0x9F) text[1] = static_cast<char>(second + 0x20);
        // The small letters from р on have another lead byte, so both bytes change: Р, D0 A0,
        // becomes D1 80. The test uses the byte read at the start, so the change made for А to П
        // cannot set it off.
        if (second >= 0xA0 && second <= 0xAF) {
            text[0] = static_cast<char>(0xD1);
            text[1] = static_cast<char>(second - 0x20);
        }
    } else if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] + 32);
    }
    return text;
}

// "1 подсказка", "2 подсказки": a count with the word's singular or plural.
std::string Counted(int count, std::string_view one, std::string_view many) {
    return Join({Number(count), " ", count == 1 ? one : many});
}

// ", до подреждане: 6 → 5": the distance before and after an action.
std::string DistanceWords(const PressRecord& press) {
    return Join({", ", Lower(NameOf(Quantity::Distance)), ": ", Number(press.before), " → ",
                 Number(press.after)});
}

// "бонбони 5 и 6 в десния край, до подреждане: 6 → 5"
std::string MovedPair(const PressRecord& press) {
    return Join({"бонбони ", Number(press.move.position + 1), " и ",
                 Number(press.move.position + 2), " ", Where(press.move.direction),
                 DistanceWords(press)});
}

std::string_view HelpWords(HelpKind help) {
    switch (help) {
        case HelpKind::None:
            break;
        case HelpKind::Hint:
            return "след подсказка";
        case HelpKind::Step:
            return "стъпка от готовото решение";
    }
    // The empty view is also the answer for HelpKind::None, and ActionWords takes it to mean that
    // the press had no help.
    return {};
}

std::string VerdictWords(const PressRecord& press) {
    switch (press.Judged()) {
        case Verdict::Best:
            return "отличен ход";
        case Verdict::NoProgress:
            return "без напредък";
        case Verdict::Mistake:
            // The cost is written as an addition to the solution's length: a press that makes it 2
            // moves longer reads "грешка (+2)".
            return Join({"грешка (+", Number(press.Cost()), ")"});
        case Verdict::None:
            break;
    }
    return {};
}

// The words of an action after its number.
std::string ActionWords(const GameAction& action) {
    const PressRecord& press = action.press;
    const std::string_view help = HelpWords(action.help);
    switch (action.kind) {
        case ActionKind::Press:
            // Has to come before MovedPair, since a press that moved nothing has no pair to name.
            if (!press.moved) return std::string(NoPairPressed);
            // Help takes the place of the verdict, so a press after a hint says so and is not also
            // judged. The conditional yields a view into the string from VerdictWords, which lasts
            // until Join returns; kept in a named view first, it would dangle.
            return Join({MovedPair(press), ", ", help.empty() ? VerdictWords(press) : help});
        case ActionKind::Redo:
            if (!press.moved) return Join({"ход напред: ", NoPairPressed});
            // A redo gives no verdict. The comma depends on the help words, so that a redo without
            // them does not end in a loose separator.
            return Join({"ход напред: ", MovedPair(press), help.empty() ? "" : ", ", help});
        case ActionKind::Undo:
            return "ход назад" + DistanceWords(press);
        case ActionKind::Restart:
            // A restart gives just the distance it leads to, where the other actions write the
            // distance before and after.
            return Join({"отначало, ", Lower(NameOf(Quantity::Distance)), ": ",
                         Number(press.after)});
    }
    return {};
}

}  // namespace

std::string ReviewSummary(const GameReview& review) {
    // Without steps there are no figures to sum up, so the fixed text stands in for the whole
    // summary.
    if (review.Steps() == 0) return std::string(NoGameYet);
    std::string text = Join({Field(Quantity::Shortest, review.par), ". ",
                             Field(Quantity::Moves, review.lineMoves), ". ",
                             Field(Quantity::Presses, review.presses), "."});
    if (review.takenBack > 0) text += Join({" ", Field(Quantity::TakenBack, review.takenBack), "."});
    if (review.hints > 0) {
        text += Join({" ", Field(Quantity::Hints, review.hints), "."});
        // Hints asked for and presses made after one are separate counts, so the second is written
        // only when there were such presses.
        if (review.hinted > 0) {
            text += Join({" Натискания след подсказка: ", Number(review.hinted), "."});
        }
    }
    if (review.stepped > 0) text += Join({" ", Field(Quantity::Steps, review.stepped), "."});
    // firstMistake decides between the two wordings and must hold a value before it is read for
    // the action's number.
    text += review.firstMistake ? Join({" Грешки: ", Number(review.mistakes),
                                        " (първата при действие ", Number(*review.firstMistake),
                                        ")."})
                                : " Без грешки.";
    // The entries that take back and make again, by the words of their menu entries.
    const std::array<std::pair<Command, int>, 3> used{
        {{Command::Undo, review.undos}, {Command::Redo, review.redos},
         {Command::Restart, review.restarts}}};
    std::string named;
    for (const auto& [command, count] : used) {
        if (count == 0) continue;
        // The separator is empty for the first entry named, so counts of 2, 0 and 1 give two
        // entries with one comma between them. The words come from the menu, so a renamed entry
        // changes here too. Each command in the list needs a menu entry, because the result of
        // EntryOf is used at once.
        named += Join({named.empty() ? "" : ", ", "„", WithoutAccess(EntryOf(command)->text), "“ ",
                       Counted(count, "път", "пъти")});
    }
    if (!named.empty()) text += Join({" Използвано: ", named, "."});
    return text;
}

std::string ReviewStep(const GameReview& review, int step) {
    // ReviewScreen::Row calls this before its own range check and relies on the empty text.
    if (step < 0 || step >= review.Steps()) return {};
    if (step == 0) {
        return Join({"0. начало, ", Lower(NameOf(Quantity::Distance)), ": ", Number(review.Start())});
    }
    // Step 0 is the starting row and has been answered above, so from here on the step stands for
    // an action.
    const GameAction& action = *review.ActionAt(step);
    std::string text = Join({Number(step), ". ", ActionWords(action)});
    // Added after the action's own words, so it also shows on a press whose help words took the
    // place of its verdict. An empty firstMistake equals no step.
    if (review.firstMistake == step) text += ", първа грешка";
    if (review.TakenBack(step)) text += ", върнато";
    return text;
}

std::string ReviewRowCaption(const GameReview& review, int step) {
    if (step < 0 || step >= review.Steps()) return {};
    const std::string distance =
        Join({" (до подреждане: ", Moves(review.distances[static_cast<std::size_t>(step)]), ")"});
    if (step == 0) return "Редът в началото" + distance + ":";
    // The mention of a marked pair depends on the same MarkedPair call that ReviewScreen::Strip
    // uses, so caption and strip agree.
    return Join({"Редът след действие ", Number(step), distance,
                 review.MarkedPair(step) ? "; отбелязана е преместената двойка:"
                                         : ":"});
}

std::string ChartDescription(const GameReview& review, int described) {
    if (review.Steps() == 0) return std::string(NoGameYet);
    std::string text = "До подреждане след всяко действие, от началото: ";
    // Limits the values read out one by one. With 250 steps and a limit of 200, steps 0 to 199 are
    // read and the text goes on with "и още 50 стойности до действие 249".
    const int shown = std::min(review.Steps(), described);
    for (int step = 0; step < shown; ++step) {
        if (step > 0) text += ", ";
        text += Number(review.distances[static_cast<std::size_t>(step)]);
    }
    if (shown < review.Steps()) {
        // Names the largest and the last value, since either may lie among those not read out.
        text += Join({" и още ", Number(review.Steps() - shown), " стойности до действие ",
                      Number(review.Steps() - 1), "; най-голямото е ", Number(review.largest),
                      ", последното ", Number(review.distances.back())});
    }
    text += Join({". ", Field(Quantity::Shortest, review.par), "."});
    if (!review.firstMistake) return text + " Без грешки.";
    return text + Join({" Грешки: ", Number(review.mistakes), ", първата при действие ",
                        Number(*review.firstMistake), "."});
}

std::string StatisticsText(const Statistics& stats) {
    const std::string shortest = Lower(NameOf(Quantity::Shortest));
    std::string text = Join({"Раздадени и въведени редове: ", Number(stats.dealt), "\n",
                             Field(Quantity::Solved, stats.solved), "\n  ",
                             Field(Quantity::SolvedAlone, stats.solved - stats.solvedWithSteps),
                             "\n  ", Field(Quantity::SolvedWithSteps, stats.solvedWithSteps), "\n"});
    // Before the first solved row both totals in this line would be empty of meaning, so it is
    // left out.
    if (stats.solved > 0) {
        text += Join({"Ходове в подредените редове: ", Number(stats.moves),
                      " (най-кратките решения: ", Moves(stats.fewest), ")\n"});
    }
    text += Join({Field(Quantity::Hints, stats.hints), "\n", Field(Quantity::Steps, stats.steps),
                  "\n\nНай-добър резултат по брой бонбони, без готовото решение:"});
    bool any = false;
    for (int n = MinRowSize; n <= MaxRowSize; ++n) {
        // Indexed by the row size itself, not by its distance from MinRowSize, so the table needs
        // a place for MaxRowSize too.
        const std::optional<SizeBest>& best = stats.best[static_cast<std::size_t>(n)];
        if (!best) continue;
        any = true;
        text += Join({"\n  ", Number(n), " бонбона: ", Moves(best->moves), " (", shortest, ": ",
                      Moves(best->par), ")"});
    }
    // Gives the heading above a line of its own when no size has a result yet.
    if (!any) text += "\n  още няма ред, подреден без готовото решение";
    return text;
}

std::string RowPrompt() {
    // The ampersand marks the letter after it as the label's access key in Qt.
    return Join({"&Ред от ", Number(MinRowSize), " до ", Number(MaxRowSize),
                 " цифри 0 и 1, може с интервали между тях, или кодът на реда:"});
}

namespace {

// A character as a message names it: in quotes, or by its name when it cannot be seen; a
// malformed one as the replacement character.
std::string Quoted(std::string_view character) {
    const char32_t code = FirstCode(character);
    // FirstCode answers U+FFFD both for malformed bytes and for a genuine U+FFFD, whose bytes are
    // EF BF BD; comparing the bytes tells them apart.
    const bool malformed = code == U'\uFFFD' && character != "\xEF\xBF\xBD";
    // Malformed bytes are never copied into the message, which would make the whole text invalid
    // UTF-8.
    const std::string_view shown = malformed ? std::string_view("\xEF\xBF\xBD") : character;
    // A no-break space is written U+00A0, because between quotes it would look like an ordinary
    // space.
    return Invisible(code) ? CodeName(code) : Join({"„", shown, "“"});
}

}  // namespace

std::string RowEntryMessage(const RowEntry& entry) {
    switch (entry.error) {
        case RowEntryError::None:
            return {};
        case RowEntryError::Empty:
            return Join({"Въведете поне ", Number(MinRowSize), " цифри 0 и 1."});
        case RowEntryError::TooShort:
        case RowEntryError::TooLong:
            // Too short and too long share one sentence, because the count beside both limits
            // shows which it is.
            return Join({"Редът има ", Digits(entry.digits), ", а трябва да са от ",
                         Number(MinRowSize), " до ", Number(MaxRowSize), "."});
        case RowEntryError::BadCharacter:
            // The offset counts from 0 and the message from 1, so offset 3 is written as position
            // 4.
            return Join({"Знакът ", Quoted(entry.character), " на позиция ",
                         std::to_string(entry.offset + 1), " не е 0 или 1."});
    }
    return {};
}

std::span<const ToolkitText> ToolkitTexts() {
    // Static, so the span returned stays valid after the call. Qt finds a translation by its
    // context and exact source text, so the first two strings of an entry must match the toolkit's
    // letter for letter, with the ampersand where the toolkit has it.
    static constexpr std::array texts{
        // The menu of a text box, in the game's register.
        ToolkitText{"QWidgetTextControl", "&Undo", "&Отменете"},
        ToolkitText{"QWidgetTextControl", "&Redo", "&Повторете"},
        ToolkitText{"QWidgetTextControl", "Cu&t", "&Изрежете"},
        ToolkitText{"QWidgetTextControl", "&Copy", "&Копирайте"},
        ToolkitText{"QWidgetTextControl", "Copy &Link Location", "Копирайте &адреса"},
        ToolkitText{"QWidgetTextControl", "&Paste", "П&оставете"},
        ToolkitText{"QWidgetTextControl", "Delete", "Изтрийте"},
        ToolkitText{"QWidgetTextControl", "Select All", "Изберете всичко"},
        ToolkitText{"QLineEdit", "&Undo", "&Отменете"},
        ToolkitText{"QLineEdit", "&Redo", "&Повторете"},
        ToolkitText{"QLineEdit", "Cu&t", "&Изрежете"},
        ToolkitText{"QLineEdit", "&Copy", "&Копирайте"},
        ToolkitText{"QLineEdit", "&Paste", "П&оставете"},
        ToolkitText{"QLineEdit", "Delete", "Изтрийте"},
        ToolkitText{"QLineEdit", "Select All", "Изберете всичко"},
        // The menu of a scroll bar.
        ToolkitText{"QScrollBar", "Scroll here", "Превъртете дотук"},
        ToolkitText{"QScrollBar", "Left edge", "Левият край"},
        ToolkitText{"QScrollBar", "Top", "Най-горе"},
        ToolkitText{"QScrollBar", "Right edge", "Десният край"},
        ToolkitText{"QScrollBar", "Bottom", "Най-долу"},
        ToolkitText{"QScrollBar", "Page left", "Страница наляво"},
        ToolkitText{"QScrollBar", "Page up", "Страница нагоре"},
        ToolkitText{"QScrollBar", "Page right", "Страница надясно"},
        ToolkitText{"QScrollBar", "Page down", "Страница надолу"},
        ToolkitText{"QScrollBar", "Scroll left", "Превъртете наляво"},
        ToolkitText{"QScrollBar", "Scroll up", "Превъртете нагоре"},
        ToolkitText{"QScrollBar", "Scroll right", "Превъртете надясно"},
        ToolkitText{"QScrollBar", "Scroll down", "Превъртете надолу"},
        // Keys in the menus' shortcuts, as the keyboard names them: the main Enter key too.
        ToolkitText{"QShortcut", "Left", "Наляво"},
        ToolkitText{"QShortcut", "Right", "Надясно"},
        ToolkitText{"QShortcut", "Up", "Нагоре"},
        ToolkitText{"QShortcut", "Down", "Надолу"},
        ToolkitText{"QShortcut", "Return", "Enter"},
        ToolkitText{"QShortcut", "Space", "Интервал"},
    };
    return texts;
}

std::string AboutVersion(std::string_view version) {
    return Join({"Quillot, версия ", version});
}

std::string CodeLine(std::string_view code) {
    return Join({CodeCaption, ": ", code});
}

std::string RowCodeMessage(const RowCodeEntry& entry) {
    // The shared opening for too few and too many digits; it ends in a colon and a space, ready
    // for what either case adds.
    const std::string count = Join({"Кодът има ", Digits(entry.digits), ", а трябва да са ",
                                    Number(RowCodeDigits), ": "});
    switch (entry.error) {
        case RowCodeError::None:
            return {};
        case RowCodeError::BadCharacter:
            return Join({"Кодът е само от цифри, с тирета между групите: ",
                         Quoted(entry.character), " не е цифра."});
        case RowCodeError::TooFew:
            return count + "липсва цифра.";
        case RowCodeError::TooMany:
            return count + "има излишна цифра.";
        case RowCodeError::Check:
            // The message offers both possibilities because this error does not tell them apart.
            return "Кодът не е верен: една цифра е сгрешена или две съседни цифри са разменени.";
        case RowCodeError::NoRow:
            return "Това не е код на ред: няколко цифри са сгрешени.";
    }
    return {};
}

std::string GameTooLong() {
    return Join({"Играта е твърде дълга, за да се копира: редът ѝ би имал над ",
                 Number(static_cast<long long>(MaxGameLineLength)), " знака."});
}

std::string OpenGamePrompt() {
    return "&Поставете реда с играта, например „quillot 502-636-8399 3: 2l 6l 4r“:";
}

std::string GameLineMessage(const GameLineEntry& entry) {
    const std::string action = Join({"Действие ", Number(static_cast<long long>(entry.action)),
                                     " (", Quoted(entry.token), ")"});
    switch (entry.error) {
        case GameLineError::None:
            return {};
        case GameLineError::Empty:
            return "Поставете реда с играта.";
        case GameLineError::TooLong:
            return Join({"Текстът е по-дълъг от ",
                         Number(static_cast<long long>(MaxGameLineLength)),
                         " знака: това не е игра на Quillot."});
        case GameLineError::Foreign:
            return "Това не е игра на Quillot: редът ѝ започва с „quillot“.";
        case GameLineError::BadCode:
            // The reason is RowCodeMessage's own sentence, which is empty when entry.code carries
            // no error.
            return Join({"Кодът на реда в играта е сгрешен. ", RowCodeMessage(entry.code)});
        case GameLineError::BadCount:
            return "След кода липсва броят на действията с двоеточие, например „3:“.";
        case GameLineError::BadAction:
            return action + " не е ход, „u“, „y“, „o“ или „x“.";
        case GameLineError::Impossible:
            return action + " не може да се изиграе в тази игра: текстът е променен.";
        case GameLineError::Cut:
            // Names the number of actions the line announces, not the number found, so that the
            // reader can compare it with the source.
            return Join({"Играта е отрязана: обявени са ",
                         Number(static_cast<long long>(entry.count)),
                         " действия, а има по-малко. Копирайте я цялата."});
        case GameLineError::Extra:
            return Join({"В играта има повече действия от обявените ",
                         Number(static_cast<long long>(entry.count)), "."});
    }
    return {};
}

std::string HandedInTitle(std::string_view code) {
    return Join({ReviewTitle, ": ", CodeLine(code)});
}

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Any:
            return "Произволна";
        case Difficulty::Easy:
            return "Лесна";
        case Difficulty::Medium:
            return "Средна";
        case Difficulty::Hard:
            return "Трудна";
    }
    return {};
}

std::string WorksheetHeading(int size, Difficulty difficulty, int count) {
    std::string heading = Join({"Quillot — работен лист: ", Number(count),
                                count == 1 ? " ред от " : " реда от ", Number(size),
                                " бонбона"});
    // Difficulty::Any restricts nothing, so the heading leaves it out.
    if (difficulty != Difficulty::Any) {
        heading += Join({", трудност: ", DifficultyName(difficulty)});
    }
    return heading;
}

std::string WorksheetRowHeading(int number, std::string_view code) {
    return Join({"Ред ", Number(number), "    ", CodeLine(code)});
}

std::string WorksheetAnswer(int number, std::string_view code, int distance,
                            std::span<const Move> solution) {
    std::string answer = Join({"Ред ", Number(number), " (", code, "): ",
                               Moves(distance)});
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const Move move = solution[i];
        // The first move follows a full stop and the later ones a comma: positions 2 to the left
        // and 6 to the right give ". 3 и 4 ←, 7 и 8 →". An empty solution leaves the line at the
        // distance, without a full stop.
        answer += Join({i == 0 ? ". " : ", ", Number(move.position + 1), " и ",
                        Number(move.position + 2),
                        move.direction == Direction::Left ? " ←" : " →"});
    }
    return answer;
}

std::string PageNumber(int page, int pages) {
    return Join({"стр. ", Number(page), " от ", Number(pages)});
}

}  // namespace quillot::words
