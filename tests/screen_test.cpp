// SPDX-License-Identifier: GPL-3.0-or-later
// The screen layer without any toolkit: what the player sees after each action, at each zoom
// step, in the menus and in the help.
#include "game_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_notation.h"
#include "game_review.h"
#include "menus.h"
#include "presentation.h"
#include "row_code.h"
#include "support/dealer.h"
#include "support/session_games.h"
#include "words.h"

using namespace quillot;
using testing_support::Dealer;

namespace {

// Drives the screen layer as a front end would, with clicks, typed rows and commands, and compares
// the texts, rectangles and states it gives back. Started sets up a screen on known digits, Act
// turns a short text into one call, and the Lines table runs lists of such texts before it
// compares the line, the panel and the buttons. Later tests take zoom, candies and counters one by
// one, then walk the menu tree for access letters and shortcuts. The tests of the game review skip
// the screen and play a session directly.
constexpr const char* Row = "1011001001";      // 3 moves at best: 1 L first
// Sending the pair at 0 to the right end turns 11 00000111 into 00000111 11, which is sorted:
// zeros first, then ones.
constexpr const char* OneMove = "1100000111";  // 0 R solves it

// A screen started as the window starts it, on the digits dealt in order.
struct Started {
    // The size is chosen between the two halves of the start-up. Digits beyond the first row serve
    // later deals: OneMove + Row starts on OneMove and leaves Row for the next new row.
    explicit Started(const std::string& digits) : dealer(digits), screen(dealer.Source()) {
        screen.PrepareStartUp();
        screen.ChooseSize(MinRowSize);
        screen.FinishStartUp();
    }
    // Must stay above the screen, whose constructor takes the dealer's source: members are built
    // in the order of declaration and destroyed in reverse.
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

// The table uses designated initializers and may leave out the last three fields. Their defaults
// describe a game still in play whose panel repeats the line.
struct LineCase {
    std::string name;
    std::string digits;
    std::vector<std::string> actions;
    std::string line;
    std::optional<std::string> panel = {};  // the panel's whole text, when not the line
    bool won = false;
    bool playEnabled = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Failures then show the case's name and not a dump of its bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, SayWhatTheActionDid) {
    const LineCase& c = GetParam();
    Started started(c.digits);
    // All actions run on one screen, so each starts from the picks, moves and line that the ones
    // before it left.
    for (const std::string& action : c.actions) Act(started.screen, action);
    EXPECT_EQ(started.screen.Line(), c.line);
    const PanelView panel = started.screen.Panel();
    // Without a panel of its own, a case expects the line's text here too. The start-up cases need
    // one, since their line is empty while the panel explains how to play.
    EXPECT_EQ(panel.Whole(), c.panel.value_or(c.line));
    EXPECT_EQ(panel.won, c.won);
    // Compared as vectors, so the order of the buttons counts as well as their choice. Restart is
    // offered in both states, Hint only before the win.
    const std::vector<Command> buttons =
        c.won ? std::vector{Command::NewRow, Command::Restart, Command::Review}
              : std::vector{Command::Hint, Command::Restart};
    EXPECT_EQ(panel.buttons, buttons);
    EXPECT_EQ(started.screen.PlayEnabled(), c.playEnabled);
    // The four commands follow one flag and not their own chances: Undo is enabled at start-up
    // with nothing to undo, and running it then gives a message.
    for (const Command play : {Command::Left, Command::Right, Command::Undo, Command::Hint}) {
        EXPECT_EQ(started.screen.Enabled(play), c.playEnabled);
    }
}

const std::string WonInOne =
    "Подредено с 1 ход. Най-краткото решение: 1 ход. Без подсказки и без готовото решение.";

INSTANTIATE_TEST_SUITE_P(
    Screen, Lines,
    ::testing::Values(
        LineCase{.name = "start_up_says_how_to_play", .digits = Row, .actions = {}, .line = "",
                 .panel = std::string(words::HowToPlayLine)},
        LineCase{.name = "how_to_play_stays_until_the_first_press",
                 .digits = Row, .actions = {"candy 1", "candy 2"}, .line = "",
                 .panel = std::string(words::HowToPlayLine)},
        LineCase{.name = "a_button_press_without_a_pair_says_nothing_and_keeps_how_to_play",
                 .digits = Row, .actions = {"candy 2", "candy 5", "button 0"}, .line = "",
                 .panel = std::string(words::HowToPlayLine)},
        // The panel never stands empty in play: after the first move, what to do next.
        LineCase{.name = "after_the_first_move_the_panel_says_what_to_do",
                 .digits = Row, .actions = {"candy 4", "candy 5", "button 1"}, .line = "",
                 .panel = std::string(words::WhatToDoLine)},
        LineCase{.name = "what_to_do_stays_after_an_undo_and_a_press_without_a_pair",
                 .digits = Row, .actions = {"candy 4", "candy 5", "button 1", "button 2",
                                            "candy 1", "candy 7", "button 0"},
                 .line = "", .panel = std::string(words::WhatToDoLine)},
        LineCase{.name = "the_key_without_a_pair_says_why",
                 .digits = Row, .actions = {"candy 2", "candy 5", "left"},
                 .line = "Изберете два съседни бонбона."},
        LineCase{.name = "undo_with_nothing_to_undo",
                 .digits = Row, .actions = {"undo"}, .line = "Няма ход за връщане."},
        LineCase{.name = "redo_with_nothing_to_redo",
                 .digits = Row, .actions = {"redo"}, .line = "Няма ход за повтаряне."},
        LineCase{.name = "a_hint_gives_the_distance_after_its_move",
                 .digits = Row, .actions = {"hint"},
                 .line = "Подсказка: изпратете избраната двойка в левия край. След този ход "
                         "до подреждане: 2 хода."},
        LineCase{.name = "a_solution_step_gives_the_distance_after_it",
                 .digits = Row, .actions = {"step"},
                 .line = "Стъпка от решението: бонбони 2 и 3 – в левия край. До подреждане: 2 "
                         "хода."},
        LineCase{.name = "a_step_back", .digits = Row, .actions = {"step", "back"},
                 .line = "Стъпката от решението е върната. До подреждане: 3 хода."},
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
                 .line = "Подредено с 1 ход. Най-краткото решение: 1 ход. Стъпки от готовото "
                         "решение: 1.",
                 .panel = "Подредено с 1 ход. Най-краткото решение: 1 ход. Стъпки от готовото "
                          "решение: 1.",
                 .won = true, .playEnabled = false},
        LineCase{.name = "a_new_row_puts_a_game_in_progress_aside",
                 .digits = std::string(Row) + Row, .actions = {"candy 4", "candy 5", "right", "new"},
                 .line = "Започнат е нов ред. Предишната игра се връща с „Връщане на предишната "
                         "игра“ (Ctrl+Shift+N)."},
        LineCase{.name = "taking_back_a_deal",
                 .digits = std::string(Row) + Row,
                 .actions = {"candy 4", "candy 5", "right", "size 12", "takeback"},
                 .line = "Играта отпреди новия ред е върната."},
        LineCase{.name = "nothing_to_take_back", .digits = Row, .actions = {"takeback"},
                 .line = "Няма игра за връщане."},
        LineCase{.name = "a_restart_with_presses_to_redo",
                 .digits = Row, .actions = {"candy 4", "candy 5", "right", "restart"},
                 .line = "Редът е започнат отначало. Ходовете се повтарят с „Ход напред“ "
                         "(Ctrl+Shift+Z)."},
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
    // The first press puts the cursor on candy 0 wherever the picks are: candy 3 was clicked
    // before and does not draw the cursor to it.
    screen.Run(Command::CursorRight);
    const CandyView picked = screen.Candy(3);
    EXPECT_TRUE(picked.picked);
    EXPECT_EQ(picked.face, PickedFace);
    EXPECT_TRUE(screen.Candy(0).underCursor);
    EXPECT_FALSE(screen.Candy(1).underCursor);
    // CandyName takes an index from 0 and shows a number from 1, so index 3 reads as candy 4. The
    // digit there in 1011001001 is 1.
    EXPECT_EQ(words::CandyName(3, picked.digit), "Бонбон 4: 1");
    // The flags are picked first, then under the cursor, in the order of the words they add.
    EXPECT_EQ(words::CandyDescription('0', true, true), "тъмен шоколад, избран, под курсора");
    // The cursor stays inside a shorter row.
    for (int i = 0; i < 20; ++i) screen.Run(Command::CursorRight);
    // With the press above this makes 21. A cursor that wrapped round would be on candy 0 again,
    // so the last candy shows that it stops at the end.
    EXPECT_TRUE(screen.Candy(9).underCursor);
}

TEST(Screen, TheFieldsNameMovesAndTheDistance) {
    Started started(Row);
    GameScreen& screen = started.screen;
    EXPECT_EQ(screen.MovesField(), "Ходове: 0");
    // There is no value at all until the player asks for the distance, which a front end can tell
    // apart from a distance of 0.
    EXPECT_FALSE(screen.DistanceField());
    screen.Run(Command::ShowDistance);
    EXPECT_TRUE(screen.Checked(Command::ShowDistance));
    EXPECT_EQ(screen.DistanceField(), "До подреждане: 3 хода");
    // A solution step counts as a move like a press of the player, so both fields change together.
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

// Run returns what is left for the window to do, such as opening a dialog or copying the row. A
// new row is dealt inside the screen, so its effect is None.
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
    // The lambda cannot name itself, so it gets itself as the last argument. The explicit void
    // return type is needed because the body calls that argument before a type could be deduced.
    const auto check = [](const std::vector<MenuItem>& items, const std::string& menu,
                          const auto& self) -> void {
        // Each call has its own set, so an entry in a submenu may share a letter with one in the
        // menu above it.
        std::set<std::string> letters;
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Separator) continue;
            // The submenu's entries are checked by the inner call. Its title then goes on to the
            // checks below, since it competes with its neighbours in this menu.
            if (item.kind == MenuItem::Kind::Submenu) self(item.items, item.text, self);
            const std::string letter = AccessLetter(item.text);
            if (item.command == Command::ZoomTo) continue;  // chosen by the mouse or the keys
            EXPECT_FALSE(letter.empty()) << item.text;
            // insert gives false in second when the letter is already there, so the later of two
            // clashing entries is the one reported.
            EXPECT_TRUE(letters.insert(letter).second) << menu << ": " << item.text;
        }
    };
    std::set<std::string> titles;
    for (const Menu& menu : MenuBar()) {
        EXPECT_TRUE(titles.insert(AccessLetter(menu.title)).second) << menu.title;
        check(menu.items, menu.title, check);
    }
    EXPECT_EQ(AccessLetter("Нов ред по &трудност"), "т");
    // The letter comes back in lower case, so a capital and a small letter count as the same one.
    EXPECT_EQ(AccessLetter("&Статистика"), "с");
    EXPECT_EQ(WithoutAccess("Ход на&пред"), "Ход напред");
}

// One grammatical form per level: every menu entry and panel button is named by a noun, none
// by a command such as "Въведете ред" beside "Нов ред".
TEST(Menus, EntriesAndButtonsAreNamedByNouns) {
    std::vector<std::string> names;
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            if (!item.text.empty()) names.push_back(WithoutAccess(item.text));
            self(item.items, self);
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    for (const PanelButton& button : PanelButtons()) names.emplace_back(button.text);
    for (const std::string_view button : {words::Close, words::Cancel, words::RowConfirm}) {
        names.emplace_back(button);
    }
    for (const std::string& name : names) {
        const std::string first = name.substr(0, name.find(' '));
        EXPECT_FALSE(first.ends_with("ете") || first.ends_with("йте")) << name;
    }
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
    EXPECT_EQ(held["LessonMenu"], (std::set{C::ShowCode, C::CopyGame, C::OpenGame, C::Worksheet,
                                            C::Presentation}));
    EXPECT_EQ(held["HelpMenu"], (std::set{C::Rules, C::SolverPage, C::About}));
    for (const auto& [menu, commands] : held) EXPECT_LE(commands.size(), 10u) << menu;
}

TEST(Menus, TipsNameTheActionAndItsKey) {
    EXPECT_EQ(Tooltip(Command::Left), "Двойката в левия край (Ctrl+Наляво)");
    EXPECT_EQ(Tooltip(Command::Right), "Двойката в десния край (Ctrl+Надясно)");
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
            // The number's rectangle takes its left edge and width from the candy above and starts
            // where that candy ends, at both zoom steps tried.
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
    // The command switches the numbers over: they are shown from the start, so one run hides them.
    screen.Run(Command::CandyNumbers);
    EXPECT_FALSE(screen.NumbersShown());
}

// Every press that moved a pair marks it where it arrived, until the next action; a solution
// step is one of them. The candies marked, or none, after each action on Row.
TEST(Screen, TheLastMoveMarksItsPair) {
    struct Case {
        const char* name;
        std::function<void(GameScreen&)> act;
        int first;  // the left candy marked, -1 for none
    };
    const auto press = [](int a, Command command) {
        return [a, command](GameScreen& screen) {
            screen.ClickCandy(a);
            screen.ClickCandy(a + 1);
            screen.Run(command);
        };
    };
    const Case cases[] = {
        {"a solution step", [](GameScreen& s) { s.Run(Command::StepForward); }, 0},
        {"a pair to the left", press(4, Command::Left), 0},
        {"a pair to the right", press(4, Command::Right), 8},
        {"an arrow button", [](GameScreen& s) { s.ClickCandy(2); s.ClickCandy(3); s.ClickArrow(Direction::Right); }, 8},
        {"a redo", [&](GameScreen& s) { press(4, Command::Right)(s); s.Run(Command::Undo); s.Run(Command::Redo); }, 8},
        {"a press with no pair", [](GameScreen& s) { s.ClickCandy(2); s.ClickCandy(5); s.Run(Command::Left); }, -1},
        {"an undo", [&](GameScreen& s) { press(4, Command::Right)(s); s.Run(Command::Undo); }, -1},
        {"a restart", [&](GameScreen& s) { press(4, Command::Right)(s); s.Run(Command::Restart); }, -1},
        {"a click after the press", [&](GameScreen& s) { press(4, Command::Right)(s); s.ClickCandy(5); }, -1},
        {"a hint after the press", [&](GameScreen& s) { press(4, Command::Left)(s); s.Run(Command::Hint); }, -1},
        {"a zoom after the step", [](GameScreen& s) { s.Run(Command::StepForward); s.Run(Command::ZoomTo, 125); }, 0},
    };
    for (const Case& c : cases) {
        Started started(Row);
        GameScreen& screen = started.screen;
        c.act(screen);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(screen.Candy(i).lastMoved, c.first >= 0 && (i == c.first || i == c.first + 1))
                << c.name << " " << i;
        }
    }
}

// Every key of a front end's menus and extra shortcuts, as portable names.
std::vector<std::string> KeysOn(FrontEnd frontEnd) {
    std::vector<std::string> keys;
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            self(item.items, self);
            const std::vector<std::string> own = item.KeysOn(frontEnd);
            keys.insert(keys.end(), own.begin(), own.end());
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    collect(ExtraShortcuts(), collect);
    return keys;
}

// How to play names every shortcut of the front end's menus, as the keys are written on the
// keyboard, and no key of the other front end's alone.
TEST(Menus, HowToPlayNamesEveryShortcutOfItsFrontEnd) {
    for (const FrontEnd frontEnd : {FrontEnd::Desktop, FrontEnd::Page}) {
        const std::string help = RulesHelp(frontEnd).back();
        EXPECT_EQ(help.find('{'), std::string::npos) << help;
        const std::vector<std::string> keys = KeysOn(frontEnd);
        ASSERT_GT(keys.size(), 20u);
        // Names written before a dash in the lines of keys, parted by commas or slashes.
        std::set<std::string> named;
        std::istringstream lines(help.substr(help.find("Клавиши:")));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t dash = line.find(" – ");
            if (dash == std::string::npos || line.starts_with("Tab")) continue;
            std::string names = line.substr(0, dash);
            for (std::size_t at; (at = names.find(" / ")) != std::string::npos;) names.replace(at, 3, ", ");
            for (std::size_t at; (at = names.find(", ")) != std::string::npos; names.erase(0, at + 2)) {
                named.insert(names.substr(0, at));
            }
            named.insert(names);
        }
        std::set<std::string> written;
        for (const std::string& key : keys) written.insert(words::KeyName(key));
        for (const std::string& key : written) EXPECT_TRUE(named.contains(key)) << key;
        const FrontEnd other = frontEnd == FrontEnd::Page ? FrontEnd::Desktop : FrontEnd::Page;
        for (const std::string& key : KeysOn(other)) {
            if (!written.contains(words::KeyName(key))) {
                EXPECT_FALSE(named.contains(words::KeyName(key))) << key;
            }
        }
    }
    EXPECT_EQ(words::KeyName("Ctrl+Return"), "Ctrl+Enter");
    EXPECT_EQ(words::KeyName("Alt+Left"), "Alt+Наляво");
}

// The page uses no key that a browser keeps for itself (its windows and tabs, quitting, the
// emoji picker of Firefox on Linux): the browser acts on those before the page sees them. The
// desktop keeps its keys.
TEST(Menus, ThePageLeavesTheBrowsersKeysAlone) {
    const std::set<std::string> browsers{"Ctrl+N", "Ctrl+Shift+N", "Ctrl+T", "Ctrl+Shift+T",
                                         "Ctrl+W", "Ctrl+Shift+W", "Ctrl+Tab", "Ctrl+Shift+Tab",
                                         "Ctrl+.", "Ctrl+Q", "Ctrl+Shift+Q", "Ctrl+Shift+P"};
    for (const std::string& key : KeysOn(FrontEnd::Page)) EXPECT_FALSE(browsers.contains(key)) << key;
    const std::vector<std::string> desktop = KeysOn(FrontEnd::Desktop);
    for (const char* key : {"F2", "Ctrl+N", "Ctrl+Shift+N", "Ctrl+.", "Ctrl+,", "Ctrl+Q"}) {
        EXPECT_NE(std::find(desktop.begin(), desktop.end(), key), desktop.end()) << key;
    }
    // Every command with a desktop key has one on the page too, but Quit, which the page hides.
    for (const Menu& menu : MenuBar()) {
        for (const MenuItem& item : menu.items) {
            if (item.command == Command::Quit || item.KeysOn(FrontEnd::Desktop).empty()) continue;
            EXPECT_FALSE(item.KeysOn(FrontEnd::Page).empty()) << item.text;
        }
    }
    EXPECT_EQ(Tooltip(Command::StepForward, FrontEnd::Page), "Решението: стъпка напред (Alt+.)");
    EXPECT_EQ(Tooltip(Command::StepForward), "Решението: стъпка напред (Ctrl+.)");
}

// A line naming a command without a key on the front end goes whole.
TEST(Menus, AFrontEndsTextsNameItsOwnKeys) {
    EXPECT_EQ(Filled("{TakeBack} – back\n{Quit} – quit\n{StepForward} – step", FrontEnd::Page),
              "Shift+F2 – back\nAlt+. – step");
    EXPECT_EQ(Filled("{NewRow} – new\n{Quit} – quit", FrontEnd::Desktop),
              "F2, Ctrl+N – new\nCtrl+Q – quit");
}

// On the page there is no Quit (a page cannot close the tab the user opened), and its lines
// name the page's keys.
TEST(Screen, ThePageNamesItsKeysAndOffersNoQuit) {
    Started page(std::string(Row) + Row);
    page.screen.SetFrontEnd(FrontEnd::Page);
    EXPECT_FALSE(page.screen.Shown(Command::Quit));
    EXPECT_FALSE(page.screen.Enabled(Command::Quit));
    EXPECT_EQ(page.screen.Run(Command::Quit), Effect::None);
    for (const char* action : {"candy 4", "candy 5", "right", "new"}) Act(page.screen, action);
    EXPECT_EQ(page.screen.Line(), "Започнат е нов ред. Предишната игра се връща с „Връщане на "
                                  "предишната игра“ (Shift+F2).");
    Started desktop(Row);
    EXPECT_TRUE(desktop.screen.Shown(Command::Quit));
    EXPECT_EQ(desktop.screen.Run(Command::Quit), Effect::Quit);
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
            const std::vector<std::string> own = item.KeysOn(FrontEnd::Desktop);
            if (!own.empty()) keys.push_back(own.front());
            for (const std::string& key : own) {
                if (key.find("Return") == std::string::npos) keys.push_back(key);
            }
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    collect(ExtraShortcuts(), collect);
    for (const std::string& key : keys) EXPECT_TRUE(names(key)) << key;
}

// The names a text may quote: the menus' entries and titles, the panel's buttons, the
// window's captions and the game's title.
std::set<std::string> QuotableNames() {
    std::set<std::string> names{std::string(words::UndoButton), std::string(words::CountCaption),
                                std::string(words::SizeCaption), std::string(words::Title)};
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            if (!item.text.empty()) names.insert(WithoutAccess(item.text));
            self(item.items, self);
        }
    };
    for (const Menu& menu : MenuBar()) {
        names.insert(WithoutAccess(menu.title));
        collect(menu.items, collect);
    }
    for (const PanelButton& button : PanelButtons()) names.insert(std::string(button.text));
    return names;
}

// The texts between „ and “.
std::vector<std::string> Quoted(const std::string& text) {
    std::vector<std::string> quoted;
    for (std::size_t open = text.find("„"); open != std::string::npos; open = text.find("„", open + 1)) {
        const std::size_t close = text.find("“", open);
        if (close == std::string::npos) break;
        quoted.push_back(text.substr(open + 3, close - open - 3));
    }
    return quoted;
}

// The README's table of keys names every key the menus give, and every name it quotes is one
// the game shows.
TEST(Menus, TheReadmeNamesEveryShortcutAndEntry) {
    std::ifstream file(QUILLOT_SOURCE_DIR "/README.md");
    ASSERT_TRUE(file) << "README.md";
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t from = readme.find("## Playing from the keyboard");
    ASSERT_NE(from, std::string::npos);
    const std::string keysSection = readme.substr(from, readme.find("\n## ", from + 1) - from);
    // A key stands between spaces, a table's bars, brackets or punctuation.
    const auto names = [&](const std::string& key) {
        const std::string_view before = " |(", after = " |,;)";
        for (std::size_t at = keysSection.find(key); at != std::string::npos;
             at = keysSection.find(key, at + 1)) {
            const std::size_t end = at + key.size();
            if (before.find(keysSection[at - 1]) != std::string_view::npos && end < keysSection.size() &&
                after.find(keysSection[end]) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            self(item.items, self);
            for (const std::string& key : item.KeysOn(FrontEnd::Desktop)) {
                // The main Enter key (Return) is named with the keypad's.
                if (key.find("Return") == std::string::npos) {
                    EXPECT_TRUE(names(key)) << key;
                }
            }
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    collect(ExtraShortcuts(), collect);
    const std::set<std::string> quotable = QuotableNames();
    for (const std::string& name : Quoted(readme)) EXPECT_TRUE(quotable.contains(name)) << name;
}

// The teachers' note on the page names the page's own keys and entries.
TEST(Menus, TheTeachersNoteNamesThePagesKeysAndEntries) {
    std::ifstream file(QUILLOT_SOURCE_DIR "/web/README.teachers");
    ASSERT_TRUE(file) << "web/README.teachers";
    const std::string note((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<std::string> keys;
    const auto collect = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
        for (const MenuItem& item : items) {
            self(item.items, self);
            std::string written = KeysOf(item.command, FrontEnd::Page);
            for (std::size_t at; item.kind == MenuItem::Kind::Entry && !written.empty();
                 written.erase(0, at == std::string::npos ? written.size() : at + 2)) {
                at = written.find(", ");
                keys.insert(written.substr(0, at));
            }
        }
    };
    for (const Menu& menu : MenuBar()) collect(menu.items, collect);
    // Every "Ctrl+…" the note names, up to a space, a comma or a colon.
    for (std::size_t at = note.find("Ctrl+"); at != std::string::npos; at = note.find("Ctrl+", at + 1)) {
        std::size_t end = note.find_first_of(" ,:\n", at + 5);
        if (end == at + 5) end = note.find_first_of(" ,:\n", end + 1);  // "Ctrl+," itself
        const std::string key = note.substr(at, end - at);
        EXPECT_TRUE(keys.contains(key)) << key;
    }
    const std::set<std::string> quotable = QuotableNames();
    for (const std::string& name : Quoted(note)) EXPECT_TRUE(quotable.contains(name)) << name;
}

struct MessageCase {
    std::string text;
    std::string message;
};

// What the typed-row dialog says, character by character.
TEST(Words, TypedRowMessages) {
    // An empty message means that the row is accepted. Characters that would be invisible or would
    // join the quotation mark, such as U+00A0, U+200B and U+0301, are given by their code. Bytes
    // that are not valid UTF-8 are shown as the replacement character U+FFFD: a lone FF, an
    // overlong form (C0 BB), a surrogate (ED A0 80) and a value above U+10FFFF (F4 90 80 80).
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
        // Goes through the reader as well, so the count and the position in a message are those
        // that ReadRowEntry found.
        EXPECT_EQ(words::RowEntryMessage(ReadRowEntry(c.text)), c.message) << c.text;
    }
}

TEST(Words, CountedThings) {
    EXPECT_EQ(words::Moves(1), "1 ход");
    EXPECT_EQ(words::Moves(0), "0 хода");
    EXPECT_EQ(words::Moves(11), "11 хода");
    EXPECT_EQ(words::DistanceField(0), "Подредено");
    EXPECT_EQ(words::WonText(9, 7, 2, 7),
              "Подредено с 9 хода. Най-краткото решение: 7 хода. Подсказки: 2. Стъпки от "
              "готовото решение: 7.");
}

// The review's words over a game of two mistakes.
TEST(Words, ReviewRowsAndSummary) {
    auto session = testing_support::SessionOn(testing_support::TwoMistakesRow);
    testing_support::PlayTwoMistakes(*session);
    const GameReview review = ReviewOf(*session);
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 3 хода. Ходове: 5. Натискания на стрелка: 6. Грешки: 2 "
              "(първата при действие 2).");
    EXPECT_EQ(words::ReviewStep(review, 0), "0. начало, до подреждане: 3");
    EXPECT_EQ(words::ReviewStep(review, 2),
              "2. бонбони 6 и 7 в левия край, до подреждане: 2 → 4, грешка (+2), първа грешка");
    EXPECT_EQ(words::ReviewStep(review, 3), "3. натискане на стрелка без двойка: нищо не се премести");
    EXPECT_EQ(words::ReviewStep(review, 7), "");
    EXPECT_EQ(words::ReviewRowCaption(review, 1),
              "Редът след действие 1 (до подреждане: 2 хода); отбелязана е преместената двойка:");
    // A press that moved no pair marks none.
    EXPECT_EQ(words::ReviewRowCaption(review, 3), "Редът след действие 3 (до подреждане: 4 хода):");
    EXPECT_EQ(words::ChartDescription(review, 3),
              "До подреждане след всяко действие, от началото: 3, 2, 4 и още 4 стойности до "
              "действие 6; най-голямото е 4, последното 4. Най-краткото решение: 3 хода. Грешки: 2, "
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
        {1, "1. бонбони 2 и 3 в левия край, до подреждане: 3 → 2, отличен ход"},
        {2, "2. бонбони 6 и 7 в левия край, до подреждане: 2 → 4, грешка (+2), първа грешка, "
            "върнато"},
        {3, "3. натискане на стрелка без двойка: нищо не се премести, върнато"},
        {7, "7. ход назад, до подреждане: 4 → 3"},
        {12, "12. ход напред: бонбони 6 и 7 в левия край, до подреждане: 2 → 4"},
    };
    for (const auto& [step, text] : rows) EXPECT_EQ(words::ReviewStep(review, step), text);
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 3 хода. Ходове: 2. Натискания на стрелка: 6. Върнати "
              "натискания: 4. Грешки: 2 (първата при действие 2). Използвано: „Ход назад“ 5 "
              "пъти, „Ход напред“ 1 път.");

    session->Restart();
    review = ReviewOf(*session);
    EXPECT_EQ(words::ReviewStep(review, 12),
              "12. ход напред: бонбони 6 и 7 в левия край, до подреждане: 2 → 4, върнато");
    EXPECT_EQ(words::ReviewStep(review, 13), "13. отначало, до подреждане: 3");
    EXPECT_EQ(words::ReviewRowCaption(review, 13), "Редът след действие 13 (до подреждане: 3 хода):");
    EXPECT_EQ(words::ReviewSummary(review),
              "Най-краткото решение: 3 хода. Ходове: 0. Натискания на стрелка: 6. Върнати "
              "натискания: 6. Грешки: 2 (първата при действие 2). Използвано: „Ход назад“ 5 "
              "пъти, „Ход напред“ 1 път, „Започване отначало“ 1 път.");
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
              "Най-краткото решение: 9 хода. Ходове: 9. Натискания на стрелка: 9. Подсказки: 2. "
              "Натискания след подсказка: 2. Стъпки от готовото решение: 7. Без грешки.");
    EXPECT_EQ(words::ReviewStep(review, 1),
              "1. бонбони 2 и 3 в левия край, до подреждане: 9 → 8, след подсказка");
    EXPECT_EQ(words::ReviewStep(review, 3).substr(0, 3), "3. ");
    EXPECT_TRUE(words::ReviewStep(review, 3).ends_with(": 7 → 6, стъпка от готовото решение"));
    EXPECT_EQ(words::ReviewRowCaption(review, 3),
              "Редът след действие 3 (до подреждане: 6 хода); отбелязана е преместената двойка:");
    EXPECT_EQ(words::ReviewRowCaption(review, 0), "Редът в началото (до подреждане: 9 хода):");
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
              "Подредени редове: 2\n"
              "  без готовото решение: 1\n"
              "  с готовото решение: 1\n"
              "Ходове в подредените редове: 3 (най-кратките решения: 2 хода)\n"
              "Подсказки: 0\n"
              "Стъпки от готовото решение: 1\n"
              "\n"
              "Най-добър резултат по брой бонбони, без готовото решение:\n"
              "  10 бонбона: 2 хода (най-краткото решение: 1 ход)");
}

}  // namespace

namespace {

struct PlayCase {
    std::string name;
    std::vector<std::string> actions;
    bool hasPlay;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class Leaving : public ::testing::TestWithParam<PlayCase> {};

}  // namespace

// What leaving would lose: a fresh page, picks and new rows lose nothing; a move, a game put
// aside, a game won or a hint do.
TEST_P(Leaving, SaysWhetherThereIsPlayToLose) {
    Started started(std::string(OneMove) + Row + Row + Row);
    for (const std::string& action : GetParam().actions) Act(started.screen, action);
    EXPECT_EQ(started.screen.HasPlay(), GetParam().hasPlay);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, Leaving,
    ::testing::Values(PlayCase{"fresh", {}, false},
                      PlayCase{"a_pick_and_new_rows", {"candy 0", "new", "size 12"}, false},
                      PlayCase{"a_move", {"candy 4", "candy 5", "right"}, true},
                      PlayCase{"a_move_undone", {"candy 4", "candy 5", "right", "undo"}, true},
                      PlayCase{"a_game_put_aside", {"candy 4", "candy 5", "right", "new"}, true},
                      PlayCase{"a_game_won", {"candy 0", "candy 1", "right", "new"}, true},
                      PlayCase{"a_hint", {"hint"}, true}),
    [](const auto& param) { return param.param.name; });

namespace quillot {
namespace {

// A game copied as a line opens in another screen's review, and the screen's own game goes on;
// a bad line says what is wrong and changes nothing.
TEST(Lesson, ACopiedGameOpensElsewhereAndABadLineChangesNothing) {
    Started pupil(Row);
    pupil.screen.ClickCandy(1);
    pupil.screen.ClickCandy(2);
    pupil.screen.Run(Command::Left);
    pupil.screen.Run(Command::Undo);
    pupil.screen.Run(Command::StepForward);
    EXPECT_EQ(pupil.screen.Run(Command::CopyGame), Effect::CopyGame);
    EXPECT_EQ(pupil.screen.Line(), words::GameCopied);
    const std::string line = pupil.screen.GameText();
    EXPECT_EQ(line, "quillot " + RowCode(Row) + " 3: 2l u s2l");

    Started teacher("0101010101");
    const std::string row = teacher.screen.Game().Row();
    EXPECT_FALSE(teacher.screen.OpenGame(line.substr(0, line.size() - 5)));
    EXPECT_EQ(teacher.screen.Line(), words::GameLineMessage(ReadGameLine(line.substr(0, line.size() - 5))));
    EXPECT_EQ(teacher.screen.HandedIn(), nullptr);
    EXPECT_TRUE(teacher.screen.OpenGame(line));
    ASSERT_NE(teacher.screen.HandedIn(), nullptr);
    EXPECT_EQ(teacher.screen.HandedIn()->Log(), pupil.screen.Session().Log());
    EXPECT_EQ(teacher.screen.HandedInCode(), RowCode(Row));
    EXPECT_EQ(teacher.screen.Game().Row(), row);
    // A later bad line keeps the game opened before.
    EXPECT_FALSE(teacher.screen.OpenGame("quillot"));
    EXPECT_EQ(teacher.screen.HandedIn()->Log(), pupil.screen.Session().Log());
}

TEST(Lesson, TheCodeIsTheStartingRowsAndShownOnTheWin) {
    Started started(Row);
    GameScreen& screen = started.screen;
    screen.Run(Command::StepForward);
    EXPECT_EQ(screen.StartCode(), RowCode(Row));  // the row as dealt, not as it is now
    EXPECT_EQ(screen.Run(Command::ShowCode), Effect::ShowCode);
    EXPECT_EQ(screen.Panel().code, "");
    screen.Run(Command::StepForward);
    screen.Run(Command::StepForward);
    ASSERT_TRUE(screen.Session().Won());
    EXPECT_EQ(screen.Panel().code, words::CodeLine(RowCode(Row)));
}

// The presentation view on screens large and small: everything inside the screen, in order from
// top to bottom, the row across the width, the candies no narrower than the screen allows.
TEST(Lesson, ThePresentationFillsAnyScreen) {
    const geometry::Size screens[] = {{1024, 768}, {1920, 1080}, {800, 600}, {1280, 1024}, {640, 360}};
    const auto inside = [](geometry::Rect r, geometry::Size s) {
        return r.left >= 0 && r.top >= 0 && r.left + r.width <= s.width && r.top + r.height <= s.height;
    };
    for (const geometry::Size screen : screens) {
        for (const int n : {10, 17, 26}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " +
                         std::to_string(n));
            const PresentationView view =
                LayOutPresentation(screen, n, RowCode(std::string(static_cast<std::size_t>(n), '0')),
                                   "Подредено с 5 хода.", "Най-краткото решение: 3 хода.");
            ASSERT_EQ(view.candies.size(), static_cast<std::size_t>(n));
            const geometry::Rect first = view.candies.front();
            const geometry::Rect last = view.candies.back();
            EXPECT_GE(last.left + last.width - first.left, screen.width * 9 / 10);
            EXPECT_GE(first.width, screen.width * 9 / 10 / n);
            for (const geometry::Rect& candy : view.candies) EXPECT_TRUE(inside(candy, screen));
            for (const PresentedText* text : {&view.code, &view.headline, &view.panel, &view.help}) {
                EXPECT_TRUE(inside(text->rect, screen)) << text->text;
                EXPECT_LE(text->pixels, std::max(text->rect.height, 12)) << text->text;
            }
            EXPECT_LE(view.code.rect.top + view.code.rect.height, first.top);
            EXPECT_LE(view.numbers.front().rect.top + view.numbers.front().rect.height,
                      view.headline.rect.top);
            EXPECT_LE(view.panel.rect.top + view.panel.rect.height, view.help.rect.top);
            EXPECT_GE(view.code.pixels, screen.height / 20);
        }
    }
}

}  // namespace
}  // namespace quillot

namespace quillot {
namespace {

// The examples the help and the dialogs give are lines and codes that read: a teacher may try
// them as they stand.
TEST(Lesson, TheExamplesGivenRead) {
    std::vector<std::string> lines;
    for (const std::string& text : {std::string(words::HowToPlay()), words::OpenGamePrompt()}) {
        for (std::size_t at = text.find("quillot "); at != std::string::npos;
             at = text.find("quillot ", at + 1)) {
            // The example ends at its quote or, in the help, at the full stop after it.
            const std::size_t end = std::min(text.find("“", at), text.find(". ", at));
            lines.push_back(text.substr(at, end - at));
        }
    }
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(ReadGameLine(line).error, GameLineError::None) << line;
    }
    const std::string example(words::RowExample);
    const std::string code = example.substr(example.rfind(' ') + 1);
    EXPECT_EQ(ReadRowCode(code).row, example.substr(example.find("1011"), 10));
}

}  // namespace
}  // namespace quillot
// Every entry, button and key that the help and the messages name is filled in from the menus'
// data, for each front end, and every name they quote is one the game shows.
TEST(Words, EveryNameInTheHelpAndTheMessagesIsTheMenusOwn) {
    const std::vector<std::string_view> texts{
        words::RulesOfPlay(),   words::RulesStory(),       words::HowToPlay(),
        words::HowTheSolverWorks(), words::PutAside,       words::RestartedWithRedo,
        words::Restarted,       words::RedoneNothing,      words::DealtSorted,
        words::TypedSorted,     words::HowToPlayLine,      words::WhatToDoLine,
        words::ReviewHelp,      words::AboutText,          words::SolverNotReady,
        words::PickAPair,       words::NothingToUndo,      words::NothingToRedo,
    };
    const std::set<std::string> names = QuotableNames();
    for (const FrontEnd frontEnd : {FrontEnd::Desktop, FrontEnd::Page}) {
        for (const std::string_view text : texts) {
            std::vector<std::string> unknown;
            const std::string filled = Filled(text, frontEnd, &unknown);
            EXPECT_TRUE(unknown.empty()) << unknown.front();
            EXPECT_EQ(filled.find('{'), std::string::npos) << filled;
            for (const std::string& name : Quoted(filled)) {
                EXPECT_TRUE(names.contains(name)) << name << " in: " << text.substr(0, 60);
            }
        }
    }
    // A name the menus do not hold is reported, and a front end's own words are its own.
    std::vector<std::string> unknown;
    EXPECT_EQ(Filled("„{entry:Nothing}“ {key:Hint}", FrontEnd::Desktop, &unknown), "„{entry:Nothing}“ H");
    EXPECT_EQ(unknown, std::vector<std::string>{"{entry:Nothing}"});
    EXPECT_EQ(Filled("{desktop:прозорец{key:Undo}}{page:страница}", FrontEnd::Page), "страница");
    EXPECT_EQ(Filled("{desktop:прозорец {key:Undo}}{page:страница}", FrontEnd::Desktop),
              "прозорец Ctrl+Z");
    EXPECT_EQ(Filled("{PickAtCursor}, {min}–{max}", FrontEnd::Desktop), "Ctrl+Enter, 10–26");
    // A line whose command has no key goes whole; a key in brackets goes alone.
    EXPECT_EQ(Filled("{Statistics} – статистика\nостава", FrontEnd::Desktop), "остава");
    EXPECT_EQ(Filled("„{entry:Statistics}“{withkey:Statistics}.", FrontEnd::Desktop), "„Статистика“.");
    EXPECT_EQ(Filled("„{entry:Undo}“{withkey:Undo}.", FrontEnd::Desktop), "„Ход назад“ (Ctrl+Z).");
}

// The rules help opens with the rules of play as they are, then the story under its heading,
// then how to play with every key; the window's rules text is the story alone.
TEST(Words, TheRulesHelpOpensWithTheRulesOfPlay) {
    const std::vector<std::string> sections = RulesHelp(FrontEnd::Desktop);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_TRUE(sections[0].starts_with("Правилата накратко\nВ реда има от 10 до 26 бонбона"));
    for (const char* rule : {"в левия край", "в десния край", "не си разменят местата",
                             "Няма значение кой вид е отляво", "„Undo - ход назад“",
                             "„Брой опити“"}) {
        EXPECT_NE(sections[0].find(rule), std::string::npos) << rule;
    }
    EXPECT_EQ(sections[1], std::string(words::StoryHeading) + "\n" + std::string(words::RulesStory()));
    EXPECT_TRUE(sections[2].starts_with("Как се играе\n"));
    // The page's solver makes its table after a deal; the desktop's comes with the program.
    EXPECT_NE(SolverHelp(FrontEnd::Desktop).find("Защо отговорът идва веднага"), std::string::npos);
    EXPECT_EQ(SolverHelp(FrontEnd::Page).find("Защо отговорът идва веднага"), std::string::npos);
    EXPECT_NE(SolverHelp(FrontEnd::Page).find("след всяко раздаване"), std::string::npos);
}

// One quantity, one name and one number in the status bar, the panel, the review and the
// statistics, over a game of a hint, a press without a pair, an undo, a restart, a redo and
// solution steps.
TEST(Screen, EachQuantityHasOneNameAndOneNumberEverywhere) {
    Started started(Row);
    GameScreen& screen = started.screen;
    for (const char* action : {"hint", "button 0", "candy 2", "candy 5", "button 0",
                                      "button 2", "restart", "redo", "step"}) {
        Act(screen, action);
    }
    EXPECT_EQ(screen.MovesField(), "Ходове: 2");
    EXPECT_EQ(words::ReviewSummary(ReviewOf(screen.Session())),
              "Най-краткото решение: 3 хода. Ходове: 2. Натискания на стрелка: 3. Върнати "
              "натискания: 1. Подсказки: 1. Натискания след подсказка: 1. Стъпки от готовото "
              "решение: 1. Без грешки. Използвано: „Ход назад“ 1 път, „Ход напред“ 1 път, "
              "„Започване отначало“ 1 път.");
    Act(screen, "step");
    ASSERT_TRUE(screen.Panel().won);
    EXPECT_EQ(screen.Game().CountText(), "3");
    EXPECT_EQ(screen.MovesField(), "Ходове: 3");
    EXPECT_EQ(screen.Panel().Whole(),
              "Подредено с 3 хода. Най-краткото решение: 3 хода. Подсказки: 1. Стъпки от "
              "готовото решение: 2.");
    const std::string summary = words::ReviewSummary(ReviewOf(screen.Session()));
    for (const char* field : {"Ходове: 3.", "Подсказки: 1.", "Стъпки от готовото решение: 2."}) {
        EXPECT_NE(summary.find(field), std::string::npos) << field << " in " << summary;
    }
    const std::string stats = words::StatisticsText(screen.Play().Stats());
    for (const char* field : {"Подредени редове: 1\n", "  с готовото решение: 1\n",
                              "Подсказки: 1\n", "Стъпки от готовото решение: 2\n"}) {
        EXPECT_NE(stats.find(field), std::string::npos) << field << " in " << stats;
    }

    // A hint followed by a solution step: the win and the review count the same hint.
    Started hinted(OneMove);
    Act(hinted.screen, "hint");
    Act(hinted.screen, "step");
    ASSERT_TRUE(hinted.screen.Panel().won);
    EXPECT_EQ(hinted.screen.Panel().text,
              "Най-краткото решение: 1 ход. Подсказки: 1. Стъпки от готовото решение: 1.");
    EXPECT_NE(words::ReviewSummary(ReviewOf(hinted.screen.Session())).find("Подсказки: 1."),
              std::string::npos);
}

// Presses that moved nothing are presses, not moves: the status bar and the review agree.
TEST(Screen, PressesWithoutAPairAreNoMoves) {
    Started started(Row);
    GameScreen& screen = started.screen;
    for (int i = 0; i < 40; ++i) screen.ClickArrow(Direction::Left);
    EXPECT_EQ(screen.MovesField(), "Ходове: 0");
    EXPECT_EQ(words::ReviewSummary(ReviewOf(screen.Session())),
              "Най-краткото решение: 3 хода. Ходове: 0. Натискания на стрелка: 40. Без грешки.");
    EXPECT_EQ(screen.Panel().text, words::HowToPlayLine);
}

// Every zoom command says the zoom it leaves, so no line tells of a zoom no longer shown.
TEST(Screen, TheZoomLineFollowsEveryZoomCommand) {
    Started started(Row);
    GameScreen& screen = started.screen;
    screen.SetRoom({.space = {1366, 768}, .bars = {0, 67}});
    struct Step {
        Command command;
        int value;
        int zoom;
        std::string line;
    };
    const std::vector<Step> steps{
        {Command::ZoomIn, 0, 125, "Мащаб 125 %."},
        {Command::ZoomReset, 0, 100, "Мащаб 100 %."},
        {Command::ZoomTo, 150, 150, "Мащаб 150 %."},
        {Command::ZoomOut, 0, 125, "Мащаб 125 %."},
        {Command::ZoomTo, 100, 100, "Мащаб 100 %."},
        {Command::ZoomOut, 0, 100, "Мащабът е най-малкият."},
        {Command::ZoomTo, 150, 150, "Мащаб 150 %."},
        {Command::ZoomIn, 0, 182, "Мащаб 182 %."},  // the largest that fits
        {Command::ZoomIn, 0, 182, "По-голям мащаб не се побира на екрана."},
        {Command::ZoomTo, 130, 182, "Мащаб 182 %."},  // not a step: the zoom stays
    };
    for (const Step& step : steps) {
        screen.Run(step.command, step.value);
        // The front end measures its frame again at the zoom it shows.
        screen.SetRoom({.space = {1366, 768},
                        .bars = {0, (67 * screen.Zoom() + 50) / 100},
                        .barsZoom = screen.Zoom()});
        EXPECT_EQ(screen.Zoom(), step.zoom) << step.line;
        EXPECT_EQ(screen.Line(), step.line);
        EXPECT_EQ(screen.Panel().text, step.line);
    }
}

// The statistics never contradict themselves: rows sorted with the solution are not the best
// results, and a run with none sorted alone says so.
TEST(Words, StatisticsOfRunsWithAndWithoutTheSolution) {
    struct Case {
        std::string name;
        std::vector<std::string> actions;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"nothing_sorted", {},
         {"Подредени редове: 0\n  без готовото решение: 0\n  с готовото решение: 0\nПодсказки",
          "още няма ред, подреден без готовото решение"}},
        {"sorted_by_the_solution_only", {"step"},
         {"Подредени редове: 1\n  без готовото решение: 0\n  с готовото решение: 1\n",
          "още няма ред, подреден без готовото решение"}},
        {"sorted_alone", {"candy 0", "candy 1", "button 1"},
         {"Подредени редове: 1\n  без готовото решение: 1\n  с готовото решение: 0\n",
          "  10 бонбона: 1 ход (най-краткото решение: 1 ход)"}},
    };
    for (const Case& c : cases) {
        Started started(OneMove);
        for (const std::string& action : c.actions) Act(started.screen, action);
        const std::string text = words::StatisticsText(started.screen.Play().Stats());
        for (const std::string& line : c.lines) {
            EXPECT_NE(text.find(line), std::string::npos) << c.name << ": " << line << "\n" << text;
        }
        const bool alone = text.find("без готовото решение: 1") != std::string::npos;
        EXPECT_EQ(text.find("още няма") == std::string::npos, alone) << c.name;
    }
}
