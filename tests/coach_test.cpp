// SPDX-License-Identifier: GPL-3.0-or-later
// The window's coach and its helps for a class: the result that stays, the moves while playing,
// a deal taken back, the solution step by step, judged moves, the zoom and digit keys.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "application.h"
#include "candy_label.h"
#include "geometry.h"
#include "qt_text.h"
#include "quillot.h"
#include "result_panel.h"
#include "screen_place.h"
#include "support/session_runner.h"

namespace {

using namespace quillot::testing_support;

// A press moves the two picked candies together to one end of the row. In OneMove, candies 0 and 1
// sent right turn 11|00000111 into 0000011111. Row needs three presses, for example: candies 1 and
// 2 left give 0111001001, candies 4 and 5 left give 0001111001, candies 7 and 8 left give
// 0000011111.
const QString Row = QStringLiteral("1011001001");      // 3 moves at best
const QString OneMove = QStringLiteral("1100000111");  // 0 R solves it

// The panel's text also carries what was last said, after the result itself. A check made after
// something was said therefore compares only the beginning of the text.
QString Panel(const Quillot& window) {
    return Find<quillot::ResultPanel>(window, QStringLiteral("ResultPanel"))->Text();
}

QString Field(const Quillot& window, const char* name) {
    return Find<QLabel>(window, QString::fromLatin1(name))->text();
}

}  // namespace

// Each slot builds its own dealer and window, so no game passes from one test to the next. What
// PrepareApplication sets in everyWindowFollowsTheZoom belongs to the application, though, and
// stays for the slot after it: Qt Test runs the slots in the order they are declared here.
class CoachTest : public QObject {
    Q_OBJECT
  private slots:
    void winResultStaysUntilTheNextRow();
    void rowDealtSortedIsAnnounced();
    void aDealThatReplacedAGameCanBeTakenBack();
    void solutionStepsSolveAndCountAsHelp();
    void judgedMovesAndDistance_data();
    void judgedMovesAndDistance();
    void digitsInTheSizeListChooseNothing();
    void everyControlFollowsTheZoom();
    void everyWindowFollowsTheZoom();
    void statisticsTellTheRun();
};

// The result stays through menu hovers and copying, and goes at the next deal.
void CoachTest::winResultStaysUntilTheNextRow() {
    // The digits are used up in order: the window deals the first ten when it is made, and the
    // new-row button deals the next ten.
    Dealer dealer(OneMove + Row);
    Quillot window(dealer.Source());
    Show(window);
    const QString howToPlay = Panel(window);
    QVERIFY(howToPlay.startsWith(QStringLiteral("Щракнете два съседни бонбона")));
    QCOMPARE(Field(window, "MovesField"), QStringLiteral("Ходове: 0"));
    // Candies 0 and 1 already stand at the left end, so the first press leaves the row as it was
    // and still counts. The second press sorts it, which makes 2 moves against a shortest solution
    // of 1.
    PerformSteps(window, {"candy 0", "candy 1", "left", "candy 0", "candy 1", "right"});
    const QString won =
        QStringLiteral("Подредено с 2 хода. Най-краткото решение: 1 ход. Без подсказки и без готовото решение.");
    QCOMPARE(Panel(window), won);
    QCOMPARE(Field(window, "MovesField"), QStringLiteral("Ходове: 2"));
    QVERIFY(Find<QPushButton>(window, QStringLiteral("ResultReview"))->isVisible());

    // A menu's entry under the mouse writes its tip in the status bar; the panel stays.
    QMenu* game = window.menuBar()->findChild<QMenu*>(QStringLiteral("GameMenu"));
    // Making the menu's action active on the menu bar opens the menu, and its entries can be
    // hovered only once it is on screen, hence the wait.
    window.menuBar()->setActiveAction(game->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(game));
    game->setActiveAction(game->actions().at(1));
    // The menu must be closed before the shortcut is typed: an open popup takes the keyboard.
    game->close();
    TypeKey(QStringLiteral("Ctrl+C"));
    QCOMPARE(Said(window), QStringLiteral("Редът 0000011111 е копиран."));
    QVERIFY(Panel(window).startsWith(won));  // the result stays, what was said follows it

    QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("ResultNewRow")), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(window.Game().Row()), Row);
    QCOMPARE(Panel(window), howToPlay);  // a new row: how to play again
    QCOMPARE(Field(window, "MovesField"), QStringLiteral("Ходове: 0"));
}

// A sorted deal is announced but is not a win: there are no moves to review and the buttons still
// work. The press that follows leaves 0000011111 unchanged, yet counts as a move, and only then
// does the panel report a row sorted in 1 move.
void CoachTest::rowDealtSortedIsAnnounced() {
    Dealer dealer(QStringLiteral("0000011111"));
    Quillot window(dealer.Source());
    Show(window);
    QVERIFY(Panel(window).startsWith(QStringLiteral("Редът е подреден още при раздаването")));
    QVERIFY(!Find<QPushButton>(window, QStringLiteral("ResultReview"))->isVisible());
    PerformSteps(window, {"candy 0", "candy 1", "left"});
    QVERIFY(Panel(window).startsWith(QStringLiteral("Подредено с 1 ход.")));
}

// A new row in the middle of a game keeps the game aside; one key brings it back whole.
void CoachTest::aDealThatReplacedAGameCanBeTakenBack() {
    Dealer dealer(Row + Row + "01010101010101");
    Quillot window(dealer.Source());
    Show(window);
    // Builds a game with something in each part that must come back: one move in force (00 sent
    // right gives 1011100100), one undone move that can be redone, and two picks. Candies 3 and 7
    // are not neighbours, so no press could use them; they must return as picked all the same.
    PerformSteps(window, {"candy 4", "candy 5", "right", "candy 2", "candy 3", "left", "undo",
                          "candy 3", "candy 7", "size 14"});
    QCOMPARE(Said(window),
             QStringLiteral("Започнат е нов ред. Предишната игра се връща с „Връщане на предишната игра“ (Ctrl+Shift+N)."));
    QCOMPARE(window.Game().Size(), 14);

    PerformSteps(window, {"key Ctrl+Shift+N"});
    const quillot::CandyGame& game = window.Game();
    QCOMPARE(QString::fromStdString(game.Row()), QStringLiteral("1011100100"));
    QCOMPARE(game.HistoryDepth(), 2);
    QVERIFY(game.CanRedo());
    QCOMPARE(game.MoveCount(), 1);
    QCOMPARE(game.FirstPick(), 3);
    QCOMPARE(game.SecondPick(), 7);
    QCOMPARE(Picked(window), (QList<int>{3, 7}));
    // The undone move is not counted: two presses less one undo leave 1.
    QCOMPARE(Field(window, "MovesField"), QStringLiteral("Ходове: 1"));
    VerifyShowsModel(window);  // the size list shows 10 again
    // Restoring the row alone would not be enough; this undo shows that the history behind it came
    // back too and still leads to the first row.
    PerformSteps(window, {"undo"});
    QCOMPARE(QString::fromStdString(game.Row()), Row);

    // The 14-candy row had no press, so nothing more comes back.
    QAction* takeBack = FindAction(window, QStringLiteral("Връщане на предишната игра"));
    QVERIFY(!takeBack->isEnabled());
}

void CoachTest::solutionStepsSolveAndCountAsHelp() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    // Ctrl+. plays the next step of the solution and Ctrl+, takes one back, so two forward and one
    // back leave 1 move.
    PerformSteps(window, {"key Ctrl+.", "key Ctrl+.", "key Ctrl+,"});
    QCOMPARE(window.Game().MoveCount(), 1);
    QVERIFY(Said(window).startsWith(QStringLiteral("Стъпката от решението е върната.")));
    // From 1 move, two more steps sort the row and the third press finds nothing left to play. The
    // move count ends at 3, but the steps taken as help are 2 + 2 = 4, because a step taken back
    // still counts as help.
    PerformSteps(window, {"key Ctrl+.", "key Ctrl+.", "key Ctrl+."});
    QVERIFY(!window.Game().PlayEnabled());
    QCOMPARE(Panel(window), QStringLiteral("Подредено с 3 хода. Най-краткото решение: 3 хода. "
                                           "Стъпки от готовото решение: 4."));
    VerifyShowsModel(window);
}

// One case of judgedMovesAndDistance: the row dealt, the steps played on it, and what the window
// must then say and show. Members left out stay empty.
struct JudgedCase {
    QString row = {};
    QStringList steps = {};
    // Compared whole with what was last said; empty means that nothing may have been said.
    QString status = {};
    QString distance = {};  // empty: neither toggle is on
};
// Lets Qt Test carry the struct as the type of a data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(JudgedCase)

void CoachTest::judgedMovesAndDistance_data() {
    QTest::addColumn<JudgedCase>("judged");
    QTest::newRow("a move of a shortest solution")
        << JudgedCase{.row = Row,
                      .steps = {"candy 1", "candy 2", "left"},
                      .status = "Отличен ход. До подреждане: 2 хода.",
                      .distance = "До подреждане: 2 хода"};
    // The pair already stands at the left end, so the row and its distance of 3 stay the same.
    QTest::newRow("a move that gains nothing")
        << JudgedCase{.row = Row,
                      .steps = {"candy 0", "candy 1", "left"},
                      .status = "Без напредък. До подреждане: 3 хода.",
                      .distance = "До подреждане: 3 хода"};
    // The row starts out sorted, at distance 0. Sending 00 right gives 0000011100, which one move
    // mends, so the distance grows from 0 to 1.
    QTest::newRow("a mistake")
        << JudgedCase{.row = "0000000111",
                      .steps = {"candy 2", "candy 3", "right"},
                      .status = "Грешка: решението се удължи с 1 ход. До подреждане: 1 ход.",
                      .distance = "До подреждане: 1 ход"};
    // Candies 2 and 5 are not neighbours, so the press is refused. The reason takes the place of
    // the verdict, while the distance field still shows the 3 moves of the untouched row.
    QTest::newRow("a press that moved nothing says why")
        << JudgedCase{.row = Row,
                      .steps = {"candy 2", "candy 5", "key Ctrl+Left"},
                      .status = "Изберете два съседни бонбона.",
                      .distance = "До подреждане: 3 хода"};
    QTest::newRow("off until asked for")
        << JudgedCase{.row = Row, .steps = {"candy 1", "candy 2", "left"}, .status = ""};
}

void CoachTest::judgedMovesAndDistance() {
    QFETCH(JudgedCase, judged);
    Dealer dealer(judged.row);
    Quillot window(dealer.Source());
    Show(window);
    auto* distance = Find<QLabel>(window, QStringLiteral("DistanceField"));
    QVERIFY(!distance->isVisible());
    // Both helps start switched off, so one trigger turns each on. It has to happen before the
    // steps, as a verdict is given when a press is made.
    if (!judged.distance.isEmpty()) {
        FindAction(window, QStringLiteral("Оценка на ходовете"))->trigger();
        FindAction(window, QStringLiteral("Разстояние до подреждане"))->trigger();
    }
    PerformSteps(window, judged.steps);
    QCOMPARE(Said(window), judged.status);
    QCOMPARE(distance->isVisible(), !judged.distance.isEmpty());
    if (distance->isVisible()) QCOMPARE(distance->text(), judged.distance);
}

// Typing a digit in the focused size list must not choose another size and deal.
void CoachTest::digitsInTheSizeListChooseNothing() {
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    // The keys go to the widget with the focus. Without this check they could miss the list, and
    // the test would pass without having tried anything.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("List1_0"));
    PerformSteps(window, {"key 2", "key 1", "key 6"});
    // Only the ten digits of the first row were drawn; a deal of any size would have drawn more.
    QCOMPARE(dealer.Draws(), 10);
    QCOMPARE(window.Game().Size(), 10);
    VerifyShowsModel(window);
}

// Every control keeps its place from the twips table at each zoom, and the fonts grow with it.
void CoachTest::everyControlFollowsTheZoom() {
    const auto PixelRect = [](const quillot::geometry::Place& place, int percent) {
        return quillot::ToQRect(quillot::geometry::PixelRect(place, percent));
    };
    using quillot::geometry::Places;
    Dealer dealer(QStringLiteral("10110010011100011011010010"));
    Quillot window(dealer.Source());
    Show(window);
    // The loop over the candies below needs 26 of them in the row.
    PerformSteps(window, {"size 26"});
    for (const int percent : quillot::geometry::ZoomSteps) {
        window.SetZoom(percent);
        QCOMPARE(window.Zoom(), percent);
        // The first place in the table is the client area, which gives the size of the central
        // widget. It has no control of its own name, so the loop below passes over it.
        QCOMPARE(window.centralWidget()->size(), PixelRect(Places.front(), percent).size());
        for (const quillot::geometry::Place& place : Places) {
            if (place.name == "ClientArea") continue;
            const QString name =
                QString::fromStdString(quillot::geometry::ObjectName(place.name, place.index));
            const QWidget* control = Find<QWidget>(window, name);
            QVERIFY2(control != nullptr, qPrintable(name));
            QCOMPARE(control->geometry(), PixelRect(place, percent));
        }
        for (int i = 0; i < 26; ++i) {
            const QWidget* candy = Find<QWidget>(window, QStringLiteral("Label1_%1").arg(i));
            QCOMPARE(candy->geometry(), PixelRect(quillot::geometry::CandyPlace(i), percent));
            QVERIFY(window.centralWidget()->rect().contains(candy->geometry()));
            QCOMPARE(candy->font().pointSizeF(), 24.0 * percent / 100);
        }
        QCOMPARE(window.font().pointSizeF(), 12.0 * percent / 100);
        // Adding 50 before dividing by 100 rounds to the nearest pixel: at 150% the width is
        // (10950 + 50) / 100 = 110 and the height (4500 + 50) / 100 = 45.
        QCOMPARE(Find<QPushButton>(window, QStringLiteral("Command1_0"))->iconSize(),
                 QSize((73 * percent + 50) / 100, (30 * percent + 50) / 100));
    }
    window.SetZoom(100);
    VerifyShowsModel(window);  // the pixel places of the game as it always was
}

// The help windows take the game's zoom step when opened and when it changes, inside the
// screen, their scroll bars with them; Ctrl+0 brings them back to 100%.
void CoachTest::everyWindowFollowsTheZoom() {
    // Static, so that the translator outlives this slot, as the application goes on using it.
    static const auto translator = quillot::PrepareApplication();  // the game's own style
    Dealer dealer(Row);
    Quillot window(dealer.Source());
    Show(window);
    PerformSteps(window, {"key F1", "menu Статистика", "menu Как компютърът намира решението"});
    const struct {
        const char* name;
        QSize base;
    } windows[] = {{"RulesDialog", {560, 420}},
                   {"StatisticsDialog", {460, 380}},
                   {"SolverPage", {600, 440}}};
    const QSize room = window.screen()->availableGeometry().size();
    // Each window's scroll bar width from the first pass at 100%, the measure for the later
    // passes. While the map is empty the loop is in its first pass, which is how the two passes at
    // 100% are told apart.
    QMap<QString, int> scrollBars;
    for (const int percent : {100, 150, 100}) {
        // The last step back is the key's.
        if (percent == 100 && !scrollBars.isEmpty()) {
            // The help windows opened above may be the active ones, and the shortcut is meant for
            // the game window.
            window.activateWindow();
            QVERIFY(WaitUntilActive(&window));
            TypeKey(QStringLiteral("Ctrl+0"));
        } else {
            window.SetZoom(percent);
        }
        QCOMPARE(window.Zoom(), percent);
        for (const auto& shown : windows) {
            auto* dialog = window.findChild<QDialog*>(QString::fromLatin1(shown.name));
            QVERIFY2(dialog != nullptr && dialog->isVisible(), shown.name);
            QCOMPARE(dialog->font().pointSizeF(), 12.0 * percent / 100);
            const QSize scaled((shown.base.width() * percent + 50) / 100,
                               (shown.base.height() * percent + 50) / 100);
            // At 150% the rules want 840 by 630 pixels. Where the screen has less room, each side
            // is cut to what is left once the window's frame is taken off.
            QCOMPARE(dialog->size(), scaled.boundedTo(room - quillot::FrameExtra(*dialog)));
            const int bar = dialog->findChild<QPlainTextEdit*>()->verticalScrollBar()->sizeHint().width();
            if (percent == 100) {
                if (scrollBars.contains(shown.name)) QCOMPARE(bar, scrollBars[shown.name]);
                scrollBars[shown.name] = bar;
            } else {
                // A little less than one and a half times is enough, which leaves room for
                // rounding: a bar of 17 pixels must reach 17 * 14 / 10 = 23.
                QVERIFY2(bar >= scrollBars[shown.name] * 14 / 10, shown.name);
            }
        }
    }
    // A help window opened again starts at its top.
    auto* rules = window.findChild<QDialog*>(QStringLiteral("RulesDialog"));
    auto* text = rules->findChild<QPlainTextEdit*>();
    text->moveCursor(QTextCursor::End);
    // The text box is read again after the window is reopened, so closing must only hide the
    // window: F1 has to bring back the same one.
    rules->close();
    PerformSteps(window, {"key F1"});
    QCOMPARE(text->textCursor().position(), 0);
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    // The style's zoom is not tied to this window, so it is set back for the test that follows.
    quillot::SetStyleZoom(100);
}

void CoachTest::statisticsTellTheRun() {
    Dealer dealer(OneMove + Row);
    Quillot window(dealer.Source());
    Show(window);
    // H picks the pair to move, so Ctrl+Right can sort the row with no candy clicked, and F2 deals
    // the second row. The hint is counted on its own line and does not make the row one sorted
    // with the solution's help.
    PerformSteps(window, {"key H", "key Ctrl+Right", "key F2", "menu Статистика"});
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("StatisticsDialog"));
    QVERIFY(dialog != nullptr && dialog->isVisible());
    const QString text = dialog->findChild<QPlainTextEdit*>()->toPlainText();
    for (const char* line : {"Раздадени и въведени редове: 2", "Подредени редове: 1",
                             "  без готовото решение: 1", "  с готовото решение: 0",
                             "Ходове в подредените редове: 1 (най-кратките решения: 1 ход)",
                             "Подсказки: 1", "10 бонбона: 1 ход (най-краткото решение: 1 ход)"}) {
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    }
    dialog->close();
}

QTEST_MAIN(CoachTest)
#include "coach_test.moc"
