// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game window opens: centred on the screen's available area, and never with its top
// or left edge outside it, so that the menu bar stays reachable on a small screen. ctest runs
// this on an offscreen screen of 640 x 360 at (100, 50), smaller than the window.
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "quillot.h"
#include "screen_place.h"
#include "support/window_support.h"

class PlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void placeOnScreen_data();
    void placeOnScreen();
    void windowOpensInsideASmallScreen();
};

void PlacementTest::placeOnScreen_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    const QRect screen(0, 0, 1280, 800);
    const QRect belowPanel(0, 30, 1280, 770);
    QTest::newRow("fits: centred") << QSize(720, 420) << screen << QPoint(280, 190);
    QTest::newRow("fits below a panel: centred in what the panel leaves")
        << QSize(720, 420) << belowPanel << QPoint(280, 205);
    QTest::newRow("exactly the area") << QSize(1280, 770) << belowPanel << QPoint(0, 30);
    QTest::newRow("taller: top at the area's top, still centred across")
        << QSize(720, 900) << belowPanel << QPoint(280, 30);
    QTest::newRow("wider: left at the area's left, still centred down")
        << QSize(1400, 420) << screen << QPoint(0, 190);
    QTest::newRow("larger both ways on a second screen: its top-left corner")
        << QSize(1426, 860) << QRect(1280, 0, 1366, 738) << QPoint(1280, 0);
}

void PlacementTest::placeOnScreen() {
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(quillot::PlaceOnScreen(frame, available), topLeft);
}

// The window larger than the screen opens at the screen's top-left, its menu bar on screen.
void PlacementTest::windowOpensInsideASmallScreen() {
    quillot::testing_support::Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    quillot::testing_support::Show(window);
    if (QTest::currentTestFailed()) return;
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(available, QRect(100, 50, 640, 360));  // the small screen is in use
    const QRect frame = window.frameGeometry();
    QVERIFY(frame.width() > available.width() && frame.height() > available.height());
    QCOMPARE(frame.topLeft(), available.topLeft());
    // Every menu's title lies on the screen, so the menus can be opened.
    const QMenuBar* menuBar = window.menuBar();
    for (QAction* menu : menuBar->actions()) {
        const QRect title = menuBar->actionGeometry(menu);
        QVERIFY2(available.contains(QRect(menuBar->mapToGlobal(title.topLeft()), title.size())),
                 qPrintable(menu->text()));
    }
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
