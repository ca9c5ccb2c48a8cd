// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the game window's menus, shortcuts, status bar and row dialog with real keys and
// clicks, and checks that the widgets still show the model after every step.
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

#include <cstdlib>
#include <optional>

#include "candy_game.h"
#include "candy_label.h"
#include "quillot.h"
#include "row_entry_dialog.h"
#include "solver.h"
#include "wrapped_text.h"
#include "support/session_runner.h"
#include "support/window_support.h"

namespace {

using namespace quillot::testing_support;

// A digit is a candy, counted from 0 at the left, and a move takes two neighbours out and puts
// them at one end. The note names the pair by its first index and the end by a letter. One
// shortest way: send pair 1-2 left for 0111001001, then 4-5 left for 0001111001, then 7-8 left for
// 0000011111, which is sorted.
const QString Row = QStringLiteral("1011001001");                    // 3 moves at best: 1 L first
// Pair 0-1 is 11, and sending it right gives 00000111 followed by 11, that is 0000011111. Cases
// that need a won game use this row, since three steps finish it.
const QString OneMove = QStringLiteral("1100000111");                // 0 R solves it
// Zeros before ones is the solved order. A row dealt this way is still open for play: only a press
// of an arrow wins it, so its shortest game counts as 1 move and not 0.
const QString SortedRow = QStringLiteral("0000011111");              // dealt sorted
const QString Row14 = QStringLiteral("01101100110010");              // 4 moves at best
const QString Row26 = QStringLiteral("10101010101010101010101010");  // 18 moves at best

// Expected when a new row replaces a game in which an arrow was pressed. A game with nothing but a
// picked candy is dropped without this message, as the Ctrl+N case below shows.
const QString PutAside =
    QStringLiteral("Започнат е нов ред. Предишната игра се връща с „Връщане на предишната игра“ (Ctrl+Shift+N).");
const QString NoRedo = QStringLiteral("Няма ход за повтаряне.");
// Restarting has two messages. This one is for a game with no press to repeat; the next one, which
// names the redo key, is for a game whose presses are kept for redo.
const QString Restarted = QStringLiteral("Редът е започнат отначало.");
const QString RestartedWithRedo =
    QStringLiteral("Редът е започнат отначало. Ходовете се повтарят с „Ход напред“ (Ctrl+Shift+Z).");
// The winning line has three parts: the player's moves, the fewest possible, and the help used.
// This text fits a 1-move row won in 1 move without help. Once a hint was asked for, the last part
// gives the number of hints instead.
const QString WonInOne = QStringLiteral("Подредено с 1 ход. Най-краткото решение: 1 ход. Без подсказки и без готовото решение.");

QStatusBar* StatusOf(Quillot& window) {
    return window.statusBar();
}

// The menus follow the buttons, and the status bar's message fits it.
void VerifyMenusShowModel(Quillot& window) {
    // A failed check in a helper returns from that helper alone, so the failure flag has to be
    // read here. Without this the checks below would run on a window already known to be wrong and
    // bury the first failure under others.
    VerifyShowsModel(window);
    if (QTest::currentTestFailed()) return;
    // The five items follow the lock on play and nothing finer. Undo and redo stay enabled with
    // nothing to undo or redo, because a disabled action ignores its shortcut and the window could
    // then not answer with its "nothing to take back" or "nothing to redo" message.
    const bool enabled = window.Game().PlayEnabled();
    for (const char* name :
         {"Двойката в левия край", "Двойката в десния край", "Ход назад", "Ход напред", "Подсказка"}) {
        const QAction* action = FindAction(window, QString::fromUtf8(name));
        QVERIFY2(action != nullptr, name);
        QVERIFY2(action->isEnabled() == enabled, name);
    }
    // The panel's text is never cut off: its lines fit its height, its headline one line.
    const auto* text = Find<quillot::WrappedText>(window, QStringLiteral("ResultText"));
    // The height needed depends on where the text wraps, so it is asked for at the width the
    // widget has now.
    QVERIFY2(text->NeededHeight(text->width()) <= text->height(), qPrintable(text->Text()));
    const auto* headline = Find<QLabel>(window, QStringLiteral("ResultHeadline"));
    // A hidden headline passes whatever its width, since only a shown one can be cut off.
    QVERIFY2(headline->isHidden() || headline->sizeHint().width() <= headline->width(),
             qPrintable(headline->text()));
}

// The fewest moves left, taken from the solver's hint. The -1 for a row without a hint can't be
// mistaken for a real distance, as a sorted row has to give 0 in the checks that use this.
int Distance(const std::string& row) {
    const std::optional<quillot::Hint> hint = quillot::FindHint(row);
    return hint ? hint->distance : -1;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first,
// to get its table of rows. Renaming one of such a pair without the other leaves the test without
// its data. The tests written out below each build their own window over a scripted digit source,
// so no game carries over from one to the next; the clipboard, the application version and
// installed translators are shared by the whole process.
class MenusTest : public QObject {
    Q_OBJECT
  private slots:
    void sessions_data();
    void sessions();
    void typedRows_data();
    void typedRows();
    void cancelledRowChangesNothing();
    void hintsSolveInTheDistance_data();
    void hintsSolveInTheDistance();
    void copy_data();
    void copy();
    void menusAreNamedAndKeysDistinct();
    void helpShowsRulesAndVersion();
    void quitClosesTheWindow();
    void statusBarIsQuietAtStartUp();
    void keysByTheirPlace_data();
    void keysByTheirPlace();
};

// Each row scripts one game: the digits the dealer hands out, the steps, and the state expected
// after the last step. A dealt row uses one digit per candy, so .draws tells how many rows were
// dealt: 10 is the opening row alone, 20 means a second row of ten. History depth starts at 1 for
// the dealt row and grows by 1 with each recorded press. Designated initializers must keep the
// order in which the struct declares its fields, or the table won't compile.
void MenusTest::sessions_data() {
    QTest::addColumn<SessionCase>("session");

    // Row without its candies 4 and 5 is 10111001, and the pair 00 goes behind it.
    const QString moved = QStringLiteral("1011100100");  // Row after 4-5 sent right
    // In the moved row candies 2 and 3 are 11. They go in front of the remaining 10100100.
    const QString twice = QStringLiteral("1110100100");  // and then 2-3 sent left
    const QString solved = QStringLiteral("0000011111");
    // These lists are shared beginnings of games. Cases add their own steps with +, so a change
    // here alters the expected row, depth and redo state of each case built on the list.
    const QStringList pairRight{"candy 4", "candy 5", "right"};
    const QStringList twoPresses{"candy 4", "candy 5", "right", "candy 2", "candy 3", "left"};
    const QStringList solve{"candy 0", "candy 1", "right"};
    // An empty list means that no candy looks picked. A move that succeeds clears both picks, so
    // most cases that end on one expect this.
    const QList<int> none;

    // clang-format off
    // The play keys are presses of the buttons.
    QTest::newRow("Ctrl+Right after two picks sends the pair right")
        << SessionCase{.digits = Row, .steps = {"candy 4", "candy 5", "key Ctrl+Right"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // The candies are clicked right to left here. The order of the clicks must not matter: the
    // pair 00 still goes in front of 10111001 in its order in the row.
    QTest::newRow("Ctrl+Left after two picks sends the pair left")
        << SessionCase{.digits = Row, .steps = {"candy 5", "candy 4", "key Ctrl+Left"},
                       .row = "0010111001", .count = "", .playEnabled = true, .depth = 2,
                       .canRedo = false, .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // Back at depth 1 the row is the dealt one again, and the press waits for redo.
    QTest::newRow("Ctrl+Z takes the press back as the undo button does")
        << SessionCase{.digits = Row, .steps = pairRight + QStringList{"key Ctrl+Z"}, .row = Row,
                       .count = "", .playEnabled = true, .depth = 1, .canRedo = true, .draws = 10,
                       .picked = none, .cursor = -1, .status = ""};
    // Candies 2 and 5 are not neighbours, so the row stays and both picks are kept for correcting.
    // The press is recorded all the same, which is why the depth is 2, and undo has to step over
    // it.
    QTest::newRow("Ctrl+Left without a pair records a press and says why")
        << SessionCase{.digits = Row, .steps = {"candy 2", "candy 5", "key Ctrl+Left"}, .row = Row,
                       .count = "", .playEnabled = true, .depth = 2, .canRedo = false, .draws = 10,
                       .picked = QList<int>{2, 5}, .cursor = -1,
                       .status = "Изберете два съседни бонбона."};
    // The dealt row itself is the first entry of the history and can't be taken back, so the depth
    // never falls below 1 here.
    QTest::newRow("Ctrl+Z right after a deal changes nothing and says so")
        << SessionCase{.digits = Row, .steps = {"key Ctrl+Z"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1, .status = "Няма ход за връщане."};
    // A focused text box could use Ctrl+Right to move by a word. The key has to reach the game
    // instead.
    QTest::newRow("the play keys work while the rules text has the focus")
        << SessionCase{.digits = Row,
                       .steps = {"focus Text1", "candy 4", "candy 5", "key Ctrl+Right"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // Ctrl+Z and Ctrl+Y are a text box's own undo and redo keys. Move, undo and redo must all act
    // on the game, which ends on the moved row at depth 2 with nothing left to redo.
    QTest::newRow("the play keys work while the count box has the focus")
        << SessionCase{.digits = Row,
                       .steps = {"focus Text2", "candy 4", "candy 5", "key Ctrl+Right",
                                 "key Ctrl+Z", "key Ctrl+Y"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // No focus step is needed, because the size list has the focus at start-up. Down goes from
    // size 10 to 11, and the new row takes the next 11 digits: 10 + 11 = 21 draws.
    QTest::newRow("the size list keeps its own arrow keys, which deal")
        << SessionCase{.digits = Row + "01010101011", .steps = {"key Down"}, .row = "01010101011",
                       .count = "", .playEnabled = true, .depth = 1, .canRedo = false, .draws = 21,
                       .picked = none, .cursor = -1, .status = ""};
    // Qt's item views search for the item whose text begins with what is typed, so these digits
    // could select another size. That would deal a row, and the draws would go beyond 10.
    QTest::newRow("digits typed into the size list choose no size")
        << SessionCase{.digits = Row, .steps = {"key 2", "key 1", "key 0"}, .row = Row,
                       .count = "", .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1, .status = ""};
    // Three rows are dealt: 10 + 14 + 14 = 38 draws. The move made in the second row is what makes
    // it a game in progress, so the new deal reports that it was put aside.
    QTest::newRow("F2 deals a new row of the selected size")
        << SessionCase{.digits = Row + Row14 + "11001100110011",
                       .steps = {"size 14", "candy 1", "candy 2", "right", "key F2"},
                       .row = "11001100110011", .count = "", .playEnabled = true, .depth = 1,
                       .canRedo = false, .draws = 38, .picked = none, .cursor = -1,
                       .status = PutAside};
    // Only a candy was picked and no arrow pressed, so there is no game to put aside and the
    // status stays empty. The pick doesn't carry over to the new row either.
    QTest::newRow("Ctrl+N deals a new row of the selected size")
        << SessionCase{.digits = Row + "0101010101", .steps = {"candy 3", "key Ctrl+N"},
                       .row = "0101010101", .count = "", .playEnabled = true, .depth = 1,
                       .canRedo = false, .draws = 20, .picked = none, .cursor = -1, .status = ""};

    // Redo.
    QTest::newRow("Ctrl+Y presses again what was taken back")
        << SessionCase{.digits = Row, .steps = pairRight + QStringList{"undo", "key Ctrl+Y"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    QTest::newRow("Ctrl+Shift+Z presses again what was taken back")
        << SessionCase{.digits = Row, .steps = pairRight + QStringList{"undo", "key Ctrl+Shift+Z"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // Presses come back oldest first: first the pair to the right, then the other to the left. In
    // the opposite order the picks would fall on other candies and the row would not end as
    // 1110100100.
    QTest::newRow("redo from the menu, twice, replays both presses in order")
        << SessionCase{.digits = Row,
                       .steps = twoPresses + QStringList{"undo", "undo", "menu Ход напред",
                                                           "menu Ход напред"},
                       .row = twice, .count = "", .playEnabled = true, .depth = 3, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // After both undos the depth is 1. One redo brings it to 2 and gives the row after the first
    // press, with the second still to redo.
    QTest::newRow("one redo of two presses taken back leaves the other to redo")
        << SessionCase{.digits = Row,
                       .steps = twoPresses + QStringList{"undo", "undo", "key Ctrl+Y"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = true,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    QTest::newRow("nothing to redo says so")
        << SessionCase{.digits = Row, .steps = {"key Ctrl+Y"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1, .status = NoRedo};
    // The row stays as dealt because undo doesn't bring back the picks of the press: had 4 and 5
    // been picked again, "left" would have given 0010111001. Even this press without a pair counts
    // as a new one and empties the redo list.
    QTest::newRow("a new press forgets what was taken back")
        << SessionCase{.digits = Row,
                       .steps = pairRight + QStringList{"undo", "left", "key Ctrl+Y"}, .row = Row,
                       .count = "", .playEnabled = true, .depth = 2, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1, .status = NoRedo};
    // The old presses belong to another row, so redoing one of them here would send a pair the
    // player never chose.
    QTest::newRow("a new row forgets what was taken back")
        << SessionCase{.digits = Row + "0101010101",
                       .steps = pairRight + QStringList{"undo", "key F2", "key Ctrl+Y"},
                       .row = "0101010101", .count = "", .playEnabled = true, .depth = 1,
                       .canRedo = false, .draws = 20, .picked = none, .cursor = -1,
                       .status = NoRedo};
    // Redo repeats presses and not just moves. The depth grows back to 2 though the row is the
    // same, and the status explains why nothing seems to happen.
    QTest::newRow("redo of a press that moved nothing only lengthens the history")
        << SessionCase{.digits = Row, .steps = {"left", "undo", "key Ctrl+Y"}, .row = Row,
                       .count = "", .playEnabled = true, .depth = 2, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1,
                       .status = "Повторено е натискане на стрелка без двойка: редът не се промени."};

    // Restart.
    QTest::newRow("restart goes back to the dealt row and keeps the presses to redo")
        << SessionCase{.digits = Row, .steps = twoPresses + QStringList{"key Ctrl+R"}, .row = Row,
                       .count = "", .playEnabled = true, .depth = 1, .canRedo = true, .draws = 10,
                       .picked = none, .cursor = -1, .status = RestartedWithRedo};
    QTest::newRow("restart with nothing played")
        << SessionCase{.digits = Row, .steps = {"menu Започване отначало"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1, .status = Restarted};
    // A pick is not a press, so there is nothing to redo and the shorter message is due.
    QTest::newRow("restart clears the picks")
        << SessionCase{.digits = Row, .steps = {"candy 3", "key Ctrl+R"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = -1, .status = Restarted};
    QTest::newRow("restart, then redo twice, replays the whole game")
        << SessionCase{.digits = Row,
                       .steps = twoPresses + QStringList{"key Ctrl+R", "key Ctrl+Y", "key Ctrl+Y"},
                       .row = twice, .count = "", .playEnabled = true, .depth = 3, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1, .status = ""};
    // Undo is locked after a win, so restart is the way back into the same row. It clears the
    // shown count and keeps the winning press for redo.
    QTest::newRow("restart after the win unlocks play")
        << SessionCase{.digits = OneMove, .steps = solve + QStringList{"key Ctrl+R"},
                       .row = OneMove, .count = "", .playEnabled = true, .depth = 1,
                       .canRedo = true, .draws = 10, .picked = none, .cursor = -1,
                       .status = RestartedWithRedo};
    // A repeated press has the full effect of a new one: it counts as a move, wins, locks play and
    // shows the result again.
    QTest::newRow("redo of the solving press after a restart solves again and locks")
        << SessionCase{.digits = OneMove, .steps = solve + QStringList{"key Ctrl+R", "key Ctrl+Y"},
                       .row = solved, .count = "1", .playEnabled = false, .depth = 2,
                       .canRedo = false, .draws = 10, .picked = none, .cursor = -1,
                       .status = WonInOne};

    // The lock.
    QTest::newRow("after the win the play keys and the hint do nothing")
        << SessionCase{.digits = OneMove,
                       .steps = solve + QStringList{"candy 3", "candy 4", "key Ctrl+Left",
                                                      "key Ctrl+Right", "key Ctrl+Z",
                                                      "key Ctrl+Y", "key H"},
                       .row = solved, .count = "1", .playEnabled = false, .depth = 2,
                       .canRedo = false, .draws = 10, .picked = QList<int>{3, 4}, .cursor = -1,
                       .status = WonInOne};

    // The result of a game.
    QTest::newRow("the win tells the player's count beside the fewest moves")
        << SessionCase{.digits = OneMove,
                       .steps = QStringList{"candy 0", "candy 1", "left"} + solve, .row = solved,
                       .count = "2", .playEnabled = false, .depth = 3, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1,
                       .status = "Подредено с 2 хода. Най-краткото решение: 1 ход. Без подсказки и без готовото решение."};
    // The same wasted move as above, but undone. Undo takes it out of the count as well as the
    // history, so the result reads 1 move at depth 2 instead of 2 moves at depth 3.
    QTest::newRow("a move taken back is not counted in the result")
        << SessionCase{.digits = OneMove,
                       .steps = QStringList{"candy 0", "candy 1", "left", "undo"} + solve,
                       .row = solved, .count = "1", .playEnabled = false, .depth = 2,
                       .canRedo = false, .draws = 10, .picked = none, .cursor = -1,
                       .status = WonInOne};
    // Asking for a hint picks the pair but doesn't press the arrow, so row and depth stay. The
    // distance in the message is the one after the hinted move: 3 - 1 = 2.
    QTest::newRow("a hint picks the first pair of a shortest solution")
        << SessionCase{.digits = Row, .steps = {"key H"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = QList<int>{1, 2}, .cursor = -1,
                       .status = "Подсказка: изпратете избраната двойка в левия край. "
                                  "След този ход до подреждане: 2 хода."};
    QTest::newRow("the hint works while the rules text has the focus")
        << SessionCase{.digits = OneMove, .steps = {"focus Text1", "key H"}, .row = OneMove,
                       .count = "", .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = QList<int>{0, 1}, .cursor = -1,
                       .status = "Подсказка: изпратете избраната двойка в десния край. "
                                  "Така редът се подрежда."};
    // The hint had picked 1 and 2. A third pick pushes out the older one, which leaves 2 and 5,
    // and the hint's text goes too because it no longer describes the picked pair.
    QTest::newRow("a click after a hint clears the hint")
        << SessionCase{.digits = Row, .steps = {"key H", "candy 5"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = QList<int>{2, 5}, .cursor = -1, .status = ""};
    QTest::newRow("the win counts one hint")
        << SessionCase{.digits = OneMove, .steps = {"key H", "key Ctrl+Right"}, .row = solved,
                       .count = "1", .playEnabled = false, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1,
                       .status = "Подредено с 1 ход. Най-краткото решение: 1 ход. Подсказки: 1."};
    // Hints are counted by request. The second one names the same move, as the row hasn't changed,
    // and is still added.
    QTest::newRow("the win counts two hints")
        << SessionCase{.digits = OneMove, .steps = {"key H", "menu Подсказка", "key Ctrl+Right"},
                       .row = solved, .count = "1", .playEnabled = false, .depth = 2,
                       .canRedo = false, .draws = 10, .picked = none, .cursor = -1,
                       .status = "Подредено с 1 ход. Най-краткото решение: 1 ход. Подсказки: 2."};
    // The restart clears the moves but not the hints, or a player could look at the hint, restart
    // and be credited with a win without help. The first win and the second each take 1 move, and
    // the count shown is that of the second alone.
    QTest::newRow("hints given before a restart still count")
        << SessionCase{.digits = OneMove,
                       .steps = QStringList{"key H", "key Ctrl+Right", "key Ctrl+R"} + solve,
                       .row = solved, .count = "1", .playEnabled = false, .depth = 2,
                       .canRedo = false, .draws = 10, .picked = none, .cursor = -1,
                       .status = "Подредено с 1 ход. Най-краткото решение: 1 ход. Подсказки: 1."};
    // The same digits are dealt twice, so the second row is solved like the first. Only the hint
    // asked for in the first game could make the result differ, and it must not.
    QTest::newRow("a new row starts without hints")
        << SessionCase{.digits = OneMove + OneMove, .steps = QStringList{"key H", "key F2"} + solve,
                       .row = solved, .count = "1", .playEnabled = false, .depth = 2,
                       .canRedo = false, .draws = 20, .picked = none, .cursor = -1,
                       .status = WonInOne};
    // The pair 00 sent left leaves 0000011111 unchanged, which makes it a winning press for a
    // sorted row. Play is enabled and no count is shown until it is made.
    QTest::newRow("a row dealt sorted: the hint keeps it sorted")
        << SessionCase{.digits = SortedRow, .steps = {"key H"}, .row = SortedRow, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = QList<int>{0, 1}, .cursor = -1,
                       .status = "Подсказка: изпратете избраната двойка в левия край. "
                                  "Така редът се подрежда."};
    QTest::newRow("a row dealt sorted is won by one press")
        << SessionCase{.digits = SortedRow, .steps = {"key H", "key Ctrl+Left"}, .row = SortedRow,
                       .count = "1", .playEnabled = false, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = -1,
                       .status = "Подредено с 1 ход. Най-краткото решение: 1 ход. Подсказки: 1."};

    // Picking from the keyboard.
    QTest::newRow("the first Alt+Right shows the cursor where it is")
        << SessionCase{.digits = Row, .steps = {"key Alt+Right"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = 0,
                       .status = "Курсорът е на бонбон 1: бял шоколад."};
    // Nothing is picked by this press, since the player could not yet see which candy it would
    // pick.
    QTest::newRow("the first Ctrl+Return only shows the cursor")
        << SessionCase{.digits = Row, .steps = {"key Ctrl+Return"}, .row = Row, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 10,
                       .picked = none, .cursor = 0,
                       .status = "Курсорът е на бонбон 1: бял шоколад."};
    // The first Alt+Right shows the cursor at 0 and the next four bring it to 4. One more, after
    // the pick, brings it to 5. Both Enter keys pick. After the move the cursor stays at place 5
    // and doesn't follow the candy that was there.
    QTest::newRow("Alt+Right moves the cursor and Ctrl+Return picks as a click")
        << SessionCase{.digits = Row,
                       .steps = {"key Alt+Right", "key Alt+Right", "key Alt+Right", "key Alt+Right",
                                 "key Alt+Right", "key Ctrl+Return", "key Alt+Right",
                                 "key Ctrl+Enter", "key Ctrl+Right"},
                       .row = moved, .count = "", .playEnabled = true, .depth = 2, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = 5, .status = ""};
    // The first Alt+Left shows the cursor at 0, where the candy is picked. Going away and back
    // makes the window describe that candy again, this time with the word for picked.
    QTest::newRow("the cursor says when its candy is picked")
        << SessionCase{.digits = Row,
                       .steps = {"key Alt+Left", "key Ctrl+Return", "key Alt+Right",
                                 "key Alt+Left"},
                       .row = Row, .count = "", .playEnabled = true, .depth = 1, .canRedo = false,
                       .draws = 10, .picked = QList<int>{0}, .cursor = 0,
                       .status = "Курсорът е на бонбон 1: бял шоколад, избран."};
    // After the undo no face looks picked, but the game still holds picks 3 and 4. The cursor's
    // message reads the game, so at index 3, reached by one key to show it and three to move, it
    // says the candy is picked.
    QTest::newRow("after an undo the cursor says the candy is picked though its face is not")
        << SessionCase{.digits = Row,
                       .steps = pairRight + QStringList{"candy 3", "candy 4", "undo",
                                                        "key Alt+Right", "key Alt+Right",
                                                        "key Alt+Right", "key Alt+Right"},
                       .row = Row, .count = "", .playEnabled = true, .depth = 1, .canRedo = true,
                       .draws = 10, .picked = none, .cursor = 3,
                       .status = "Курсорът е на бонбон 4: бял шоколад, избран."};
    // An Alt+Left at candy 0 neither leaves the row nor wraps to the last candy. The Alt+Right in
    // between shows that the cursor does move when it can.
    QTest::newRow("the cursor stops at both ends")
        << SessionCase{.digits = Row,
                       .steps = {"key Alt+Left", "key Alt+Left", "key Alt+Right", "key Alt+Left",
                                 "key Alt+Left"},
                       .row = Row, .count = "", .playEnabled = true, .depth = 1, .canRedo = false,
                       .draws = 10, .picked = none, .cursor = 0,
                       .status = "Курсорът е на бонбон 1: бял шоколад."};
    // One key shows the cursor at 0 and 25 move it to the last index, 25. The 27th is the one that
    // tries to go past the end.
    QStringList toTheEnd{"size 26"};
    for (int i = 0; i < 27; ++i) toTheEnd << "key Alt+Right";
    QTest::newRow("the cursor stops at the right end")
        << SessionCase{.digits = Row + Row26, .steps = toTheEnd, .row = Row26, .count = "",
                       .playEnabled = true, .depth = 1, .canRedo = false, .draws = 36,
                       .picked = none, .cursor = 25,
                       .status = "Курсорът е на бонбон 26: тъмен шоколад."};
    // The cursor was at 25 and the new row ends at 9, so it is drawn back to the last candy. Left
    // at 25 it would point outside the row. The draws are 10 + 26 + 10 = 46.
    QTest::newRow("the cursor stays inside a shorter row")
        << SessionCase{.digits = Row + Row26 + Row, .steps = toTheEnd + QStringList{"size 10"},
                       .row = Row, .count = "", .playEnabled = true, .depth = 1, .canRedo = false,
                       .draws = 46, .picked = none, .cursor = 9, .status = ""};
    // clang-format on
}

void MenusTest::sessions() {
    QFETCH(SessionCase, session);
    RunSession(session, VerifyMenusShowModel);
}

// Each case gives a text for the row dialog and what must come of it. A filled "row" means that
// the text is accepted and starts that row; an empty one means that the dialog stays open with
// "message" shown and "selected" marked.
void MenusTest::typedRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");    // typed key by key, else pasted
    QTest::addColumn<bool>("clickOk");  // confirmed with the button, else with Enter
    QTest::addColumn<QString>("row");   // the row started, empty for a bad text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");  // the character selected in the text box

    // The shared end of the messages about length. The beginning differs because one digit takes
    // the singular noun and other numbers the plural.
    const QString sizes = QStringLiteral(", а трябва да са от 10 до 26.");
    QTest::newRow("ten digits typed") << "0100110111" << true << false << "0100110111"
                                      << ""
                                      << "";
    QTest::newRow("ten digits with the button") << "0100110111" << true << true << "0100110111"
                                                << ""
                                                << "";
    QTest::newRow("twenty-six digits pasted") << Row26 << false << false << Row26 << ""
                                              << "";
    // Plain spaces are dropped before the digits are counted: 12 digits are left here, which is
    // within the limits.
    QTest::newRow("spaces between and around the digits")
        << "  1 0 1 1 0 0 1 0 0 1 1 1  " << false << false << "101100100111"
        << ""
        << "";
    // A row equal to the one dealt first still starts a new game with a fresh history. The size
    // list has no selection to change in this case, so the start can't depend on such a change.
    QTest::newRow("the row already shown, size unchanged") << Row << false << false << Row << ""
                                                           << "";
    QTest::newRow("empty") << "" << true << false << ""
                           << "Въведете поне 10 цифри 0 и 1."
                           << "";
    QTest::newRow("only spaces") << "    " << false << true << ""
                                 << "Въведете поне 10 цифри 0 и 1."
                                 << "";
    QTest::newRow("one digit") << "1" << true << false << ""
                               << "Редът има 1 цифра" + sizes << "";
    QTest::newRow("nine digits") << "101100100" << true << false << ""
                                 << "Редът има 9 цифри" + sizes << "";
    // The text box must take all 27 digits. A length limit on it would quietly cut the text to a
    // valid row of 26 and start a game the player didn't ask for.
    QTest::newRow("twenty-seven digits") << Row26 + "1" << false << false << ""
                                         << "Редът има 27 цифри" + sizes << "";
    QTest::newRow("a letter") << "10110x1001" << true << false << ""
                              << "Знакът „x“ на позиция 6 не е 0 или 1."
                              << "x";
    QTest::newRow("another digit") << "1011021001" << true << false << ""
                                   << "Знакът „2“ на позиция 6 не е 0 или 1."
                                   << "2";
    // The position counts the spaces too: the comma is the sixth character typed, though only
    // three digits come before it. This way the number agrees with what is seen in the box.
    QTest::newRow("a comma after spaces") << "1 0 1,1 0 0 1 0 0 1" << true << false << ""
                                          << "Знакът „,“ на позиция 6 не е 0 или 1."
                                          << ",";
    // The letter looks like a zero, so the message has to point at its place. The same goes for
    // the next cases: Unicode classes their characters as digits, so a general test for digits
    // would let them in.
    QTest::newRow("a Cyrillic o instead of a zero") << "1о11001001" << false << false << ""
                                                    << "Знакът „о“ на позиция 2 не е 0 или 1."
                                                    << "о";
    QTest::newRow("a full-width one") << "10110１1001" << false << false << ""
                                      << "Знакът „１“ на позиция 6 не е 0 или 1."
                                      << "１";
    QTest::newRow("an Arabic-Indic three") << "٣011001001" << false << false << ""
                                           << "Знакът „٣“ на позиция 1 не е 0 или 1."
                                           << "٣";
    // This character takes two UTF-16 units in a QString. Both have to be in the message and in
    // the selection, as half of the pair is no character at all.
    QTest::newRow("a digit beyond the first plane, counted as one character")
        << "1𝟙011001001" << false << false << ""
        << "Знакът „𝟙“ на позиция 2 не е 0 или 1."
        << "𝟙";
    // Unlike a plain space this one is refused. Between quotation marks it would look like an
    // empty gap, so the message gives its code.
    QTest::newRow("a no-break space is named by its code")
        << "10\u00A011001001" << false << false << ""
        << "Знакът U+00A0 на позиция 3 не е 0 или 1."
        << "\u00A0";
}

void MenusTest::typedRows() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, clickOk);
    QFETCH(QString, row);
    QFETCH(QString, message);
    QFETCH(QString, selected);

    // Locals are destroyed in reverse order, so the dealer, declared first, outlives the window
    // that draws from it.
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    // The dialog opens over a game in progress: one move made, so the depth is 2, and candy 2
    // picked. Each part of this state would show it if a refused or cancelled text touched the
    // game.
    PerformSteps(window, {"candy 4", "candy 5", "right", "candy 2"});
    if (QTest::currentTestFailed()) return;
    // Held by reference and read again after the dialog has closed, so the later checks see the
    // game as it is then. The old row and depth are copied for the same reason.
    const quillot::CandyGame& game = window.Game();
    const std::string rowBefore = game.Row();
    const int depthBefore = game.HistoryDepth();

    // A QPointer turns null when the dialog is deleted. The checks after closing therefore accept
    // both a deleted dialog and a hidden one.
    QPointer<quillot::RowEntryDialog> dialog = OpenRowDialog(window);
    QVERIFY(dialog != nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("RowText"));
    QVERIFY(edit != nullptr);
    QCOMPARE(QApplication::focusWidget(), edit);
    if (typed) {
        QTest::keyClicks(edit, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    // Makes sure the text arrived whole before it is confirmed. Otherwise a lost key or a
    // shortened paste would look like a fault in reading the row.
    QCOMPARE(edit->text(), text);
    if (clickOk) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    } else {
        QTest::keyClick(edit, Qt::Key_Return);
    }

    if (!row.isEmpty()) {
        QVERIFY(dialog == nullptr || !dialog->isVisible());
        // Shortcuts go to the active window, so the keys typed below would be lost if the focus
        // were still with the closed dialog.
        window.activateWindow();  // a display without a window manager activates nothing
        QVERIFY(WaitUntilActive(&window));
        QCOMPARE(QString::fromStdString(game.Row()), row);
        QCOMPARE(game.HistoryDepth(), 1);
        QCOMPARE(game.FirstPick(), quillot::NoPick);
        QCOMPARE(game.SecondPick(), quillot::NoPick);
        QCOMPARE(game.MoveCount(), 0);
        QVERIFY(game.PlayEnabled());
        QVERIFY(!game.CanRedo());
        // The selected size changes when the typed row has another length, and a change made by
        // the player deals a row. Had this one done so, the typed row would be replaced and the
        // draws would exceed 10.
        QCOMPARE(dealer.Draws(), 10);  // the size list followed the row without dealing
        QCOMPARE(Said(window), PutAside);  // the game in progress
        VerifyMenusShowModel(window);
        // The typed row plays as a dealt one, and restarts to itself.
        TypeKey(QStringLiteral("H"));
        // The hint has picked a pair, so this sends it. The next key finds no pair, or finds play
        // locked if the row is already won. In both cases the restart has to bring back the typed
        // row and not the one dealt before it.
        TypeKey(QStringLiteral("Ctrl+Right"));
        TypeKey(QStringLiteral("Ctrl+Left"));
        TypeKey(QStringLiteral("Ctrl+R"));
        QCOMPARE(QString::fromStdString(game.Row()), row);
        VerifyMenusShowModel(window);
        return;
    }
    QVERIFY(dialog != nullptr && dialog->isVisible());
    const auto* shown = dialog->findChild<QLabel*>(QStringLiteral("RowMessage"));
    QVERIFY(shown != nullptr && shown->isVisible());
    QCOMPARE(shown->text(), message);
    // The refused character is selected, so the next key typed replaces it. For a wrong length
    // nothing is selected.
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(edit->text(), text);  // kept for mending
    QCOMPARE(game.Row(), rowBefore);
    QCOMPARE(game.HistoryDepth(), depthBefore);
    QCOMPARE(game.FirstPick(), 2);
    QCOMPARE(dealer.Draws(), 10);
    // Mending the text hides the old reason; Escape leaves the game as it was.
    QTest::keyClick(edit, Qt::Key_1);
    QVERIFY(!shown->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(dialog == nullptr || !dialog->isVisible());
    QCOMPARE(game.Row(), rowBefore);
    QCOMPARE(game.HistoryDepth(), depthBefore);
    VerifyMenusShowModel(window);
}

void MenusTest::cancelledRowChangesNothing() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    Perform(window, QStringLiteral("candy 3"));
    QPointer<quillot::RowEntryDialog> dialog = OpenRowDialog(window);
    QVERIFY(dialog != nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("RowText"));
    // This text would be accepted, so if nothing changes it is because of Cancel and not because
    // the row was refused.
    QTest::keyClicks(edit, QStringLiteral("0100110111"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(dialog == nullptr || !dialog->isVisible());
    QCOMPARE(QString::fromStdString(window.Game().Row()), Row);
    QCOMPARE(window.Game().FirstPick(), 3);
    QCOMPARE(dealer.Draws(), 10);
    VerifyMenusShowModel(window);
}

void MenusTest::hintsSolveInTheDistance_data() {
    QTest::addColumn<QString>("row");
    QTest::newRow("1011001001, 3 moves") << Row;
    QTest::newRow("1100000111, 1 move") << OneMove;
    QTest::newRow("0000011111, sorted, won by 1 press") << SortedRow;
    QTest::newRow("01101100110010, 4 moves") << Row14;
    QTest::newRow("alternating 26, 18 moves") << Row26;
}

// Hint after hint, each press of the arrow the hint names brings the row one move closer, and
// the row is solved in exactly its distance.
void MenusTest::hintsSolveInTheDistance() {
    QFETCH(QString, row);
    // The window opens with ten candies. A row of ten can be dealt at once; a longer one has to
    // come second, after Row, when its size is chosen.
    Dealer dealer(row.size() == 10 ? row : Row + row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    if (row.size() != 10) Perform(window, QStringLiteral("size %1").arg(row.size()));
    const quillot::CandyGame& game = window.Game();
    QCOMPARE(QString::fromStdString(game.Row()), row);

    // A sorted row has distance 0 but still needs one press to be won, so its fewest presses are
    // 1.
    const int par = std::max(1, Distance(row.toStdString()));
    int presses = 0;
    // The limit of 30 stops the loop if the hints go round in circles. The longest row here needs
    // 18 presses, so a correct run never reaches it.
    while (game.PlayEnabled() && presses < 30) {
        const int before = Distance(game.Row());
        TypeKey(QStringLiteral("H"));
        VerifyMenusShowModel(window);
        // The distance after the hint's move.
        const int after = std::max(1, before) - 1;
        const QString message = Said(window);
        const bool left = message.contains(QStringLiteral("двойка в левия край."));
        // One of the two ends has to be named. Without this check a message that names neither
        // would be taken for a hint to the right.
        QVERIFY2(left || message.contains(QStringLiteral("двойка в десния край.")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(
                     after == 0   ? QStringLiteral("Така редът се подрежда.")
                     : after == 1 ? QStringLiteral("до подреждане: 1 ход.")
                                  : QStringLiteral("до подреждане: %1 хода.").arg(after)),
                 qPrintable(message));
        QCOMPARE(game.SecondPick(), game.FirstPick() + 1);
        // The extra parentheses keep the macro from taking the comma inside the braces as the
        // start of another argument.
        QCOMPARE(Picked(window), (QList<int>{game.FirstPick(), game.SecondPick()}));

        TypeKey(left ? QStringLiteral("Ctrl+Left") : QStringLiteral("Ctrl+Right"));
        ++presses;
        VerifyMenusShowModel(window);
        QCOMPARE(Distance(game.Row()), std::max(0, before - 1));
    }
    QCOMPARE(presses, par);
    QCOMPARE(QString::fromStdString(game.CountText()), QString::number(par));
    const QString moves = par == 1 ? QStringLiteral("1 ход") : QStringLiteral("%1 хода").arg(par);
    // Both places marked %1 are filled by the first call, as the player's moves equal the fewest
    // possible. The second fills %2 with the number of hints, which is the same number again,
    // since one was asked for before each press.
    QCOMPARE(Said(window), QStringLiteral("Подредено с %1. Най-краткото решение: %1. Подсказки: %2.")
                               .arg(moves)
                               .arg(par));
}

void MenusTest::copy_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clipboard");  // "rules" stands for the whole rules text
    QTest::addColumn<QString>("status");

    const QString copied = QStringLiteral("Редът 1011001001 е копиран.");
    QTest::newRow("Ctrl+C with the size list focused copies the row")
        << Row << QStringList{"key Ctrl+C"} << Row << copied;
    QTest::newRow("the menu copies the row as it is after a move")
        << Row << QStringList{"candy 4", "candy 5", "right", "menu Копиране на реда"} << "1011100100"
        << "Редът 1011100100 е копиран.";
    // A selection in a text box comes before the row. Copying it gives no message, so the status
    // stays empty here, and in the count box case below it still shows the win.
    QTest::newRow("Ctrl+C in the rules text copies its selection")
        << Row << QStringList{"focus Text1", "key Ctrl+A", "key Ctrl+C"} << "rules"
        << "";
    // With nothing selected the text box has nothing to copy, so the key must go on to the window
    // and copy the row.
    QTest::newRow("Ctrl+C in the rules text with nothing selected copies the row")
        << Row << QStringList{"focus Text1", "key Ctrl+C"} << Row << copied;
    QTest::newRow("Ctrl+C in the count box copies its selected count")
        << OneMove
        << QStringList{"candy 0", "candy 1", "right", "focus Text2", "key Ctrl+A", "key Ctrl+C"}
        << "1" << WonInOne;
    QTest::newRow("Ctrl+C in the count box with nothing selected copies the row")
        << Row << QStringList{"focus Text2", "key Ctrl+C"} << Row << copied;
}

void MenusTest::copy() {
    QFETCH(QString, digits);
    QFETCH(QStringList, steps);
    QFETCH(QString, clipboard);
    QFETCH(QString, status);

    // The clipboard outlasts each window. This text makes a copy that did nothing fail, where the
    // same row left by an earlier case would let it pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Dealer dealer(digits);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    PerformSteps(window, steps);
    if (QTest::currentTestFailed()) return;
    if (clipboard == QLatin1String("rules")) {
        clipboard = Find<QPlainTextEdit>(window, QStringLiteral("Text1"))->toPlainText();
        // Rules text that came out empty would match an empty clipboard, so its length is checked
        // first.
        QVERIFY(clipboard.size() > 100);
    }
    // A selection copied from a text box holds paragraph separators where lines end.
    QCOMPARE(QGuiApplication::clipboard()->text().replace(QChar(0x2029), QLatin1Char('\n')),
             clipboard);
    QCOMPARE(Said(window), status);
    VerifyMenusShowModel(window);
}

void MenusTest::menusAreNamedAndKeysDistinct() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    // The window is never shown here: its menus, their texts and their shortcuts can be read
    // without it.
    QStringList titles;
    QStringList items;
    QList<QKeySequence> keys;
    for (QAction* menuAction : window.menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        QVERIFY(menu != nullptr);
        // The ampersand only marks the access letter. It is taken out so that the names compare as
        // the player reads them.
        titles << menuAction->text().remove(QLatin1Char('&'));
        QCOMPARE(menu->accessibleName(), titles.back());
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            QVERIFY(!action->text().isEmpty());
            items << action->text().remove(QLatin1Char('&'));
            keys << action->shortcuts();
        }
    }
    // The menus must be exactly these, in this order. The items below only have to be present, so
    // a new one can be added without changing this test.
    QCOMPARE(titles, (QStringList{"Игра", "Ходове", "Съвети", "Мащаб", "Урок", "Помощ"}));
    for (const char* required :
         {"Нов ред", "Започване отначало", "Ход назад", "Ход напред", "Подсказка", "Въвеждане на ред…",
          "Копиране на реда", "Изход", "Правила", "За играта", "Нов ред по трудност",
          "Връщане на предишната игра", "Решението: стъпка напред", "Решението: стъпка назад",
          "Преглед на играта", "Оценка на ходовете", "Статистика", "Увеличаване", "Намаляване",
          "Обичаен размер", "Как компютърът намира решението"}) {
        QVERIFY2(items.contains(QString::fromUtf8(required)), required);
    }
    // Each key does one thing, and none takes a key the size list moves its selection with.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Looks only at the keys after this one, so each pair is compared once and a key is never
        // compared with itself.
        QVERIFY2(keys.indexOf(keys[i], i + 1) < 0, qPrintable(keys[i].toString()));
        const QKeyCombination key = keys[i][0];
        // Shift is masked out, so an arrow key alone and the same with Shift are both refused to
        // the menus, since a list uses both to move or extend its selection. Alt+Right and
        // Ctrl+Right keep a modifier after the mask and are allowed.
        const bool listKey =
            (key.keyboardModifiers() & ~Qt::ShiftModifier) == 0 &&
            (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_Left ||
             key.key() == Qt::Key_Right || key.key() == Qt::Key_Home || key.key() == Qt::Key_End ||
             key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown ||
             key.key() == Qt::Key_Space || key.key() == Qt::Key_Tab);
        QVERIFY2(!listKey, qPrintable(keys[i].toString()));
    }
}

void MenusTest::helpShowsRulesAndVersion() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    TypeKey(QStringLiteral("F1"));
    auto* rules = window.findChild<QDialog*>(QStringLiteral("RulesDialog"));
    QVERIFY(rules != nullptr && rules->isVisible());
    QCOMPARE(rules->windowTitle(), QStringLiteral("Правила"));
    // The rules of play, the story as the window tells it under its heading, then how to play.
    const QString story = Find<QPlainTextEdit>(window, QStringLiteral("Text1"))->toPlainText();
    const QString help = rules->findChild<QPlainTextEdit*>()->toPlainText();
    QVERIFY(story.size() > 100);
    QVERIFY2(help.startsWith(QStringLiteral("Правилата накратко\nВ реда има от 10 до 26 бонбона")),
             qPrintable(help));
    // The headings on both sides are part of the text searched for, so the story has to be there
    // whole, unchanged and in its place between them.
    const QString told =
        QStringLiteral("\n\nИсторията на играта\n") + story + QStringLiteral("\n\nКак се играе\n");
    QVERIFY2(help.contains(told), qPrintable(help));
    // The texts were copied out before this, so nothing below depends on the dialog still
    // existing.
    rules->close();

    // Every key of the window is named in the section as its menu names it: the keys of a line
    // come before its dash, parted by commas or slashes.
    QTranslator qtTexts;
    // The help names the keys in Bulgarian, while Qt spells them in its own language until its
    // texts are loaded. With this translator installed toString gives the names that a Bulgarian
    // player sees.
    QVERIFY2(qtTexts.load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             "Qt's Bulgarian texts are installed");
    QApplication::installTranslator(&qtTexts);
    QStringList named;
    for (const QString& line : help.mid(help.indexOf(told)).split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral(" – "))) continue;
        // A line that begins "A, B / C – " yields the three names A, B and C. Dashes in the story
        // may add other pieces, which do no harm, as only the window's own keys are looked up in
        // the list.
        named << line.section(QStringLiteral(" – "), 0, 0)
                     .split(QRegularExpression(QStringLiteral(", | / ")));
    }
    for (const QAction* action : window.actions()) {
        for (const QKeySequence& key : action->shortcuts()) {
            // The main Enter key, which Qt calls Return, has Enter written on it.
            const QString shown = key.toString(QKeySequence::NativeText)
                                      .replace(QStringLiteral("Return"), QStringLiteral("Enter"));
            QVERIFY2(named.contains(shown), qPrintable(shown));
        }
    }
    // Taken out again so that the tests that follow don't get their key names in translation.
    QApplication::removeTranslator(&qtTexts);

    // Set before the box is opened, because its text holds the version as it was at that moment.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
    // This call has to return while the box is still open. A box that ran its own event loop would
    // hold the test here until someone closed it.
    FindAction(window, QStringLiteral("За играта"))->trigger();
    auto* about = window.findChild<QMessageBox*>(QStringLiteral("AboutBox"));
    QVERIFY(about != nullptr && about->isVisible());
    QCOMPARE(about->text(), QStringLiteral("Quillot, версия 2.3.4"));
    QVERIFY(about->informativeText().contains(QStringLiteral("GPL-3.0-or-later")));
    about->close();
    VerifyMenusShowModel(window);
}

void MenusTest::quitClosesTheWindow() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    TypeKey(QStringLiteral("Ctrl+Q"));
    QVERIFY(!window.isVisible());
}

void MenusTest::statusBarIsQuietAtStartUp() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    QVERIFY(StatusOf(window)->isVisible());
    QVERIFY(StatusOf(window)->currentMessage().isEmpty());
    QVERIFY(Said(window).isEmpty());
    // Until the first press the panel says how to play, and the goal.
    QVERIFY(Find<quillot::ResultPanel>(window, QStringLiteral("ResultPanel"))
                ->Text()
                .startsWith(QStringLiteral("Щракнете два съседни бонбона")));
    // No cursor is drawn until a key asks for it, and the size list has the focus, which is why
    // other cases can type keys without choosing a widget first.
    QCOMPARE(CursorAt(window), -1);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("List1_0"));
}

// A key as a layout gives it: Qt's key, the character, and the key's place (its X keycode).
struct PlacedKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 place;
};

// Builds the event by hand because the key's place has to go in as its native scan code. The event
// may live on the stack, since sendEvent returns only after it has been handled.
void SendPlaced(QWidget* to, const PlacedKey& key) {
    QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.place, 0, 0, key.text);
    QApplication::sendEvent(to, &event);
}

void MenusTest::keysByTheirPlace_data() {
    QTest::addColumn<QList<PlacedKey>>("keys");
    QTest::addColumn<QString>("menu");  // the bar's menu open after the keys, if any
    QTest::addColumn<QString>("row");   // the row after them
    QTest::addColumn<QString>("said");  // how the line after them starts
    // Shared by the two rows that open the game menu. With the Latin layout on, the key that
    // carries И on the Bulgarian one gives r, so only its place leads to the menu.
    const PlacedKey altR{Qt::Key_R, Qt::AltModifier, QStringLiteral("r"), 27};
    // Shortcuts by the Latin letter at the key's place, access letters by the Bulgarian layout's.
    QTest::newRow("H with the Bulgarian layout on asks for a hint")
        << QList<PlacedKey>{{0x413, Qt::NoModifier, QStringLiteral("г"), 43}} << QString() << Row
        << QStringLiteral("Подсказка");
    QTest::newRow("H with the phonetic layout on asks for a hint")
        << QList<PlacedKey>{{0x425, Qt::NoModifier, QStringLiteral("х"), 43}} << QString() << Row
        << QStringLiteral("Подсказка");
    QTest::newRow("Alt and the key of И with the Latin layout on open the game menu")
        << QList<PlacedKey>{altR} << QStringLiteral("Игра") << Row << QString();
    QTest::newRow("Alt and the key of С with the Latin layout on open the coach menu")
        << QList<PlacedKey>{{Qt::Key_I, Qt::AltModifier, QStringLiteral("i"), 31}}
        << QStringLiteral("Съвети") << Row << QString();
    // The first key opens the menu and the second chooses an item in it. The second ten digits
    // from the dealer then show up as the new row.
    QTest::newRow("the key of Н in the open game menu deals a new row")
        << QList<PlacedKey>{altR, {Qt::Key_K, Qt::NoModifier, QStringLiteral("k"), 45}}
        << QString() << OneMove << QString();
    QTest::newRow("a Latin letter of no shortcut does nothing")
        << QList<PlacedKey>{{Qt::Key_G, Qt::NoModifier, QStringLiteral("g"), 42}} << QString()
        << Row << QString();
}

void MenusTest::keysByTheirPlace() {
    QFETCH(QList<PlacedKey>, keys);
    QFETCH(QString, menu);
    QFETCH(QString, row);
    QFETCH(QString, said);
    Dealer dealer(Row + OneMove);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    for (const PlacedKey& key : keys) {
        QWidget* popup = QApplication::activePopupWidget();
        // An open menu takes the keyboard, so the second key has to go to the popup. The popup is
        // looked up anew for each key, because the key before may have opened or closed it.
        SendPlaced(popup != nullptr ? popup : QApplication::focusWidget(), key);
        // Lets what the key has set off happen, such as a menu opening, before the next key is
        // sent.
        QCoreApplication::processEvents();
    }
    QAction* open = window.menuBar()->activeAction();
    QCOMPARE(open != nullptr ? open->text().remove(QLatin1Char('&')) : QString(), menu);
    QCOMPARE(QString::fromStdString(window.Game().Row()), row);
    // Every text starts with the empty string, so startsWith would pass whatever was said. Silence
    // needs a check of its own.
    if (said.isEmpty()) {
        QVERIFY(Said(window).isEmpty());
    } else {
        QVERIFY2(Said(window).startsWith(said), qPrintable(Said(window)));
    }
    // A menu left open would go on taking the keys meant for others.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Gives the program its main with an application object and runs the slots of the class. The moc
// file is included below because the Q_OBJECT class is declared in this source file, and its
// generated code needs to see that declaration.
QTEST_MAIN(MenusTest)
#include "menus_test.moc"
