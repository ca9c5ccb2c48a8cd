// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted sessions at the game window, shared by the window's tests: steps that click, type
// and choose from the menus, a check after every step, and the end state that a case names.
#pragma once

#include <QApplication>
#include <QList>
#include <QMetaType>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

#include "candy_game.h"
#include "dealer.h"
#include "quillot.h"
#include "window_support.h"

namespace quillot::testing_support {

// Performs one step of a session, as a person at the mouse and keyboard would:
//   "candy 4"                     a click on candy 4
//   "left", "right", "undo"       a click on that button
//   "size 14", "ctrl-size 10"     a click, or a Ctrl+click, on that entry of the size list
//   "key Down", "key Ctrl+Right"  that key typed into the focused widget
//   "tab"                         the Tab key typed into the focused widget
//   "focus Text1"                 the focus given to that widget, as Tab gives it
//   "menu Ход напред"             the window's action of that text, chosen from its menu
inline void Perform(Quillot& window, const QString& step) {
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString rest = step.section(QLatin1Char(' '), 1);
    const int button = verb == QLatin1String("left")    ? 0
                       : verb == QLatin1String("right") ? 1
                       : verb == QLatin1String("undo")  ? 2
                                                        : -1;
    if (verb == QLatin1String("candy")) {
        auto* candy = Find<QLabel>(window, QStringLiteral("Label1_") + rest);
        QVERIFY2(candy != nullptr, qPrintable(QStringLiteral("no candy: ") + step));
        QTest::mouseClick(candy, Qt::LeftButton);
    } else if (button >= 0) {
        QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("Command1_%1").arg(button)),
                          Qt::LeftButton);
    } else if (verb == QLatin1String("size") || verb == QLatin1String("ctrl-size")) {
        ClickSize(Find<QListWidget>(window, QStringLiteral("List1_0")), rest,
                  verb == QLatin1String("size") ? Qt::NoModifier : Qt::ControlModifier);
    } else if (verb == QLatin1String("key")) {
        TypeKey(rest);
    } else if (verb == QLatin1String("tab")) {
        TypeKey(QStringLiteral("Tab"));
    } else if (verb == QLatin1String("focus")) {
        auto* widget = Find<QWidget>(window, rest);
        QVERIFY2(widget != nullptr, qPrintable(step));
        widget->setFocus(Qt::TabFocusReason);
    } else if (verb == QLatin1String("menu")) {
        QAction* action = FindAction(window, rest);
        QVERIFY2(action != nullptr, qPrintable(step));
        action->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
    }
}

// Performs the steps in order; a failure names its step.
inline void PerformSteps(Quillot& window, const QStringList& steps) {
    for (const QString& step : steps) {
        Perform(window, step);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("at ") + step));
    }
}

// Runs a session's steps, checking the window before the first and after each; a failure
// names its step.
template <typename Verify>
void RunSteps(Quillot& window, const QStringList& steps, Verify verify) {
    verify(window);
    if (QTest::currentTestFailed()) return;
    for (const QString& step : steps) {
        Perform(window, step);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("at ") + step));
        verify(window);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("after ") + step));
    }
}

// A session and the state it ends in: each field that is set is checked at the end, and
// only those. An empty list is set with its type named, `.picked = QList<int>{}`, since a bare
// `{}` leaves the field unset.
struct SessionCase {
    QString digits = {};     // every row dealt, in order
    QStringList steps = {};  // as Perform takes them
    std::optional<QString> row = {};
    std::optional<QString> count = {};  // the count box's text
    std::optional<bool> playEnabled = {};
    std::optional<int> depth = {};  // of the history
    std::optional<bool> canRedo = {};
    std::optional<int> draws = {};          // random values used: one deal of n uses n
    std::optional<QList<int>> picked = {};  // candies shown in the picked face
    std::optional<int> cursor = {};         // candy with the keyboard cursor, -1 for none
    std::optional<QString> status = {};     // what the coach said last, in the panel
    std::optional<QString> focus = {};      // the focused widget's object name; it is enabled
};

// Compares the window at the end of a session with each field that the case sets.
inline void CheckSessionEnd(const Quillot& window, const Dealer& dealer,
                            const SessionCase& expected) {
    const quillot::CandyGame& game = window.Game();
    if (expected.row) QCOMPARE(QString::fromStdString(game.Row()), *expected.row);
    if (expected.count) QCOMPARE(QString::fromStdString(game.CountText()), *expected.count);
    if (expected.playEnabled) QCOMPARE(game.PlayEnabled(), *expected.playEnabled);
    if (expected.depth) QCOMPARE(game.HistoryDepth(), *expected.depth);
    if (expected.canRedo) QCOMPARE(game.CanRedo(), *expected.canRedo);
    if (expected.draws) QCOMPARE(dealer.Draws(), *expected.draws);
    if (expected.picked) QCOMPARE(Picked(window), *expected.picked);
    if (expected.cursor) QCOMPARE(CursorAt(window), *expected.cursor);
    if (expected.status) QCOMPARE(Said(window), *expected.status);
    if (expected.focus) {
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), *expected.focus);
        QVERIFY(QApplication::focusWidget()->isEnabled());
    }
}

// Deals the case's digits into a new window, shows it, runs the steps with verify before
// the first and after each, and checks the end.
template <typename Verify>
void RunSession(const SessionCase& session, Verify verify) {
    Dealer dealer(session.digits);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    RunSteps(window, session.steps, verify);
    if (QTest::currentTestFailed()) return;
    CheckSessionEnd(window, dealer, session);
}

}  // namespace quillot::testing_support

Q_DECLARE_METATYPE(quillot::testing_support::SessionCase)
