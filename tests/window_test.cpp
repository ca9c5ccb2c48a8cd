// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real game window with mouse clicks and keys and checks that its widgets show the
// model: candy texts and faces, the count box, the play buttons, focus and layout.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

#include "candy_game.h"
#include "candy_label.h"
#include "quillot.h"
#include "text_fit.h"
#include "support/session_runner.h"
#include "support/window_support.h"

using namespace quillot::testing_support;

// Qt Test calls each private slot as a test, and sessions() once for every row that
// sessions_data() adds. Each test builds its own window, so none depends on what another left
// behind. The sessions check behaviour step by step; the other slots check names, focus order,
// geometry, text fit, read-only boxes and pictures.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void sessions_data();
    void sessions();
    void controlsAreNamedAndColoured();
    void focusFollowsTheListedOrder();
    void layoutFitsTheFixedClientArea();
    void captionsFitAtEveryZoomStep();
    void textsAreQuietAtStartUp();
    void picturesHaveTwoScales();
};

// Each row gives the digits for all of its deals in one string. The start-up deal takes the first
// ten and later deals go on from there, so draws tells how many deals took place as well as how
// long they were.
void WindowTest::sessions_data() {
    QTest::addColumn<SessionCase>("session");

    const QString row = QStringLiteral("1011001001");
    const QString row26 = QStringLiteral("10110010011100011011010010");
    const QString row14 = QStringLiteral("01101100110010");
    const QString list = QStringLiteral("List1_0");
    // Passed as .picked, it demands that no candy shows the picked face.
    const QList<int> none;

    // clang-format off
    QTest::newRow("start-up deals 10 with the list focused")
        << SessionCase{.digits = row, .row = row, .count = "", .playEnabled = true, .depth = 1,
                       .draws = 10, .picked = none, .focus = list};
    // Picking takes no random values and records no history, so draws stays at 10 and depth at 1.
    // The focus stays on the list because candies do not take it.
    QTest::newRow("click 4 and 5 shows both picked")
        << SessionCase{.digits = row, .steps = {"candy 4", "candy 5"}, .row = row, .count = "",
                       .playEnabled = true, .depth = 1, .draws = 10, .picked = QList<int>{4, 5},
                       .focus = list};
    // Candies 4 and 5 are 00. Taking them out of 1011001001 leaves 10111001, and putting them at
    // the right end gives 1011100100. The move clears the picks.
    QTest::newRow("click 4, 5, right arrow moves the pair to the right end")
        << SessionCase{.digits = row, .steps = {"candy 4", "candy 5", "right"},
                       .row = "1011100100", .count = "", .playEnabled = true, .depth = 2,
                       .draws = 10, .picked = none, .focus = "Command1_1"};
    // The same 00 goes in front of 10111001, which gives 0010111001.
    QTest::newRow("click 5, 4, left arrow moves the pair, in row order, to the left end")
        << SessionCase{.digits = row, .steps = {"candy 5", "candy 4", "left"},
                       .row = "0010111001", .count = "", .playEnabled = true, .depth = 2,
                       .draws = 10, .picked = none, .focus = "Command1_0"};
    // The deal is the first entry of the history, so depth 2 means that the press was recorded
    // although the row is unchanged.
    QTest::newRow("left arrow with no picks only records a snapshot")
        << SessionCase{.digits = row, .steps = {"left"}, .row = row, .count = "",
                       .playEnabled = true, .depth = 2, .draws = 10, .picked = none,
                       .focus = "Command1_0"};
    // The refused press still adds to the history. Unlike a press that moves a pair, it leaves
    // both picks in place.
    QTest::newRow("picks that are not neighbours do not move and stay picked")
        << SessionCase{.digits = row, .steps = {"candy 2", "candy 5", "right"}, .row = row,
                       .count = "", .playEnabled = true, .depth = 2, .draws = 10,
                       .picked = QList<int>{2, 5}, .focus = "Command1_1"};
    // The entry made by the deal stays: depth is still 1 after the undo, and the button remains
    // enabled for VerifyShowsModel.
    QTest::newRow("undo after a deal changes nothing")
        << SessionCase{.digits = row, .steps = {"undo"}, .row = row, .count = "",
                       .playEnabled = true, .depth = 1, .draws = 10, .picked = none,
                       .focus = "Command1_2"};
    // The press raises depth to 2 and the undo brings it back to 1, together with the row.
    QTest::newRow("undo takes the move back")
        << SessionCase{.digits = row, .steps = {"candy 4", "candy 5", "right", "undo"},
                       .row = row, .count = "", .playEnabled = true, .depth = 1, .draws = 10,
                       .picked = none, .focus = "Command1_2"};
    // Start-up uses 10 values and the new size 14, hence 24. The new deal also drops the pick on
    // candy 1, starts the history again at 1 and has the focus back on the list.
    QTest::newRow("a size chosen in the middle of a game deals afresh")
        << SessionCase{.digits = row + row14,
                       .steps = {"candy 4", "candy 5", "right", "candy 1", "size 14"},
                       .row = row14, .count = "", .playEnabled = true, .depth = 1, .draws = 24,
                       .picked = none, .focus = list};
    // The current entry does not change here, so the click alone has to cause the deal. 20 draws
    // mean one deal beyond start-up; 10 would mean none.
    QTest::newRow("a click on the selected size deals once")
        << SessionCase{.digits = row + row, .steps = {"size 10"}, .row = row, .count = "",
                       .playEnabled = true, .depth = 1, .draws = 20, .picked = none,
                       .focus = list};
    // Here the click also changes the current entry. Were both to deal, the draws would be 10 + 12
    // + 12 = 34 instead of 22.
    QTest::newRow("a click on another size deals once")
        << SessionCase{.digits = row + "110011001100", .steps = {"size 12"},
                       .row = "110011001100", .count = "", .playEnabled = true, .depth = 1,
                       .draws = 22, .picked = none, .focus = list};
    // In a single-selection list a Ctrl+click on the selected entry deselects it by default.
    // VerifyShowsModel, run after the step, requires the entry to be selected still.
    QTest::newRow("a control-click on the selected size deals and keeps it selected")
        << SessionCase{.digits = row + row, .steps = {"ctrl-size 10"}, .row = row, .count = "",
                       .playEnabled = true, .depth = 1, .draws = 20, .picked = none,
                       .focus = list};
    // From 10 the key moves to 11, so 10 + 11 = 21 values are used.
    QTest::newRow("the down key deals the next size once")
        << SessionCase{.digits = row + "01010101011", .steps = {"key Down"},
                       .row = "01010101011", .count = "", .playEnabled = true, .depth = 1,
                       .draws = 21, .picked = none, .focus = list};
    // There is no entry above 10, so the current entry stays and no values are drawn beyond the
    // first 10.
    QTest::newRow("the up key on the first size deals nothing")
        << SessionCase{.digits = row, .steps = {"key Up"}, .row = row, .count = "",
                       .playEnabled = true, .depth = 1, .draws = 10, .picked = none,
                       .focus = list};
    // At 100% the last candy starts at 8 + 27 * 25 = 683 and ends at 710, inside the client width
    // of 713. VerifyShowsModel checks this for every candy.
    QTest::newRow("26 candies fit inside the client area")
        << SessionCase{.digits = row + row26, .steps = {"size 26"}, .row = row26, .count = "",
                       .playEnabled = true, .depth = 1, .draws = 36, .picked = none,
                       .focus = list};
    // Candy 25 exists only in the row of 26. Its pick must be gone once the row is back to 10, and
    // the number of labels must match the row after each step. The draws are 10 + 26 + 10 = 46.
    QTest::newRow("candy labels follow the row as it grows to 26 and shrinks to 10")
        << SessionCase{.digits = row + row26 + "0000011111",
                       .steps = {"size 26", "candy 25", "size 10"}, .row = "0000011111",
                       .count = "", .playEnabled = true, .depth = 1, .draws = 46,
                       .picked = none, .focus = list};
    // Moving 11 from the front of 1100000111 to the right end gives 0000011111, solved in one
    // press. That disables the button just clicked, so the focus is expected on the size list, an
    // enabled widget.
    QTest::newRow("the solving press shows the count and locks the buttons")
        << SessionCase{.digits = "1100000111", .steps = {"candy 0", "candy 1", "right"},
                       .row = "0000011111", .count = "1", .playEnabled = false, .depth = 2,
                       .draws = 10, .picked = none, .focus = list};
    // Neither the undo nor the left arrow reaches the game: depth stays at 2 and the row stays
    // solved. Candies can still be picked, and the pick on 3 survives the ignored arrow.
    QTest::newRow("locked buttons ignore clicks; undo stays locked")
        << SessionCase{.digits = "1100000111",
                       .steps = {"candy 0", "candy 1", "right", "undo", "candy 3", "left"},
                       .row = "0000011111", .count = "1", .playEnabled = false, .depth = 2,
                       .draws = 10, .picked = QList<int>{3}, .focus = list};
    // Two tabs lead from the list over the left arrow to the right one, which Space presses. With
    // the focus back on the list, Down moves from 10 to 11 and deals, so 10 + 11 = 21 values are
    // used.
    QTest::newRow("solving from the keyboard leaves the focus on the size list, which deals")
        << SessionCase{.digits = "1100000111" + row + "0",
                       .steps = {"candy 0", "candy 1", "tab", "tab", "key Space", "key Down"},
                       .row = row + "0", .count = "", .playEnabled = true, .depth = 1,
                       .draws = 21, .picked = none, .focus = list};
    // clang-format on
}

// QFETCH finds the value by the variable's name, which must match the column "session", and by its
// type, which has to be declared to the meta-type system.
void WindowTest::sessions() {
    QFETCH(SessionCase, session);
    RunSession(session, VerifyShowsModel);
}

// The window is never shown here: names, palettes, fonts and icons can be read without it.
// Anything that depends on the final layout belongs in the tests that show it.
void WindowTest::controlsAreNamedAndColoured() {
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());

    QVERIFY(window.windowTitle().startsWith(QLatin1String("https://")));
    QVERIFY(window.windowTitle().endsWith(QLatin1String("  Quillot")));
    QVERIFY(!window.windowTitle().contains(QLatin1String("example")));
    // Pictures come at 1x and 2x, so they stay sharp on a screen of twice the density.
    QCOMPARE(window.windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
    QCOMPARE(Find<QPushButton>(window, QStringLiteral("Command1_0"))->icon().availableSizes(),
             (QList<QSize>{{73, 30}, {146, 60}}));
    QCOMPARE(Find<QPushButton>(window, QStringLiteral("Command1_1"))->icon().availableSizes(),
             (QList<QSize>{{73, 29}, {146, 58}}));
    // The face is Times New Roman, or where that is missing the face made to its metrics; a
    // machine with neither has its own serif face (QUILLOT_EXPECTED_FACE names it).
    const bool hasTimes = QFontDatabase::families().contains(QStringLiteral("Times New Roman"));
    // A non-empty variable wins even where Times New Roman is installed; an empty one counts as
    // unset.
    const QString other = qEnvironmentVariable("QUILLOT_EXPECTED_FACE");
    // QFontInfo reports the face that the system really uses, while the font itself would only
    // repeat the family asked for.
    QCOMPARE(QFontInfo(window.font()).family(),
             !other.isEmpty() ? other
             : hasTimes       ? QStringLiteral("Times New Roman")
                              : QStringLiteral("Liberation Serif"));
    QCOMPARE(window.font().pointSize(), 12);
    QCOMPARE(Find<QLabel>(window, QStringLiteral("Label1_0"))->font().pointSize(), 24);
    QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 255));

    // The texts are UTF-8 and are read with fromUtf8; the object names are plain ASCII.
    struct Expected {
        const char* name;
        const char* text;
        const char* accessibleName;
        QColor face;
    };
    const QColor title(255, 192, 128);
    const Expected controls[] = {
        {"Label2_0", "Quillot", "Quillot", title},
        {"Label2_1", "Брой опити", "Брой опити", title},
        {"Label2_2", "Брой бонбони", "Брой бонбони", title},
        {"Command1_0", "", "Наляво", title},
        {"Command1_1", "", "Надясно", title},
        {"Command1_2", "Undo - ход назад", "Undo - ход назад", QColor(255, 0, 0)},
    };
    for (const Expected& control : controls) {
        const auto* widget = Find<QWidget>(window, QString::fromLatin1(control.name));
        QVERIFY2(widget != nullptr, control.name);
        QCOMPARE(widget->accessibleName(), QString::fromUtf8(control.accessibleName));
        // A label paints its background from the palette's Window role and a button from its
        // Button role, so the two kinds are checked apart.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            QCOMPARE(label->text(), QString::fromUtf8(control.text));
            QCOMPARE(label->palette().color(QPalette::Window), control.face);
        } else {
            const auto* button = qobject_cast<const QPushButton*>(widget);
            QVERIFY2(button != nullptr, control.name);
            QCOMPARE(button->text(), QString::fromUtf8(control.text));
            QCOMPARE(button->palette().color(QPalette::Button), control.face);
            // A button has either a caption or a picture, never both: the arrows have an icon and
            // no text, the undo button the reverse.
            QCOMPARE(button->icon().isNull(), button->text().isEmpty() ? false : true);
        }
    }
    QCOMPARE(Find<QPushButton>(window, QStringLiteral("Command1_0"))->iconSize(), QSize(73, 30));
    QCOMPARE(Find<QPushButton>(window, QStringLiteral("Command1_1"))->iconSize(), QSize(73, 29));

    const auto* list = Find<QListWidget>(window, QStringLiteral("List1_0"));
    QVERIFY(list != nullptr);
    // The entries must be bare numbers: ClickSize finds them by exact text, and VerifyShowsModel
    // turns the current one into an int.
    QStringList sizes;
    for (int i = 0; i < list->count(); ++i) sizes << list->item(i)->text();
    QCOMPARE(sizes, QStringLiteral("10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26")
                        .split(QLatin1Char(' ')));
    // These controls have no caption of their own to be read out, so only the presence of a name
    // is required, not its wording.
    for (const char* name : {"List1_0", "Text1", "Text2"}) {
        QVERIFY2(!Find<QWidget>(window, QString::fromLatin1(name))->accessibleName().isEmpty(),
                 name);
    }
    const auto* rules = Find<QPlainTextEdit>(window, QStringLiteral("Text1"));
    // Counts paragraphs, not wrapped lines, so the result does not depend on the font or on the
    // width of the box.
    QCOMPARE(rules->document()->blockCount(), 7);
    QVERIFY(rules->toPlainText().contains(QLatin1String("Quillot")));
}

// Needs the window active, not just visible, since QApplication::focusWidget() is null while no
// window of the application has the focus.
void WindowTest::focusFollowsTheListedOrder() {
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;

    const QStringList order{"List1_0", "Command1_0", "Command1_1", "Command1_2",
                            "Text1",   "Text2",      "List1_0"};
    // The list comes first and last, which shows that the order is a closed ring. Tab has to leave
    // the text boxes too, rather than be typed into them.
    for (const QString& name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const quillot::CandyLabel* candy : Candies(window)) {
        QCOMPARE(candy->focusPolicy(), Qt::NoFocus);
    }
    // Clicks on candies leave the focus where it was.
    QTest::mouseClick(Find<QLabel>(window, QStringLiteral("Label1_3")), Qt::LeftButton);
    // The loop presses Tab once more after its last check, which takes the focus from the list on
    // to the left arrow.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1_0"));
}

// Shows the window first, so that the layout has given every widget its final geometry. No key is
// sent, so being exposed is enough and the window need not be active.
void WindowTest::layoutFitsTheFixedClientArea() {
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QWidget* client = window.centralWidget();
    QCOMPARE(client->objectName(), QStringLiteral("ClientArea"));
    QCOMPARE(client->size(), QSize(713, 353));
    // The menu bar lies above the client area, and the result panel and the status bar below
    // it, each as wide.
    const QWidget* menuBar = window.menuBar();
    const QWidget* resultBar = Find<QWidget>(window, QStringLiteral("ResultBar"));
    const QWidget* statusBar = window.statusBar();
    QCOMPARE(menuBar->geometry(), QRect(0, 0, 713, menuBar->height()));
    QCOMPARE(client->geometry(), QRect(0, menuBar->height(), 713, 353));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. Under a menu bar 22
    // pixels high the client area would end at row 374 and the result bar start at 375.
    QCOMPARE(resultBar->geometry(),
             QRect(0, client->geometry().bottom() + 1, 713, resultBar->height()));
    QCOMPARE(statusBar->geometry(),
             QRect(0, resultBar->geometry().bottom() + 1, 713, statusBar->height()));
    // The four heights must add up exactly, so there is no gap or overlap between the bars.
    QCOMPARE(window.size(),
             QSize(713, menuBar->height() + 353 + resultBar->height() + statusBar->height()));
    // Its own size is also its least: larger, maximised or full screen, the game refits.
    QCOMPARE(window.minimumSize(), window.size());

    QList<const QWidget*> controls;
    // Direct children only, or the viewports and scroll bars inside the list and the rules box
    // would count as controls. Label1_0 stands for all the candies, so the count does not change
    // with the size of the row.
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const quillot::CandyLabel*>(child) || child->objectName() == "Label1_0") {
            controls << child;
        }
    }
    // The controls of the table, and the band of the candies' numbers under the row.
    QCOMPARE(controls.size(), 11);
    QVERIFY(Find<QWidget>(window, QStringLiteral("CandyNumbers"))->isVisible());
    // No control covers another, except that the count box overlaps the last pixel column
    // of its caption and lies above it, so that its frame shows whole.
    const auto* caption = Find<QWidget>(window, QStringLiteral("Label2_1"));
    const auto* count = Find<QWidget>(window, QStringLiteral("Text2"));
    QCOMPARE(caption->geometry().intersected(count->geometry()).width(), 1);
    // Among sibling widgets a later child is painted over an earlier one, so the position in
    // children() tells which lies on top.
    QVERIFY(client->children().indexOf(count) > client->children().indexOf(caption));
    for (const QWidget* control : controls) {
        QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (const QWidget* other : controls) {
            // The loops meet each pair twice, once in either order, so the permitted overlap has
            // to be recognised both ways round.
            const bool seam =
                (control == caption && other == count) || (control == count && other == caption);
            QVERIFY2(control == other || seam || !control->geometry().intersects(other->geometry()),
                     qPrintable(control->objectName() + QLatin1Char('/') + other->objectName()));
        }
    }

    // Captions, the undo button, the size list's entries and the count box up to the counter's
    // top fit their controls whole, in whatever serif face the machine has: one that does not
    // fit is drawn smaller.
    for (const QLabel* label : client->findChildren<QLabel*>()) {
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(needed.width() <= label->contentsRect().width() &&
                     needed.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName()));
    }
    const auto* undo = Find<QPushButton>(window, QStringLiteral("Command1_2"));
    QStyleOptionButton option;
    option.initFrom(undo);
    // The style says how much room its frame leaves for the caption, which is less than the
    // button's own rectangle.
    const QRect inside =
        undo->style()->subElementRect(QStyle::SE_PushButtonContents, &option, undo);
    QVERIFY(undo->fontMetrics().horizontalAdvance(undo->text()) <= inside.width());
    QVERIFY(quillot::TextFits(*undo, undo->text()));
    const auto* list = Find<QListWidget>(window, QStringLiteral("List1_0"));
    // Item views keep this margin, the style's focus frame plus one pixel, on both sides of an
    // entry's text. With a frame of 2 the margin is 3, and 6 pixels are taken off the width.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
        const QRect item = list->visualItemRect(list->item(i));
        // An entry can be wider than the part of the list on show, so the narrower of the two
        // widths is the one that counts.
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(i)->text()) <=
                     std::min(item.width(), list->viewport()->width()) - 2 * margin,
                 qPrintable(list->item(i)->text()));
    }
    // The count box is empty after a deal, so a text of five digits is passed in to be measured.
    QVERIFY(quillot::TextFits(*count, QStringLiteral("32767")));
    // The status bar's field stands whole inside the window.
    const auto* moves = Find<QLabel>(window, QStringLiteral("MovesField"));
    QVERIFY(moves->sizeHint().width() <= moves->width());
    // A widget's geometry is relative to its parent, so the field's corner is mapped to the window
    // before the two rectangles are compared.
    QVERIFY(window.rect().contains(QRect(moves->mapTo(&window, QPoint(0, 0)), moves->size())));
    // The rules wrap to the width of their box and scroll down.
    const auto* rules = Find<QPlainTextEdit>(window, QStringLiteral("Text1"));
    // A maximum of 0 means that there is nothing to scroll sideways. The positive vertical maximum
    // below means that the rules are longer than their box.
    QCOMPARE(rules->horizontalScrollBar()->maximum(), 0);
    QVERIFY(rules->verticalScrollBar()->isVisible());
    QVERIFY(rules->verticalScrollBar()->maximum() > 0);
}

// At every zoom step the captions, the undo button, the size list's entries and the count box
// show their texts whole, in the style's measures at that step.
void WindowTest::captionsFitAtEveryZoomStep() {
    // One window goes through all the steps, so each size is reached from the one before and not
    // from a fresh start.
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto* list = Find<QListWidget>(window, QStringLiteral("List1_0"));
    for (const int percent : quillot::geometry::ZoomSteps) {
        window.SetZoom(percent);
        QCOMPARE(window.Zoom(), percent);
        const QString at = QStringLiteral(" at %1%").arg(percent);
        // The pattern picks out the fixed captions, whose names start with Label2_, and passes
        // over the candies and their changing digits.
        for (const QLabel* title : window.centralWidget()->findChildren<QLabel*>(
                 QRegularExpression(QStringLiteral("^Label2_")))) {
            QVERIFY2(quillot::TextFits(*title, title->text()), qPrintable(title->objectName() + at));
        }
        const auto* undo = Find<QPushButton>(window, QStringLiteral("Command1_2"));
        QVERIFY2(quillot::TextFits(*undo, undo->text()), qPrintable(at));
        // Goes through the sizes by number and not through the list's items, so each size that can
        // be dealt is measured.
        for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
            QVERIFY2(quillot::TextFits(*list, QString::number(n)), qPrintable(QString::number(n) + at));
        }
        QVERIFY2(quillot::TextFits(*Find<QLineEdit>(window, QStringLiteral("Text2")),
                                   QStringLiteral("32767")),
                 qPrintable(at));
    }
}

void WindowTest::textsAreQuietAtStartUp() {
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;

    const auto* rules = Find<QPlainTextEdit>(window, QStringLiteral("Text1"));
    const auto* count = Find<QLineEdit>(window, QStringLiteral("Text2"));
    QVERIFY(rules->isReadOnly());
    QVERIFY(count->isReadOnly());
    QVERIFY(!rules->textCursor().hasSelection());
    QVERIFY(!count->hasSelectedText());
    // The box opens at the top of the rules, not scrolled down to a text cursor at the end.
    QCOMPARE(rules->verticalScrollBar()->value(), 0);
    // Typing into the text boxes changes nothing.
    const QString rulesText = rules->toPlainText();
    // The keys go straight to the named widget, whichever has the focus, so only its being
    // read-only can keep them out. The cast is needed because the pointers above are const.
    QTest::keyClicks(const_cast<QPlainTextEdit*>(rules), QStringLiteral("abc"));
    QTest::keyClicks(const_cast<QLineEdit*>(count), QStringLiteral("7"));
    QCOMPARE(rules->toPlainText(), rulesText);
    QCOMPARE(count->text(), QString());
}

// The pictures on show are their drawings, rendered at 1x and at 2x.
void WindowTest::picturesHaveTwoScales() {
    // No dealer is needed, since the pictures do not depend on the row.
    Quillot window;
    // Each size is the one at 1x; the loop below multiplies it by the scale.
    const struct {
        QIcon icon;
        const char* drawing;
        QSize size;
    } pictures[] = {
        {window.windowIcon(), "hamburger", {32, 32}},
        {Find<QPushButton>(window, QStringLiteral("Command1_0"))->icon(), "arrow_left", {73, 30}},
        {Find<QPushButton>(window, QStringLiteral("Command1_1"))->icon(), "arrow_right", {73, 29}},
    };
    for (const auto& picture : pictures) {
        // The directory is a string literal from the build, joined to the rest at compile time;
        // arg() then fills in the drawing's name.
        QSvgRenderer drawing(QStringLiteral(QUILLOT_RESOURCES_DIR "/%1.svg").arg(picture.drawing));
        QVERIFY(drawing.isValid());
        for (const int scale : {1, 2}) {
            // The format is the one that the icon's image is converted to below, because images of
            // different formats never compare equal.
            QImage expected(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and the drawing may leave some of them
            // untouched.
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            // The comparison is exact to the pixel, so this hint has to agree with the way the
            // icon was rendered, or the edges would differ.
            painter.setRenderHint(QPainter::Antialiasing);
            drawing.render(&painter);
            painter.end();
            // Asks for the picture in device pixels: {73, 30} at scale 2 has to come back as 146
            // by 60. An icon that only had the small picture would fail one of the two checks
            // below.
            const QImage shown = picture.icon.pixmap(picture.size, scale)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), expected.size());
            QVERIFY2(shown == expected, picture.drawing);
        }
    }
}

// Supplies main(), which creates the QApplication before any test builds a window. The moc output
// is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
