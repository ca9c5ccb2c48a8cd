// Scripted sessions at the game window, shared by the window's tests: steps that click, type
// and choose from the menus, and a check after every step.
#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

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

}  // namespace quillot::testing_support
