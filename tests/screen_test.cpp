// SPDX-License-Identifier: GPL-3.0-or-later
// The screen layer without any toolkit: what the player sees after each action, at each zoom
// step, in the menus and in the help.
#include "game_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_review.h"
#include "menus.h"
#include "support/dealer.h"
#include "support/session_games.h"
#include "words.h"

using namespace quillot;
using testing_support::Dealer;

namespace {

constexpr const char* Row = "1011001001";      // 3 moves at best: 1 L first
constexpr const char* OneMove = "1100000111";  // 0 R solves it

// A screen started as the window starts it, on the digits dealt in order.
struct Started {
    explicit Started(const std::string& digits) : dealer(digits), screen(dealer.Source()) {
        screen.PrepareStartUp();
        screen.ChooseSize(MinRowSize);
        screen.FinishStartUp();
    }
    Dealer dealer;
    GameScreen screen;
};

// Runs the actions of a case: "candy 4", "button 0" (the play buttons 0, 1, 2), "size 14",
// "type 1010101010", or a command by name.
void Act(GameScreen& screen, const std::string& action) {
    static const std::map<std::string, Command> commands{
        {"new", Command::NewRow},        {"restart", Command::Restart},
        {"takeback", Command::TakeBack}, {"left", Command::Left},
        {"right", Command::Right},       {"undo", Command::Undo},
        {"redo", Command::Redo},         {"hint", Command::Hint},
        {"step", Command::StepForward},  {"back", Command::StepBack},
        {"judge", Command::Judge},       {"distance", Command::ShowDistance},
        {"cursor+", Command::CursorRight}, {"pick", Command::PickAtCursor},
        {"copy", Command::CopyRow},      {"zoomin", Command::ZoomIn},
    };
    std::istringstream words(action);
    std::string verb;
    std::string rest;
    words >> verb >> rest;
    if (verb == "candy") return screen.ClickCandy(std::stoi(rest));
    if (verb == "button") {
        // The play buttons by the window's indexes: 0 left, 1 right, 2 undo.
        const int button = std::stoi(rest);
        if (button == 2) return screen.ClickUndo();
        return screen.ClickArrow(button == 0 ? Direction::Left : Direction::Right);
    }
    if (verb == "size") return screen.ChooseSize(std::stoi(rest));
    if (verb == "type") {
        screen.TypeRow(rest);
        return;
    }
    ASSERT_TRUE(commands.contains(verb)) << action;
    screen.Run(commands.at(verb));
}

struct LineCase {
    std::string name;
    std::string digits;
    std::vector<std::string> actions;
    std::string line;
    std::optional<std::string> panel = {};  // the panel's whole text, when not the line
    bool won = false;
    bool playEnabled = true;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, SayWhatTheActionDid) {
    const LineCase& c = GetParam();
    Started started(c.digits);
    for (const std::string& action : c.actions) Act(started.screen, action);
    EXPECT_EQ(started.screen.Line(), c.line);
    const PanelView panel = started.screen.Panel();
    EXPECT_EQ(panel.Whole(), c.panel.value_or(c.line));
    EXPECT_EQ(panel.won, c.won);
    const std::vector<Command> buttons =
        c.won ? std::vector{Command::NewRow, Command::Restart, Command::Review}
              : std::vector{Command::Hint, Command::Restart};
    EXPECT_EQ(panel.buttons, buttons);
    EXPECT_EQ(started.screen.PlayEnabled(), c.playEnabled);
    for (const Command play : {Command::Left, Command::Right, Command::Undo, Command::Hint}) {
        EXPECT_EQ(started.screen.Enabled(play), c.playEnabled);
    }
}

const std::string WonInOne = "Подредено с 1 ход. Най-краткото решение: 1 ход. Без подсказки.";

INSTANTIATE_TEST_SUITE_P(
    Screen, Lines,
    ::testing::Values(
        LineCase{.name = "start_up_says_how_to_play", .digits = Row, .actions = {}, .line = "",
                 .panel = std::string(words::HowToPlayLine)},
        LineCase{.name = "how_to_play_stays_until_the_first_press",
                 .digits = Row, .actions = {"candy 1", "candy 2"}, .line = "",
                 .panel = std::string(words::HowToPlayLine)},
        LineCase{.name = "a_button_press_without_a_pair_says_nothing",
                 .digits = Row, .actions = {"candy 2", "candy 5", "button 0"}, .line = "",
                 .panel = ""},
        LineCase{.name = "the_key_without_a_pair_says_why",
                 .digits = Row, .actions = {"candy 2", "candy 5", "left"},
                 .line = "Изберете два съседни бонбона."},
        LineCase{.name = "undo_with_nothing_to_undo",
                 .digits = Row, .actions = {"undo"}, .line = "Няма ход за връщане."},
        LineCase{.name = "redo_with_nothing_to_redo",
                 .digits = Row, .actions = {"redo"}, .line = "Няма ход за повтаряне."},
        LineCase{.name = "a_hint_gives_the_distance_after_its_move",
                 .digits = Row, .actions = {"hint"},
                 .line = "Подсказка: преместете избраната двойка наляво. След този ход до "
                         "подреждане: 2 хода."},
        LineCase{.name = "a_solution_step_gives_the_distance_after_it",
                 .digits = Row, .actions = {"step"},
                 .line = "Решението: бонбони 2 и 3 наляво. До подреждане: 2 хода."},
        LineCase{.name = "a_step_back", .digits = Row, .actions = {"step", "back"},
                 .line = "Стъпка назад. До подреждане: 3 хода."},
        LineCase{.name = "a_verdict_when_asked_for",
                 .digits = Row, .actions = {"judge", "candy 1", "candy 2", "button 0"},
                 .line = "Отличен ход. До подреждане: 2 хода."},
        LineCase{.name = "a_mistake_when_asked_for",
                 .digits = "0000000111", .actions = {"judge", "candy 2", "candy 3", "button 1"},
                 .line = "Грешка: решението се удължи с 1 ход. До подреждане: 1 ход."},
        LineCase{.name = "the_win_locks_play_and_shows_its_result",
                 .digits = OneMove, .actions = {"candy 0", "candy 1", "button 1"},
                 .line = WonInOne, .panel = WonInOne, .won = true,
                 .playEnabled = false},
        LineCase{.name = "locked_play_takes_no_hint_press_or_step",
                 .digits = OneMove,
                 .actions = {"candy 0", "candy 1", "button 1", "hint", "left", "step", "back"},
                 .line = WonInOne, .panel = WonInOne, .won = true,
                 .playEnabled = false},
        LineCase{.name = "the_win_by_solution_steps_says_so",
                 .digits = OneMove, .actions = {"step"},
                 .line = "Подредено с 1 ход. Най-краткото решение: 1 ход. Използвана 1 стъпка от "
                         "готовото решение.",
                 .panel = "Подредено с 1 ход. Най-краткото решение: 1 ход. Използвана 1 стъпка "
                          "от готовото решение.",
                 .won = true, .playEnabled = false},
        LineCase{.name = "a_new_row_puts_a_game_in_progress_aside",
                 .digits = std::string(Row) + Row, .actions = {"candy 4", "candy 5", "right", "new"},
                 .line = "Започнат е нов ред. Предишната игра се връща с Ctrl+Shift+N."},
        LineCase{.name = "taking_back_a_deal",
                 .digits = std::string(Row) + Row,
                 .actions = {"candy 4", "candy 5", "right", "size 12", "takeback"},
                 .line = "Играта отпреди новия ред е върната."},
        LineCase{.name = "nothing_to_take_back", .digits = Row, .actions = {"takeback"},
                 .line = "Няма игра за връщане."},
        LineCase{.name = "a_restart_with_presses_to_redo",
                 .digits = Row, .actions = {"candy 4", "candy 5", "right", "restart"},
                 .line = "Редът е започнат отначало. Ходовете се повтарят с „Ход напред“."},
        LineCase{.name = "the_cursor_names_its_candy",
                 .digits = Row, .actions = {"cursor+", "cursor+"},
                 .line = "Курсорът е на бонбон 2: тъмен шоколад."},
        LineCase{.name = "copying_the_row", .digits = Row, .actions = {"copy"},
                 .line = "Редът 1011001001 е копиран."},
        // A row dealt sorted is not yet won: a press wins it, and the note says which.
        LineCase{.name = "a_row_dealt_sorted", .digits = "0000011111", .actions = {},
                 .line = "", .panel = std::string(words::DealtSorted)},
        LineCase{.name = "a_new_row_says_how_to_play_again",
                 .digits = std::string(OneMove) + Row,
                 .actions = {"candy 0", "candy 1", "button 1", "new"}, .line = "",
                 .panel = std::string(words::HowToPlayLine)},
        LineCase{.name = "a_typed_row_already_sorted_was_not_dealt",
                 .digits = Row, .actions = {"type 0000011111"}, .line = "",
                 .panel = std::string(words::TypedSorted)},
        LineCase{.name = "the_note_on_a_sorted_row_tells_a_press_that_wins",
                 .digits = "0000011111", .actions = {"candy 0", "candy 1", "button 0"},
                 .line = WonInOne, .panel = WonInOne, .won = true,
                 .playEnabled = false}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return row.param.name; });

// Every rectangle comes from the twips table at the zoom step, the candies' too.
TEST(Screen, RectanglesFollowTheZoomStep) {
    Started started(Row);
    GameScreen& screen = started.screen;
    EXPECT_EQ(screen.Candy(0).rect, (geometry::Rect{8, 32, 27, 40}));
    EXPECT_EQ(screen.Candy(9).rect, (geometry::Rect{251, 32, 27, 40}));
    screen.SetRoom({.space = {1920, 1080}, .bars = {0, 67}});
    EXPECT_TRUE(screen.ZoomFits(250));
    screen.Run(Command::ZoomTo, 150);
    EXPECT_EQ(screen.Zoom(), 150);
    EXPECT_EQ(screen.Candy(0).rect, (geometry::Rect{12, 48, 41, 60}));
    EXPECT_EQ(geometry::PixelRect(geometry::PlaceOf("ClientArea"), 150),
              (geometry::Rect{0, 0, 1070, 530}));
    EXPECT_EQ(geometry::PixelRect(geometry::PlaceOf("ClientArea"), 250),
              (geometry::Rect{0, 0, 1783, 883}));
    EXPECT_EQ(geometry::Scaled(geometry::ArrowSizes[0], 250), (geometry::Size{183, 75}));
    EXPECT_TRUE(screen.Checked(Command::ZoomTo, 150));
    // A frame of 1070 x 630 at 150% is 1783 x 1050 at 250%, too tall for 1366 x 768; the
    // largest zoom that fits is 183%, the last step up.
    screen.SetRoom({.space = {1366, 768}, .bars = {0, 100}, .barsZoom = 150});
    EXPECT_FALSE(screen.Shown(Command::ZoomTo, 250));
    EXPECT_TRUE(screen.Shown(Command::ZoomTo, 100));
    screen.Run(Command::ZoomIn);
    EXPECT_EQ(screen.Zoom(), 183);
    screen.Run(Command::ZoomIn);
    EXPECT_EQ(screen.Zoom(), 183);
    EXPECT_EQ(screen.Line(), "По-голям мащаб не се побира на екрана.");
    screen.Run(Command::ZoomTo, 150);
    screen.Run(Command::ZoomOut);
    EXPECT_EQ(screen.Zoom(), 125);
    EXPECT_EQ(screen.Line(), "Мащаб 125 %.");
    screen.Run(Command::ZoomReset);
    screen.Run(Command::ZoomOut);
    EXPECT_EQ(screen.Zoom(), 100);
    EXPECT_EQ(screen.Line(), "Мащабът е най-малкият.");
    screen.Run(Command::ZoomTo, 130);  // not a step
    EXPECT_EQ(screen.Zoom(), 100);
}

TEST(Screen, CandiesShowPicksTheCursorAndTheirNames) {
    Started started(Row);
    GameScreen& screen = started.screen;
    screen.ClickCandy(3);
    screen.Run(Command::CursorRight);
    const CandyView picked = screen.Candy(3);
    EXPECT_TRUE(picked.picked);
    EXPECT_EQ(picked.face, PickedFace);
    EXPECT_TRUE(screen.Candy(0).underCursor);
    EXPECT_FALSE(screen.Candy(1).underCursor);
    EXPECT_EQ(words::CandyName(3, picked.digit), "Бонбон 4: 1");
    EXPECT_EQ(words::CandyDescription('0', true, true), "тъмен шоколад, избран, под курсора");
    // The cursor stays inside a shorter row.
    for (int i = 0; i < 20; ++i) screen.Run(Command::CursorRight);
    EXPECT_TRUE(screen.Candy(9).underCursor);
}

TEST(Screen, TheFieldsNameMovesAndTheDistance) {
    Started started(Row);
    GameScreen& screen = started.screen;
    EXPECT_EQ(screen.MovesField(), "Ходове: 0");
    EXPECT_FALSE(screen.DistanceField());
    screen.Run(Command::ShowDistance);
    EXPECT_TRUE(screen.Checked(Command::ShowDistance));
    EXPECT_EQ(screen.DistanceField(), "До подреждане: 3 хода");
    screen.Run(Command::StepForward);
    EXPECT_EQ(screen.MovesField(), "Ходове: 1");
    EXPECT_EQ(screen.DistanceField(), "До подреждане: 2 хода");
}

// Past the counter's top the count box keeps the counter, while the result and the status bar
// give the moves made.
TEST(Screen, TheResultAndTheFieldGiveTheMovesPastTheCountersTop) {
    Started started(Row);
    GameScreen& screen = started.screen;
    // Its first pair sent left keeps the row; sent right, it sorts the row.
    ASSERT_TRUE(screen.TypeRow("11" + std::string(12, '0') + std::string(12, '1')));
    constexpr int Kept = 33205;
    for (int i = 0; i < Kept; ++i) {
        screen.ClickCandy(0);
        screen.ClickCandy(1);
        screen.ClickArrow(Direction::Left);
    }
    EXPECT_EQ(screen.MovesField(), "Ходове: 33205");
    screen.ClickCandy(0);
    screen.ClickCandy(1);
    screen.ClickArrow(Direction::Right);
    ASSERT_TRUE(screen.Panel().won);
    EXPECT_EQ(screen.Game().CountText(), "32767");
    EXPECT_EQ(screen.Panel().headline, "Подредено с 33206 хода.");
    EXPECT_EQ(screen.MovesField(), "Ходове: 33206");
}

TEST(Screen, CommandsLeaveTheirEffectsToTheFrontEnd) {
    Started started(Row);
    const std::vector<std::pair<Command, Effect>> effects{
        {Command::TypeRow, Effect::OpenRowDialog},   {Command::CopyRow, Effect::CopyRow},
        {Command::Review, Effect::OpenReview},       {Command::Statistics, Effect::OpenStatistics},
        {Command::Rules, Effect::OpenRules},         {Command::SolverPage, Effect::OpenSolverPage},
        {Command::About, Effect::OpenAbout},         {Command::OpenMenu, Effect::OpenMenu},
        {Command::Quit, Effect::Quit},               {Command::NewRow, Effect::None},
    };
    for (const auto& [command, effect] : effects) {
        EXPECT_EQ(started.screen.Run(command), effect);
    }
}

// The access letter of every entry is unique in its menu, and the menu bar's too.
TEST(Menus, AccessLettersAreUniqueInEachMenu) {
    const auto check = [](const std::vector<MenuItem>& items, const std::string& menu,
                          const auto& self) -> void {
        std::set<std::string> letters;
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Separator) continue;
            if (item.kind == MenuItem::Kind::Submenu) self(item.items, item.text, self);
            const std::string letter = AccessLetter(item.text);
            if (item.command == Command::ZoomTo) continue;  // chosen by the mouse or the keys
            EXPECT_FALSE(letter.empty()) << item.text;
            EXPECT_TRUE(letters.insert(letter).second) << menu << ": " << item.text;
        }
    };
    std::set<std::string> titles;
    for (const Menu& menu : MenuBar()) {
        EXPECT_TRUE(titles.insert(AccessLetter(menu.title)).second) << menu.title;
        check(menu.items, menu.title, check);
    }
    EXPECT_EQ(AccessLetter("Нов ред по &трудност"), "т");
    EXPECT_EQ(AccessLetter("&Статистика"), "с");
    EXPECT_EQ(WithoutAccess("Ход на&пред"), "Ход напред");
}

// The menus say what they hold: the game, the moves, the coach's help, the zoom and help.
TEST(Menus, EachMenuHoldsOneKindOfCommand) {
    std::map<std::string, std::set<Command>> held;
    const auto collect = [&](const std::string& menu, const std::vector<MenuItem>& items,
                             const auto& self) -> void {
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Entry) held[menu].insert(item.command);
            self(menu, item.items, self);
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.objectName, menu.items, collect);
    using C = Command;
    EXPECT_EQ(held["GameMenu"], (std::set{C::NewRow, C::NewEasyRow, C::NewMediumRow, C::NewHardRow,
                                          C::TypeRow, C::CopyRow, C::Restart, C::TakeBack,
                                          C::Statistics, C::Quit}));
    EXPECT_EQ(held["MovesMenu"], (std::set{C::Left, C::Right, C::Undo, C::Redo, C::CursorLeft,
                                           C::CursorRight, C::PickAtCursor}));
    EXPECT_EQ(held["CoachMenu"], (std::set{C::Hint, C::StepForward, C::StepBack, C::Review,
                                           C::Judge, C::ShowDistance}));
    EXPECT_EQ(held["ZoomMenu"], (std::set{C::ZoomIn, C::ZoomOut, C::ZoomReset, C::ZoomFit,
                                          C::FullScreen, C::CandyNumbers, C::ZoomTo}));
    EXPECT_EQ(held["HelpMenu"], (std::set{C::Rules, C::SolverPage, C::About}));
    for (const auto& [menu, commands] : held) EXPECT_LE(commands.size(), 10u) << menu;
}

TEST(Menus, TipsNameTheActionAndItsKey) {
    EXPECT_EQ(Tooltip(Command::Left), "Двойката наляво (Ctrl+Наляво)");
    EXPECT_EQ(Tooltip(Command::Right), "Двойката надясно (Ctrl+Надясно)");
    EXPECT_EQ(Tooltip(Command::Undo), "Ход назад (Ctrl+Z)");
    EXPECT_EQ(Tooltip(Command::Statistics), "Статистика");
}

TEST(Screen, CandyNumbersStandUnderTheirCandies) {
    Started started(Row);
    GameScreen& screen = started.screen;
    EXPECT_TRUE(screen.NumbersShown());
    EXPECT_TRUE(screen.Checked(Command::CandyNumbers));
    for (const int percent : {100, 250}) {
        screen.Run(Command::ZoomTo, percent);
        for (int i = 0; i < 10; ++i) {
            const geometry::Rect number = screen.NumberRect(i);
            const geometry::Rect candy = screen.Candy(i).rect;
            EXPECT_EQ(number.left, candy.left);
            EXPECT_EQ(number.width, candy.width);
            EXPECT_EQ(number.top, candy.top + candy.height);
            // Above the caption of the size list, which starts lower.
            EXPECT_LE(number.top + number.height,
                      geometry::PixelRect(geometry::PlaceOf("Label2", 2), percent).top);
        }
    }
    screen.Run(Command::CandyNumbers);
    EXPECT_FALSE(screen.NumbersShown());
}

// A solution step marks the pair it moved, at the end it went to, until the game changes.
TEST(Screen, ASolutionStepMarksItsPair) {
    Started started(Row);
    GameScreen& screen = started.screen;
    screen.Run(Command::StepForward);  // candies 2 and 3 to the left
    for (int i = 0; i < 10; ++i) EXPECT_EQ(screen.Candy(i).stepMoved, i < 2) << i;
    screen.Run(Command::ZoomTo, 125);  // the game did not change
    EXPECT_TRUE(screen.Candy(0).stepMoved);
    screen.ClickCandy(5);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(screen.Candy(i).stepMoved) << i;
}

// How to play names every shortcut of the menus, as the keys are written on the keyboard.
TEST(Menus, HowToPlayNamesEveryShortcut) {
    std::string help(words::HowToPlay());
    std::vector<std::string> keys;
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            self(item.items, self);
            keys.insert(keys.end(), item.keys.begin(), item.keys.end());
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    collect(ExtraShortcuts(), collect);
    ASSERT_GT(keys.size(), 20u);
    // Names written before a line's dash, parted by commas or slashes.
    std::set<std::string> named;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t dash = line.find(" – ");
        if (dash == std::string::npos) continue;
        std::string names = line.substr(0, dash);
        for (std::size_t at; (at = names.find(" / ")) != std::string::npos;) names.replace(at, 3, ", ");
        for (std::size_t at; (at = names.find(", ")) != std::string::npos; names.erase(0, at + 2)) {
            named.insert(names.substr(0, at));
        }
        named.insert(names);
    }
    for (const std::string& key : keys) EXPECT_TRUE(named.contains(words::KeyName(key))) << key;
    EXPECT_EQ(words::KeyName("Ctrl+Return"), "Ctrl+Enter");
    EXPECT_EQ(words::KeyName("Alt+Left"), "Alt+Наляво");
}

// The manual page quillot(6) lists every key the menus give, as how to play does.
TEST(Menus, TheManualPageNamesEveryShortcut) {
    std::ifstream file(QUILLOT_SOURCE_DIR "/docs/man/quillot.6");
    ASSERT_TRUE(file) << "docs/man/quillot.6";
    std::string keysSection;
    bool inKeys = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(".SH")) inKeys = line == ".SH KEYS";
        if (inKeys) keysSection += line + "\n";
    }
    // A key stands between spaces, quotes, a troff escape or the line's ends.
    const auto names = [&](const std::string& key) {
        const std::string_view before = " \"\n", after = " \";\n\\";
        for (std::size_t at = keysSection.find(key); at != std::string::npos;
             at = keysSection.find(key, at + 1)) {
            const std::size_t end = at + key.size();
            if (before.find(keysSection[at - 1]) != std::string_view::npos &&
                end < keysSection.size() && after.find(keysSection[end]) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> keys;
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            self(item.items, self);
            // The main Enter key (Return) is named with the keypad's: "either Enter key".
            if (!item.keys.empty()) keys.push_back(item.keys.front());
            for (const std::string& key : item.keys) {
                if (key.find("Return") == std::string::npos) keys.push_back(key);
            }
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    collect(ExtraShortcuts(), collect);
    for (const std::string& key : keys) EXPECT_TRUE(names(key)) << key;
}

struct MessageCase {
    std::string text;
    std::string message;
};

// What the typed-row dialog says, character by character.
TEST(Words, TypedRowMessages) {
    const std::vector<MessageCase> cases{
        {"1011001001", ""},
        {"", "Въведете поне 10 цифри 0 и 1."},
        {"   ", "Въведете поне 10 цифри 0 и 1."},
        {"101", "Редът има 3 цифри, а трябва да са от 10 до 26."},
        {"1", "Редът има 1 цифра, а трябва да са от 10 до 26."},
        {std::string(27, '1'), "Редът има 27 цифри, а трябва да са от 10 до 26."},
        {"10110x1001", "Знакът „x“ на позиция 6 не е 0 или 1."},
        {"1о", "Знакът „о“ на позиция 2 не е 0 или 1."},
        {"10\xC2\xA0" "1", "Знакът U+00A0 на позиция 3 не е 0 или 1."},
        {"1\xE2\x80\x8B", "Знакът U+200B на позиция 2 не е 0 или 1."},
        {"\xEF\xBB\xBF" "1", "Знакът U+FEFF на позиция 1 не е 0 или 1."},
        {"1\xF0\x9D\x9F\x99", "Знакът „𝟙“ на позиция 2 не е 0 или 1."},
        {"1\xCC\x81", "Знакът U+0301 на позиция 2 не е 0 или 1."},
        {"1\x07", "Знакът U+0007 на позиция 2 не е 0 или 1."},
        {"1\xFF", "Знакът „\xEF\xBF\xBD“ на позиция 2 не е 0 или 1."},
        // Regression: malformed forms never reach the message as they are (found by fuzzing).
        {"\xC0\xBB", "Знакът „\xEF\xBF\xBD“ на позиция 1 не е 0 или 1."},
        {"1\xED\xA0\x80", "Знакът „\xEF\xBF\xBD“ на позиция 2 не е 0 или 1."},
        {"1\xF4\x90\x80\x80", "Знакът „\xEF\xBF\xBD“ на позиция 2 не е 0 или 1."},
        {"1\xF3\xA0\x80\x81", "Знакът U+E0001 на позиция 2 не е 0 или 1."},
    };
    for (const MessageCase& c : cases) {
        EXPECT_EQ(words::RowEntryMessage(ReadRowEntry(c.text)), c.message) << c.text;
    }
}

TEST(Words, CountedThings) {
    EXPECT_EQ(words::Moves(1), "1 ход");
    EXPECT_EQ(words::Moves(0), "0 хода");
    EXPECT_EQ(words::Moves(11), "11 хода");
    EXPECT_EQ(words::DistanceField(0), "Подредено");
    EXPECT_EQ(words::WonText(9, 7, 2, 7),
              "Подредено с 9 хода. Най-краткото решение: 7 хода. С 2 подсказки. Използвани 7 "
              "стъпки от готовото решение.");
}

// The review's words over a game of two mistakes.
TEST(Words, ReviewRowsAndSummary) {
    auto session = testing_support::SessionOn(testing_support::TwoMistakesRow);
    testing_support::PlayTwoMistakes(*session);
    const GameReview review = ReviewOf(*session);
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 3 хода. Ходове: 6, грешки: 2 (първата при действие 2).");
    EXPECT_EQ(words::ReviewStep(review, 0), "0. начало: 3");
    EXPECT_EQ(words::ReviewStep(review, 2), "2. бонбони 6 и 7 наляво: 2 → 4, грешка (+2), първа грешка");
    EXPECT_EQ(words::ReviewStep(review, 3), "3. ход без двойка");
    EXPECT_EQ(words::ReviewStep(review, 7), "");
    EXPECT_EQ(words::ReviewRowCaption(review, 1), "Редът след действие 1 (до подреждане: 2 хода):");
    EXPECT_EQ(words::ChartDescription(review, 3),
              "До подреждане след всяко действие, от началото: 3, 2, 4 и още 4 стойности до "
              "действие 6; най-голямото е 4, последното 4. Най-краткият път е 3 хода. Грешки: 2, "
              "първата при действие 2.");
}

// The review as the game was played: what was taken back stays, said to be taken back, and
// the summary counts the buttons that took it back.
TEST(Words, ReviewOfMistakesTakenBack) {
    auto session = testing_support::SessionOn(testing_support::TwoMistakesRow);
    testing_support::PlayTwoMistakes(*session);
    for (int i = 0; i < 5; ++i) session->Undo();
    session->Redo();
    GameReview review = ReviewOf(*session);
    const std::map<int, std::string> rows{
        {1, "1. бонбони 2 и 3 наляво: 3 → 2, отличен ход"},
        {2, "2. бонбони 6 и 7 наляво: 2 → 4, грешка (+2), първа грешка, върнат"},
        {3, "3. ход без двойка, върнат"},
        {7, "7. ход назад: 4 → 3"},
        {12, "12. ход напред: бонбони 6 и 7 наляво: 2 → 4"},
    };
    for (const auto& [step, text] : rows) EXPECT_EQ(words::ReviewStep(review, step), text);
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 3 хода. Ходове: 6, грешки: 2 (първата при действие 2). "
              "Използвано: „Ход назад“ 5 пъти, „Ход напред“ 1 път. Сега редът е на 2 хода от "
              "началото, без върнатите.");

    session->Restart();
    review = ReviewOf(*session);
    EXPECT_EQ(words::ReviewStep(review, 12), "12. ход напред: бонбони 6 и 7 наляво: 2 → 4, върнат");
    EXPECT_EQ(words::ReviewStep(review, 13), "13. отначало: 3");
    EXPECT_EQ(words::ReviewRowCaption(review, 13), "Редът след действие 13 (до подреждане: 3 хода):");
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 3 хода. Ходове: 6, грешки: 2 (първата при действие 2). "
              "Използвано: „Ход назад“ 5 пъти, „Ход напред“ 1 път, „Отначало“ 1 път. Сега редът "
              "е като в началото.");
}

// A game won by two hints and seven solution steps is no game without help: its presses say
// whose they were, and the summary counts them.
TEST(Words, ReviewOfAGameWonWithHelp) {
    auto session = testing_support::SessionOn("10101010101010");  // 9 moves at best
    for (int i = 0; i < 2; ++i) session->Press(session->GiveHint()->move.direction);
    for (int i = 0; i < 7; ++i) session->StepForward();
    ASSERT_TRUE(session->Won());
    const GameReview review = ReviewOf(*session);
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 9 хода. Ходове: 9 (2 след подсказка и 7 стъпки от готовото "
              "решение), без грешки.");
    EXPECT_EQ(words::ReviewStep(review, 1), "1. бонбони 2 и 3 наляво: 9 → 8, след подсказка");
    EXPECT_EQ(words::ReviewStep(review, 3).substr(0, 3), "3. ");
    EXPECT_TRUE(words::ReviewStep(review, 3).ends_with(": 7 → 6, стъпка от готовото решение"));
    EXPECT_EQ(words::ReviewRowCaption(review, 3),
              "Редът след действие 3 (до подреждане: 6 хода); отбелязана е двойката, "
              "преместена от готовото решение:");
    EXPECT_EQ(words::ReviewRowCaption(review, 2), "Редът след действие 2 (до подреждане: 7 хода):");
}

TEST(Words, StatisticsSetGamesWonBySolutionStepsApart) {
    Started started(std::string(OneMove) + OneMove + OneMove);
    GameScreen& screen = started.screen;
    screen.ClickCandy(0);
    screen.ClickCandy(1);
    screen.ClickArrow(Direction::Left);  // no progress
    screen.ClickArrow(Direction::Left);
    screen.ClickCandy(0);
    screen.ClickCandy(1);
    screen.ClickArrow(Direction::Right);  // won in 2
    screen.Run(Command::NewRow);
    screen.Run(Command::StepForward);  // won by the solution
    EXPECT_EQ(words::StatisticsText(screen.Play().Stats()),
              "Раздадени и въведени редове: 2\n"
              "Подредени: 2 (с готовото решение: 1)\n"
              "Ходове в подредените редове: 3 (най-малко възможни: 2)\n"
              "Подсказки: 0\n"
              "Стъпки от готовото решение: 1\n"
              "\n"
              "Най-добър резултат по брой бонбони, без готовото решение:\n"
              "  10 бонбона: 2 хода (най-кратко: 1 ход)");
}

}  // namespace
