// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the game window: thousands of random mouse clicks and keys, sent to candies,
// buttons (disabled ones too), the size list, spots between the controls and the focused
// widget. After every burst the window must still show the model exactly and the model must
// keep its rules. QUILLOT_SEED=<n> replays a run; the seed is printed at the start.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "candy_game.h"
#include "candy_label.h"
#include "quillot.h"
#include "support/game_invariants.h"
#include "support/seed.h"
#include "support/window_support.h"

namespace {

using namespace quillot::testing_support;

constexpr int EventsPerRun = 5000;
constexpr int EventsPerBurst = 20;

// Deals rows made of runs of like candies (a new run starts with odds 3 in 10), so that
// random moves solve rows now and then and the locked buttons get their share of clicks.
quillot::RandomSource RunsOfCandies(std::uint64_t seed) {
    return [engine = std::mt19937_64(seed), one = false]() mutable {
        if (engine() % 10 < 3) one = !one;
        return one ? 0.001f : 0.0f;
    };
}

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Keys a player may press. Ctrl+Q, F1 and the keys that open dialogs are left out: a dialog
// or the end of the program would stop the run.
const Key Keys[] = {
    {"Tab", Qt::Key_Tab, {}},
    {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier},
    {"Left", Qt::Key_Left, {}},
    {"Right", Qt::Key_Right, {}},
    {"Up", Qt::Key_Up, {}},
    {"Down", Qt::Key_Down, {}},
    {"Home", Qt::Key_Home, {}},
    {"End", Qt::Key_End, {}},
    {"PageUp", Qt::Key_PageUp, {}},
    {"PageDown", Qt::Key_PageDown, {}},
    {"Space", Qt::Key_Space, {}},
    {"Return", Qt::Key_Return, {}},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Escape", Qt::Key_Escape, {}},
    {"0", Qt::Key_0, {}},
    {"1", Qt::Key_1, {}},
    {"2", Qt::Key_2, {}},
    {"3", Qt::Key_3, {}},
    {"4", Qt::Key_4, {}},
    {"5", Qt::Key_5, {}},
    {"6", Qt::Key_6, {}},
    {"7", Qt::Key_7, {}},
    {"8", Qt::Key_8, {}},
    {"9", Qt::Key_9, {}},
    {"F2", Qt::Key_F2, {}},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    {"H", Qt::Key_H, {}},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
    {"Alt+Left", Qt::Key_Left, Qt::AltModifier},
    {"Alt+Right", Qt::Key_Right, Qt::AltModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+.", Qt::Key_Period, Qt::ControlModifier},
    {"Ctrl+,", Qt::Key_Comma, Qt::ControlModifier},
    {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier},
    {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier},
};

// The widget's object name, or its kind, after the name of its parent unless it is ours,
// e.g. "Label1_4", "List1_0/qt_scrollarea_viewport", "Text1/qt_scrollarea_vcontainer/QScrollBar".
QString NameOf(const QWidget* widget) {
    const QString own = widget->objectName();
    if (!own.isEmpty() && !own.startsWith(QLatin1String("qt_"))) return own;
    const QString name =
        own.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : own;
    const QWidget* parent = widget->parentWidget();
    return parent != nullptr ? NameOf(parent) + QLatin1Char('/') + name : name;
}

// Closes what would stop the run: a modal dialog, which blocks inside the event that opened
// it, and a popup, which would take the keys meant for the window. Counts what it closed.
class Closer : public QObject {
  public:
    Closer() {
        connect(&timer_, &QTimer::timeout, this, [this] { CloseAll(); });
        timer_.start(50);
    }
    void CloseAll() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            qInfo("closing a modal window: %s", qPrintable(NameOf(modal)));
            ++dialogs_;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++popups_;
            popup->close();
        }
    }
    int Dialogs() const { return dialogs_; }
    int Popups() const { return popups_; }

  private:
    QTimer timer_;
    int dialogs_ = 0;
    int popups_ = 0;
};

// Sends one random event at a time to the window, as a player's mouse and keyboard would.
class Monkey {
  public:
    Monkey(Quillot& window, std::uint64_t seed) : window_(window), engine_(seed) {}

    // Sends one event and says what it was, e.g. "click Left on Label1_4 at (3,20)".
    QString Step() {
        const int roll = Below(100);
        if (roll < 35) return Mouse(RandomCandy());
        if (roll < 55) {
            return Mouse(Find<QPushButton>(window_, QStringLiteral("Command1_%1").arg(Below(3))));
        }
        if (roll < 60) return SizeEntry();
        if (roll < 61) return Mouse(List()->verticalScrollBar());
        if (roll < 62) return Toggle();
        if (roll < 64) return ResultButton();
        if (roll < 75) return Spot();
        return KeyPress(roll < 90);
    }

  private:
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }

    QListWidget* List() { return Find<QListWidget>(window_, QStringLiteral("List1_0")); }

    // Mostly a neighbour of the last picked candy, as a player picks a pair; else any candy.
    QWidget* RandomCandy() {
        const quillot::CandyGame& game = window_.Game();
        int candy = Below(game.Size());
        if (game.SecondPick() != quillot::NoPick && Below(3) != 0) {
            candy = std::clamp(game.SecondPick() + (Below(2) == 0 ? -1 : 1), 0, game.LastIndex());
        }
        return Find<QLabel>(window_, QStringLiteral("Label1_%1").arg(candy));
    }

    QPoint PointIn(const QRect& rect) {
        return rect.topLeft() + QPoint(Below(rect.width()), Below(rect.height()));
    }

    // A click, double click, press or release, mostly of the left button, at a random point
    // of the widget, or at the given one.
    QString Mouse(QWidget* target, std::optional<QPoint> at = {}) {
        if (target == nullptr) return QStringLiteral("nothing to click");
        const QPoint point = at.value_or(PointIn(target->rect()));
        const int buttonRoll = Below(20);
        const Qt::MouseButton button = buttonRoll < 17   ? Qt::LeftButton
                                       : buttonRoll < 19 ? Qt::RightButton
                                                         : Qt::MiddleButton;
        const int modifierRoll = Below(20);
        const Qt::KeyboardModifiers modifiers = modifierRoll == 0   ? Qt::ControlModifier
                                                : modifierRoll == 1 ? Qt::ShiftModifier
                                                                    : Qt::NoModifier;
        const int actionRoll = Below(20);
        const char* action = actionRoll < 12   ? "click"
                             : actionRoll < 14 ? "dclick"
                             : actionRoll < 17 ? "press"
                                               : "release";
        const QString what = QStringLiteral("%1 %2%3 on %4 at (%5,%6)")
                                 .arg(QLatin1String(action))
                                 .arg(modifiers == Qt::ControlModifier ? "Ctrl+"
                                      : modifiers == Qt::ShiftModifier ? "Shift+"
                                                                       : "")
                                 .arg(button == Qt::LeftButton    ? "Left"
                                      : button == Qt::RightButton ? "Right"
                                                                  : "Middle")
                                 .arg(NameOf(target))
                                 .arg(point.x())
                                 .arg(point.y());
        if (actionRoll < 12) {
            QTest::mouseClick(target, button, modifiers, point);
        } else if (actionRoll < 14) {
            QTest::mouseDClick(target, button, modifiers, point);
        } else if (actionRoll < 17) {
            QTest::mousePress(target, button, modifiers, point);
        } else {
            QTest::mouseRelease(target, button, modifiers, point);
        }
        return what;
    }

    // An entry of the size list, scrolled into view first, clicked through the viewport.
    QString SizeEntry() {
        QListWidget* list = List();
        QListWidgetItem* item = list->item(Below(list->count()));
        list->scrollToItem(item);
        const QRect at = list->visualItemRect(item).intersected(list->viewport()->rect());
        if (at.isEmpty()) return QStringLiteral("size %1 out of view").arg(item->text());
        return Mouse(list->viewport(), PointIn(at)) + QStringLiteral(" (size ") + item->text() +
               QLatin1Char(')');
    }

    // Any point of the client area, given to the widget that lies there: often a spot
    // between the controls, sometimes a caption, the rules or the count box.
    QString Spot() {
        QWidget* client = window_.centralWidget();
        const QPoint point = PointIn(client->rect());
        QWidget* target = client->childAt(point);
        if (target == nullptr) target = client;
        return Mouse(target, target->mapFrom(client, point));
    }

    // One of the result panel's buttons, while they show.
    QString ResultButton() {
        const QList<QPushButton*> buttons =
            Find<QWidget>(window_, QStringLiteral("ResultPanel"))->findChildren<QPushButton*>();
        QPushButton* button = buttons.at(Below(static_cast<int>(buttons.size())));
        if (!button->isVisible()) return QStringLiteral("no result to act on");
        return Mouse(button);
    }

    // Turns the judging of moves or the distance on or off.
    QString Toggle() {
        const char* name = Below(2) == 0 ? "Оценка на ходовете" : "Разстояние до подреждане";
        FindAction(window_, QString::fromUtf8(name))->trigger();
        return QStringLiteral("toggle ") + QString::fromUtf8(name);
    }

    QString KeyPress(bool toFocus) {
        const Key& key = Keys[Below(static_cast<int>(std::size(Keys)))];
        QWidget* target = toFocus ? QApplication::focusWidget() : nullptr;
        if (target == nullptr) target = &window_;
        QTest::keyClick(target, key.key, key.modifiers);
        return QStringLiteral("key %1 to %2").arg(QLatin1String(key.name), NameOf(target));
    }

    Quillot& window_;
    std::mt19937_64 engine_;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
  private slots:
    void randomEventsKeepTheWindowShowingTheModel();
};

void MonkeyTest::randomEventsKeepTheWindowShowingTheModel() {
    const std::uint64_t seed = TestSeed("monkey");

    Quillot window(RunsOfCandies(seed ^ 0x9e3779b97f4a7c15u));
    Show(window);
    if (QTest::currentTestFailed()) return;
    Closer closer;
    Monkey monkey(window, seed);

    int bursts = 0;
    int lockedAfter = 0;    // events after which play was locked
    int countingAfter = 0;  // events after which the counter was above 0
    int deepestHistory = 0;
    for (int sent = 0; sent < EventsPerRun; ++bursts) {
        QStringList events;
        for (int i = 0; i < EventsPerBurst && sent < EventsPerRun; ++i, ++sent) {
            events << monkey.Step();
            closer.CloseAll();
            QCoreApplication::processEvents();
            if (!window.Game().PlayEnabled()) ++lockedAfter;
            if (window.Game().MoveCount() > 0) ++countingAfter;
        }
        const QString replay =
            QStringLiteral("seed %1 (replay with QUILLOT_SEED=%1), burst %2, its events:\n  %3")
                .arg(seed)
                .arg(bursts + 1)
                .arg(events.join(QStringLiteral("\n  ")));
        QVERIFY2(window.isVisible(), qPrintable(QStringLiteral("the window closed; ") + replay));
        VerifyShowsModel(window);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(replay));
        const std::string broken = CheckStandingRules(window.Game());
        QVERIFY2(broken.empty(),
                 qPrintable(QString::fromStdString(broken) + QStringLiteral("; ") + replay));
        const QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == nullptr || focused->isEnabled(),
                 qPrintable(QStringLiteral("the focus is on a disabled widget; ") + replay));
        deepestHistory = std::max(deepestHistory, window.Game().HistoryDepth());
    }
    qInfo(
        "monkey: %d events in %d bursts of %d, seed %llu; play locked after %d events, "
        "counter above 0 after %d; deepest history %d; %d dialogs and %d popups closed",
        EventsPerRun, bursts, EventsPerBurst, static_cast<unsigned long long>(seed), lockedAfter,
        countingAfter, deepestHistory, closer.Dialogs(), closer.Popups());
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
