// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the window's tests: finding controls by name, clicking the size list as a user
// would, the check that every widget shows the model, and opening the row dialog. The dealer
// of known rows comes with it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "candy_game.h"
#include "candy_label.h"
#include "dealer.h"
#include "geometry.h"
#include "qt_text.h"
#include "quillot.h"
#include "result_panel.h"
#include "row_entry_dialog.h"

namespace quillot::testing_support {

using quillot::ToColor;

template <typename Widget>
Widget* Find(const QWidget& window, const QString& name) {
    return window.findChild<Widget*>(name);
}

// The candies of the row on show, those of the client area: the review shows candies too.
inline QList<quillot::CandyLabel*> Candies(const QMainWindow& window) {
    return window.centralWidget()->findChildren<quillot::CandyLabel*>();
}

// The window's action whose text, without its mnemonic '&', is text; null when there is none.
inline QAction* FindAction(const QWidget& window, const QString& text) {
    for (QAction* action : window.actions()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
    }
    return nullptr;
}

// Types a key such as "Ctrl+Right", "Alt+Left" or "H" into the focused widget, as a person at
// the keyboard would: the window's shortcuts see it first.
inline void TypeKey(const QString& key) {
    const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
    QVERIFY2(sequence.count() == 1, qPrintable(key));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused != nullptr, "no widget has the focus");
    QTest::keyClick(focused, sequence[0].key(), sequence[0].keyboardModifiers());
}

// Clicks the size list's entry showing text, through the list's viewport as a user would.
inline void ClickSize(QListWidget* list, const QString& text,
                      Qt::KeyboardModifiers modifiers = {}) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(text));
    list->scrollToItem(items.front());
    const QRect at = list->visualItemRect(items.front());
    QVERIFY(list->viewport()->rect().contains(at.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at.center());
}

// Every widget shows the model: one candy label per position, in place and in order, with the
// model's digit, face and accessible text; the count box; the play buttons; the chosen size.
inline void VerifyShowsModel(const Quillot& window) {
    const quillot::CandyGame& game = window.Game();
    const QList<quillot::CandyLabel*> candies = Candies(window);
    QCOMPARE(candies.size(), game.Size());
    const QWidget* client = window.centralWidget();
    for (int i = 0; i < game.Size(); ++i) {
        const auto* candy = Find<QLabel>(window, QStringLiteral("Label1_%1").arg(i));
        QVERIFY2(candy != nullptr, qPrintable(QString::number(i)));
        const QString digit(QLatin1Char(game.Digit(i)));
        QCOMPARE(candy->text(), digit);
        QCOMPARE(candy->palette().color(QPalette::Window), ToColor(game.Face(i)));
        QVERIFY(candy->isVisible());
        if (window.Zoom() == 100) QCOMPARE(candy->geometry(), QRect(8 + 27 * i, 32, 27, 40));
        QCOMPARE(candy->geometry(),
                 quillot::ToQRect(quillot::geometry::PixelRect(quillot::geometry::CandyPlace(i),
                                                             window.Zoom())));
        QVERIFY(client->rect().contains(candy->geometry()));
        // The player counts candies from 1; object names keep the index.
        QCOMPARE(candy->accessibleName(), QStringLiteral("Бонбон %1: %2").arg(i + 1).arg(digit));
        QVERIFY(candy->accessibleDescription().startsWith(game.Digit(i) == '0'
                                                              ? QStringLiteral("тъмен шоколад")
                                                              : QStringLiteral("бял шоколад")));
    }
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("Text2"))->text(),
             QString::fromStdString(game.CountText()));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Find<QPushButton>(window, QStringLiteral("Command1_%1").arg(i))->isEnabled(),
                 game.PlayEnabled());
    }
    const auto* list = Find<QListWidget>(window, QStringLiteral("List1_0"));
    QVERIFY(list->currentItem() != nullptr);
    QVERIFY(list->currentItem()->isSelected());
    QCOMPARE(list->currentItem()->text().toInt(), game.Size());
}

// What the coach said after the last action, as the panel under the row shows it; empty when
// the panel shows no line of the coach's (but how to play, a note, or nothing).
inline QString Said(const Quillot& window) {
    const QString line = QString::fromStdString(window.Screen().Line());
    const auto* panel = Find<quillot::ResultPanel>(window, QStringLiteral("ResultPanel"));
    if (!line.isEmpty() && !panel->Text().endsWith(line)) {
        return QStringLiteral("the panel shows: ") + panel->Text();
    }
    return line;
}

// Shows the window and makes it active, which a display without a window manager never does.
inline void Show(Quillot& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The widgets learn of a change of the active window a little after the platform does.
inline bool WaitUntilActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Opens the row dialog with its shortcut and makes it active; null when that fails.
inline QPointer<quillot::RowEntryDialog> OpenRowDialog(Quillot& window) {
    TypeKey(QStringLiteral("Ctrl+E"));
    QPointer<quillot::RowEntryDialog> dialog = window.findChild<quillot::RowEntryDialog*>();
    if (dialog == nullptr || !dialog->isVisible()) return nullptr;
    dialog->activateWindow();
    if (!WaitUntilActive(dialog)) return nullptr;
    return dialog;
}

// The candies that show the picked face, leftmost first.
inline QList<int> Picked(const Quillot& window) {
    QList<int> picked;
    for (int i = 0; i < window.Game().Size(); ++i) {
        const auto* candy = Find<QLabel>(window, QStringLiteral("Label1_%1").arg(i));
        if (candy->palette().color(QPalette::Window) == ToColor(quillot::PickedFace)) {
            picked.append(i);
        }
    }
    return picked;
}

// The candy that shows the keyboard cursor: -1 for none, -2 for more than one.
inline int CursorAt(const Quillot& window) {
    int at = -1;
    for (const quillot::CandyLabel* candy : Candies(window)) {
        if (candy->CursorShown()) {
            if (at >= 0) return -2;
            at = candy->Index();
        }
    }
    return at;
}

}  // namespace quillot::testing_support
