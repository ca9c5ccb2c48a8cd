// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes, drops and typing of any length into the row dialog of the real window: the text box
// stays short, a text too long for it is judged whole, and the game stays as it was until a
// good row is confirmed.
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include "candy_game.h"
#include "quillot.h"
#include "row_entry_dialog.h"
#include "support/session_runner.h"
#include "support/window_support.h"
#include "words.h"

namespace {

using namespace quillot::testing_support;

const QString Row = QStringLiteral("1011001001");
const QString Row26 = QStringLiteral("10101010101010101010101010");
const QString Sizes = QStringLiteral(", а трябва да са от 10 до 26.");

// The row's digits with spaces spaces between them.
QString Spaced(const QString& row, int spaces) {
    QString text;
    for (const QChar digit : row) {
        if (!text.isEmpty()) text += QString(spaces, QLatin1Char(' '));
        text += digit;
    }
    return text;
}

// The game window dealt Row, shown, with the row dialog opened after the steps: its text box
// and its message. Open() is false when a part is missing.
struct DialogOnRow {
    Dealer dealer{Row};
    Quillot window{dealer.Source()};
    QPointer<quillot::RowEntryDialog> dialog;
    QLineEdit* edit = nullptr;
    QLabel* message = nullptr;

    bool Open(const QStringList& steps = {}) {
        Show(window);
        PerformSteps(window, steps);
        if (QTest::currentTestFailed()) return false;
        dialog = OpenRowDialog(window);
        if (dialog == nullptr) return false;
        edit = dialog->findChild<QLineEdit*>(QStringLiteral("RowText"));
        message = dialog->findChild<QLabel*>(QStringLiteral("RowMessage"));
        return edit != nullptr && message != nullptr;
    }
};

// Clipboard data that counts how often it is read.
class CountedReads final : public QMimeData {
  public:
    mutable int reads = 0;

  protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        ++reads;
        return QMimeData::retrieveData(format, type);
    }
};

// Another program on the X display with a text (tests/gui/x_source.py): it owns the clipboard
// with it, or drops it onto a window, and serves it as the options say.
class XSource {
  public:
    XSource() { process_.setProcessChannelMode(QProcess::ForwardedErrorChannel); }
    ~XSource() {
        process_.kill();
        process_.waitForFinished();
    }
    XSource(const XSource&) = delete;
    XSource& operator=(const XSource&) = delete;

    // False off X11.
    bool Start(const QStringList& options, const QByteArray& text) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
        process_.start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(QUILLOT_X_SOURCE)} + options);
        if (!process_.waitForStarted()) {
            QTest::qFail("x_source.py does not start", __FILE__, __LINE__);
            return true;
        }
        process_.write(text);
        process_.closeWriteChannel();
        return true;
    }
    // Owns the clipboard with the text; false off X11.
    bool OwnClipboard(const QStringList& options, const QByteArray& text) {
        if (!Start(QStringList{QStringLiteral("--clipboard")} + options, text)) return false;
        if (!QTest::qWaitFor([this] { return Said("ready"); }, 10000)) {
            QTest::qFail("x_source.py does not own the clipboard", __FILE__, __LINE__);
        }
        return true;
    }
    // Drops the text onto the middle of the box; false off X11.
    bool DropOnto(const QLineEdit* edit, const QStringList& options, const QByteArray& text) {
        const QPoint at = edit->mapToGlobal(edit->rect().center());
        return Start(QStringList{QStringLiteral("--drop"), QString::number(edit->window()->winId()),
                                 QString::number(at.x()), QString::number(at.y())} +
                         options,
                     text);
    }
    // Whether it printed a line that starts so.
    bool Said(const QByteArray& start) {
        said_ += process_.readAllStandardOutput();
        return said_.startsWith(start) || said_.contains("\n" + start);
    }

  private:
    QProcess process_;
    QByteArray said_;
};

// Puts text into the box as a person would: "Ctrl+V", "Shift+Insert", "menu" (Paste in the
// box's context menu), "middle click" (the selection), "drop" (from this program) or "X drop"
// (from another program, through the X server); dropAccepted tells whether a "drop" was taken.
// False when the platform has no such way.
bool Put(QLineEdit* edit, const QString& text, const QString& way, bool* dropAccepted,
         XSource* source) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (way == QLatin1String("Ctrl+V")) {
        clipboard->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("Shift+Insert")) {
        if (!QKeySequence::keyBindings(QKeySequence::Paste)
                 .contains(QKeySequence(Qt::SHIFT | Qt::Key_Insert))) {
            return false;
        }
        clipboard->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("menu")) {
        clipboard->setText(text);
        const QPoint at = edit->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QCoreApplication::sendEvent(edit, &request);
        auto* menu = edit->findChild<QMenu*>();
        QAction* paste = nullptr;
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>{}) {
            if (action->text().startsWith(QLatin1String("&Paste"))) paste = action;
        }
        if (paste == nullptr || !paste->isEnabled() || !QTest::qWaitForWindowExposed(menu)) {
            QTest::qFail("no Paste in the text box's context menu", __FILE__, __LINE__);
            return true;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    } else if (way == QLatin1String("middle click")) {
        if (!clipboard->supportsSelection()) return false;
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton);
    } else if (way == QLatin1String("drop")) {
        QMimeData dragged;
        dragged.setText(text);
        const QPoint at = edit->rect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        *dropAccepted = drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    } else if (way == QLatin1String("X drop")) {
        return source->DropOnto(edit, {}, text.toUtf8());
    } else {
        return false;
    }
    return true;
}

}  // namespace

class RowDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void longTextsAreJudgedWhole_data();
    void longTextsAreJudgedWhole();
    void textsThatFitGoInAsTheyAre_data();
    void textsThatFitGoInAsTheyAre();
    void keysRightAfterAPasteActAfterIt_data();
    void keysRightAfterAPasteActAfterIt();
    void escapeRightAfterAPasteClosesTheDialog();
    void theMenuOpensWithoutReadingTheClipboard();
    void aTextThatStopsComingIsSaidToHaveFailed_data();
    void aTextThatStopsComingIsSaidToHaveFailed();
    void cancellingEndsTheReading_data();
    void cancellingEndsTheReading();
};

void RowDialogTest::longTextsAreJudgedWhole_data() {
    QTest::addColumn<QString>("typed");  // into the box before
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("field");    // the box's text after
    QTest::addColumn<QString>("message");  // shown at once, empty for a good row
    QTest::addColumn<QString>("row");      // started by Enter, empty when refused

    const QString digits300(300, QLatin1Char('1'));
    QTest::newRow("50 MB of digits") << "" << QString(50'000'000, QLatin1Char('1')) << "Ctrl+V"
                                     << ""
                                     << "Редът има 50000000 цифри" + Sizes << "";
    QTest::newRow("100000 digits") << "" << QString(100000, QLatin1Char('1')) << "Ctrl+V"
                                   << ""
                                   << "Редът има 100000 цифри" + Sizes << "";
    QTest::newRow("100000 characters ending in a letter")
        << "" << QString(99999, QLatin1Char('0')) + "x"
        << "Ctrl+V"
        << ""
        << "Знакът „x“ на позиция 100000 не е 0 или 1."
        << "";
    QTest::newRow("a character beyond the first plane after 300 digits")
        << "" << digits300 + "𝟙"
        << "Ctrl+V"
        << ""
        << "Знакът „𝟙“ на позиция 301 не е 0 или 1."
        << "";
    QTest::newRow("a no-break space after 300 spaces is named by its code")
        << "" << QString(300, QLatin1Char(' ')) + "\u00A0"
        << "Ctrl+V"
        << ""
        << "Знакът U+00A0 на позиция 301 не е 0 или 1."
        << "";
    QTest::newRow("a refused paste leaves what was typed") << "10110" << digits300 << "Ctrl+V"
                                                           << "10110"
                                                           << "Редът има 300 цифри" + Sizes << "";
    QTest::newRow("26 digits with 10000 spaces between go in bare")
        << "" << Spaced(Row26, 10000) << "Ctrl+V" << Row26 << "" << Row26;
    QTest::newRow("a long good row replaces what was typed")
        << "1 0" << Spaced(Row, 100) << "Ctrl+V" << Row << "" << Row;
    QTest::newRow("Shift+Insert, too many digits") << "" << digits300 << "Shift+Insert"
                                                   << ""
                                                   << "Редът има 300 цифри" + Sizes << "";
    QTest::newRow("the menu's Paste, too many digits") << "" << digits300 << "menu"
                                                       << ""
                                                       << "Редът има 300 цифри" + Sizes << "";
    QTest::newRow("the menu's Paste, a spaced good row")
        << "" << Spaced(Row26, 1000) << "menu" << Row26 << "" << Row26;
    QTest::newRow("a middle click, too many digits") << "" << digits300 << "middle click"
                                                     << ""
                                                     << "Редът има 300 цифри" + Sizes << "";
    QTest::newRow("a middle click, a spaced good row")
        << "" << Spaced(Row, 1000) << "middle click" << Row << "" << Row;
    QTest::newRow("a refused drop is not taken") << "" << digits300 << "drop"
                                                 << ""
                                                 << "Редът има 300 цифри" + Sizes << "";
    QTest::newRow("a drop of a spaced good row")
        << "" << Spaced(Row26, 1000) << "drop" << Row26 << "" << Row26;
    // Another program's drop is read as it arrives, as a paste is.
    QTest::newRow("an X drop of 5 MB of digits") << "" << QString(5'000'000, QLatin1Char('1'))
                                                 << "X drop"
                                                 << ""
                                                 << "Редът има 5000000 цифри" + Sizes << "";
    QTest::newRow("an X drop ending in a letter after 300000 digits")
        << "10110" << QString(300000, QLatin1Char('0')) + "ж"
        << "X drop"
        << "10110"
        << "Знакът „ж“ на позиция 300001 не е 0 или 1."
        << "";
    QTest::newRow("an X drop of a spaced good row, in pieces")
        << "1 0" << Spaced(Row26, 10000) << "X drop" << Row26 << "" << Row26;
    QTest::newRow("an X drop that fits joins what was typed")
        << "1 0" << " 11001001"
        << "X drop"
        << "1 0 11001001"
        << "" << Row;
}

void RowDialogTest::longTextsAreJudgedWhole() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, way);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(QString, row);

    DialogOnRow at;
    QVERIFY(at.Open({"candy 2"}));
    Quillot& window = at.window;
    QPointer<quillot::RowEntryDialog>& dialog = at.dialog;
    QLineEdit* edit = at.edit;
    const QLabel* shown = at.message;
    const quillot::CandyGame& game = window.Game();
    const std::string rowBefore = game.Row();
    const int depthBefore = game.HistoryDepth();
    QTest::keyClicks(edit, typed);
    bool dropAccepted = false;
    XSource source;
    if (!Put(edit, text, way, &dropAccepted, &source)) {
        QSKIP("this platform has no such way to paste");
    }
    if (QTest::currentTestFailed()) return;
    text.clear();

    // On X11 the paste arrives while the dialog handles events.
    QTRY_COMPARE(edit->text(), field);
    QTRY_COMPARE(shown->isVisible(), !message.isEmpty());
    if (!message.isEmpty()) QCOMPARE(shown->text(), message);
    if (way == QLatin1String("drop")) QCOMPARE(dropAccepted, message.isEmpty());
    QCOMPARE(game.Row(), rowBefore);
    QCOMPARE(game.HistoryDepth(), depthBefore);
    QCOMPARE(game.FirstPick(), 2);

    QTest::keyClick(edit, Qt::Key_Return);
    if (!row.isEmpty()) {
        QVERIFY(dialog == nullptr || !dialog->isVisible());
        QCOMPARE(QString::fromStdString(game.Row()), row);
        QCOMPARE(game.HistoryDepth(), 1);
        return;
    }
    // Enter repeats the paste's reason rather than judging the box; an edit drops it.
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), message);
    QTest::keyClick(edit, Qt::Key_1);
    QVERIFY(!shown->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(dialog == nullptr || !dialog->isVisible());
    QCOMPARE(game.Row(), rowBefore);
    QCOMPARE(game.HistoryDepth(), depthBefore);
    QCOMPARE(game.FirstPick(), 2);
    QCOMPARE(at.dealer.Draws(), 10);
}

void RowDialogTest::textsThatFitGoInAsTheyAre_data() {
    QTest::addColumn<QString>("typed");     // into the box first
    QTest::addColumn<bool>("selectTyped");  // and then selected
    QTest::addColumn<QString>("pasted");    // with Ctrl+V, unless empty
    QTest::addColumn<QString>("field");     // the box's text after
    QTest::addColumn<QString>("row");       // started by Enter, else:
    QTest::addColumn<QString>("message");   // shown on Enter
    QTest::addColumn<QString>("selected");  // in the box on Enter

    const QString spaces190(190, QLatin1Char(' '));
    const QString cyrillic(200, QChar(0x043E));  // о
    QTest::newRow("a paste of exactly 200 characters")
        << "" << false << spaces190 + Row << spaces190 + Row << Row << ""
        << "";
    QTest::newRow("one character more goes in bare")
        << "" << false << " " + spaces190 + Row << Row << Row << ""
        << "";
    QTest::newRow("200 Cyrillic letters fit, though their UTF-8 takes 400 bytes")
        << "" << false << cyrillic << cyrillic << ""
        << "Знакът „о“ на позиция 1 не е 0 или 1."
        << "о";
    QTest::newRow("typing stops at 200 characters")
        << QString(250, QLatin1Char('1')) << false << "" << QString(200, QLatin1Char('1')) << ""
        << "Редът има 200 цифри" + Sizes << "";
    QTest::newRow("a paste fits in place of the selected text")
        << QString(195, QLatin1Char(' ')) << true << Row << Row << Row << ""
        << "";
    QTest::newRow("a paste joins what was typed when both fit") << "1 0" << false << " 11001001"
                                                                << "1 0 11001001" << Row << ""
                                                                << "";
}

void RowDialogTest::textsThatFitGoInAsTheyAre() {
    QFETCH(QString, typed);
    QFETCH(bool, selectTyped);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(QString, row);
    QFETCH(QString, message);
    QFETCH(QString, selected);

    DialogOnRow at;
    QVERIFY(at.Open());
    Quillot& window = at.window;
    QPointer<quillot::RowEntryDialog>& dialog = at.dialog;
    QLineEdit* edit = at.edit;
    const QLabel* shown = at.message;
    QTest::keyClicks(edit, typed);
    if (selectTyped) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QTRY_COMPARE(edit->text(), field);
    QVERIFY(!shown->isVisible());

    QTest::keyClick(edit, Qt::Key_Return);
    if (!row.isEmpty()) {
        QVERIFY(dialog == nullptr || !dialog->isVisible());
        QCOMPARE(QString::fromStdString(window.Game().Row()), row);
        return;
    }
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(shown->text(), message);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(QString::fromStdString(window.Game().Row()), Row);
}

void RowDialogTest::keysRightAfterAPasteActAfterIt_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");  // at once after Ctrl+V, then Enter
    QTest::addColumn<QString>("row");    // started
    QTest::newRow("digits typed after a short paste") << "1011"
                                                      << "001001" << Row;
    QTest::newRow("Enter after a long spaced row") << Spaced(Row26, 1000) << "" << Row26;
}

// Keys pressed while a paste is still on its way wait for it.
void RowDialogTest::keysRightAfterAPasteActAfterIt() {
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, row);

    DialogOnRow at;
    QVERIFY(at.Open());
    Quillot& window = at.window;
    QPointer<quillot::RowEntryDialog>& dialog = at.dialog;
    QLineEdit* edit = at.edit;
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(dialog == nullptr || !dialog->isVisible());
    QCOMPARE(QString::fromStdString(window.Game().Row()), row);
}

// Escape closes the dialog even while a huge paste is still on its way.
void RowDialogTest::escapeRightAfterAPasteClosesTheDialog() {
    DialogOnRow at;
    QVERIFY(at.Open({"candy 2"}));
    Quillot& window = at.window;
    QPointer<quillot::RowEntryDialog>& dialog = at.dialog;
    QLineEdit* edit = at.edit;
    QGuiApplication::clipboard()->setText(QString(20'000'000, QLatin1Char('1')));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(dialog == nullptr || !dialog->isVisible());
    QTest::qWait(200);  // whatever of the paste still arrives changes nothing
    QCOMPARE(QString::fromStdString(window.Game().Row()), Row);
    QCOMPARE(window.Game().FirstPick(), 2);
    QCOMPARE(window.Game().HistoryDepth(), 1);
}

// Opening the text box's menu offers Paste without reading the text, however long it is.
void RowDialogTest::theMenuOpensWithoutReadingTheClipboard() {
    DialogOnRow open;
    QVERIFY(open.Open());
    QLineEdit* edit = open.edit;
    auto* clipboard = new CountedReads;
    clipboard->setText(Row);
    QGuiApplication::clipboard()->setMimeData(clipboard);
    const QPoint at = edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &request);
    auto* menu = edit->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLatin1String("&Paste"))) paste = action;
    }
    QVERIFY(paste != nullptr && paste->isEnabled());
    QCOMPARE(clipboard->reads, 0);
    menu->close();
}

void RowDialogTest::aTextThatStopsComingIsSaidToHaveFailed_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("options");  // of x_source.py
    // 16 pieces of 64 KiB.
    QTest::newRow("a clipboard owner that ends midway") << "Ctrl+V" << QStringList{"--die-after", "3"};
    QTest::newRow("a clipboard owner that stops answering")
        << "Ctrl+V" << QStringList{"--stop-after", "3"};
    QTest::newRow("a drag source that ends midway") << "X drop" << QStringList{"--die-after", "3"};
}

// A paste or drop whose owner ends or stops answering before the text's end leaves the box as
// it was and says so; Enter pressed meanwhile does not start the row in the box.
void RowDialogTest::aTextThatStopsComingIsSaidToHaveFailed() {
    QFETCH(QString, way);
    QFETCH(QStringList, options);

    DialogOnRow at;
    QVERIFY(at.Open({"candy 2"}));
    QLineEdit* edit = at.edit;
    const QByteArray text = "1";
    options << "--times" << "1000000";
    QTest::keyClicks(edit, Row26);
    XSource source;
    if (way == QLatin1String("X drop")) {
        if (!source.DropOnto(edit, options, text)) QSKIP("only X11 has other programs' texts");
    } else {
        if (!source.OwnClipboard(options, text)) QSKIP("only X11 has other programs' texts");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QTRY_VERIFY_WITH_TIMEOUT(at.message->isVisible(), 10000);
    QCOMPARE(at.message->text(), quillot::Words(quillot::words::RowTextLost));
    // The dialog grew to both lines of the message: none is cut at its top or foot.
    QTRY_VERIFY(at.message->height() >= at.message->heightForWidth(at.message->width()));
    QVERIFY(at.dialog->rect().contains(at.message->geometry()));
    QCOMPARE(edit->text(), Row26);
    QVERIFY(at.dialog != nullptr && at.dialog->isVisible());
    QCOMPARE(QString::fromStdString(at.window.Game().Row()), Row);
    QCOMPARE(at.window.Game().FirstPick(), 2);

    // The box is judged as usual.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(at.dialog == nullptr || !at.dialog->isVisible());
    QCOMPARE(QString::fromStdString(at.window.Game().Row()), Row26);
}

void RowDialogTest::cancellingEndsTheReading_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("escape");  // else the dialog is closed
    QTest::newRow("Ctrl+V, Escape") << "Ctrl+V" << true;
    QTest::newRow("Ctrl+V, the dialog closed") << "Ctrl+V" << false;
    QTest::newRow("an X drop, Escape") << "X drop" << true;
}

// A cancelled paste or drop of a text that never ends stops being read: the owner is left
// waiting within seconds, rather than keeping the game busy as long as it runs.
void RowDialogTest::cancellingEndsTheReading() {
    QFETCH(QString, way);
    QFETCH(bool, escape);

    DialogOnRow at;
    QVERIFY(at.Open({"candy 2"}));
    QLineEdit* edit = at.edit;
    XSource source;
    const QStringList endless{"--endless"};
    if (way == QLatin1String("X drop")) {
        if (!source.DropOnto(edit, endless, "1")) QSKIP("only X11 has other programs' texts");
    } else {
        if (!source.OwnClipboard(endless, "1")) QSKIP("only X11 has other programs' texts");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QTRY_VERIFY_WITH_TIMEOUT(source.Said("piece 20"), 10000);
    if (escape) {
        QTest::keyClick(edit, Qt::Key_Escape);
    } else {
        at.dialog->close();
    }
    QVERIFY(at.dialog == nullptr || !at.dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(source.Said("stalled"), 8000);
    QCOMPARE(QString::fromStdString(at.window.Game().Row()), Row);
    QCOMPARE(at.window.Game().FirstPick(), 2);
}

QTEST_MAIN(RowDialogTest)
#include "row_dialog_test.moc"
