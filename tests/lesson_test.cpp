// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson on the window: the row dialog takes a code, a game copied opens in the review of
// another window, bad lines change nothing, a worksheet printed to PDF holds its rows, codes and
// answers, and the presentation view fills the projector's screen.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <iostream>

#include "candy_label.h"
#include "code_window.h"
#include "game_line_dialog.h"
#include "game_notation.h"
#include "presentation_window.h"
#include "review_window.h"
#include "row_code.h"
#include "sheet_printer.h"
#include "support/dealer.h"
#include "support/window_support.h"
#include "words.h"
#include "worksheet_dialog.h"

using namespace quillot::testing_support;
using quillot::Command;
using quillot::Words;
namespace words = quillot::words;

namespace {

// The fixed row that most tests start from. Several expected figures below hold for this row
// alone, such as its ten candies and its solution in three steps, so a new value means checking
// them again.
constexpr const char* Row = "1011001001";

// Plays a game with every kind of action on the window, through its menus' commands.
void PlayAGame(Quillot& window) {
    // A failed check returns from this helper only, not from the test that called it; the moves
    // below then do not run.
    QVERIFY(window.LoadRow(Row));
    window.Label1_Click(1);
    window.Label1_Click(2);
    window.Run(Command::Left);
    window.Label1_Click(5);
    window.Label1_Click(6);
    window.Run(Command::Left);  // a mistake
    window.Run(Command::Undo);
    window.Run(Command::Redo);
    window.Run(Command::Restart);
    window.Run(Command::Hint);
    window.Run(Command::Right);
    window.Run(Command::StepForward);
    window.Run(Command::StepForward);
}

// Finds the review by its object name among the window's children, so it is not confused with
// another review window. The result is null while no handed-in game is open, and the window keeps
// ownership.
quillot::ReviewWindow* HandedIn(const Quillot& window) {
    return window.findChild<quillot::ReviewWindow*>(QStringLiteral("HandedInReview"));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once per table
// row.
class LessonTest : public QObject {
    Q_OBJECT

  private slots:
    void rowDialogTakesACode_data();
    void rowDialogTakesACode();
    void codeIsShownLarge();
    void copiedGameOpensInAnotherWindowsReview();
    void badLinesChangeNothing_data();
    void badLinesChangeNothing();
    void printedWorksheetHoldsRowsCodesAndAnswers();
    void presentationFillsTheScreen();
    void linesFromElsewhere();
};

// Each case fills either the row or the message and leaves the other empty; the test takes an
// empty row to mean that the entry must be refused. Row is a plain C string, which Qt Test stores
// as a QString to fit the column.
void LessonTest::rowDialogTakesACode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");      // the row begun, or empty
    QTest::addColumn<QString>("message");  // the dialog's message, or empty
    const QString code = QString::fromStdString(quillot::RowCode(Row));
    QString swapped = code;
    // The swap gives a different text only while the first two characters of this code differ,
    // which a new Row has to keep true.
    std::swap(swapped[0], swapped[1]);
    QTest::newRow("a code") << code << Row << QString();
    QTest::newRow("a code without dashes")
        << QString(code).remove(QLatin1Char('-')) << Row << QString();
    QTest::newRow("the row's digits") << Row << Row << QString();
    // The expected message comes from reading the same shortened text, so the case ties the dialog
    // to the reader and does not fix any wording here.
    QTest::newRow("a digit short") << code.left(code.size() - 1) << QString()
                                   << Words(words::RowCodeMessage(
                                          quillot::ReadRowCode(code.left(code.size() - 1).toStdString())));
    // Here the expected error is written out and not read from the text, so the swap has to be
    // reported with the message for a Check error.
    QTest::newRow("two neighbours swapped")
        << swapped << QString()
        << Words(words::RowCodeMessage(quillot::RowCodeEntry{.error = quillot::RowCodeError::Check, .row = {}, .digits = 10, .character = {}}));
}

void LessonTest::rowDialogTakesACode() {
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QFETCH(QString, message);
    // The window starts on a row that no case enters, so a row taken over and a row left alone
    // cannot be mistaken for each other.
    Quillot window(Dealer(std::string("0000000000")).Source());
    Show(window);
    // Accepting may delete the dialog. The QPointer then turns null, where a plain pointer would
    // dangle in the check after accept().
    QPointer<quillot::RowEntryDialog> dialog = OpenRowDialog(window);
    QVERIFY(dialog);
    auto* box = dialog->findChild<QLineEdit*>();
    box->setText(typed);
    dialog->accept();
    if (!row.isEmpty()) {
        QCOMPARE(QString::fromStdString(window.Game().Row()), row);
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        return;
    }
    // A refused entry leaves the dialog open for correction and the dealt row in play.
    QVERIFY(dialog->isVisible());
    QCOMPARE(QString::fromStdString(window.Game().Row()), QStringLiteral("0000000000"));
    QVERIFY(dialog->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) != nullptr);
    bool shown = false;
    // The message label is found by its exact text and must be visible, so a hidden label that
    // already holds the text does not count.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        shown |= label->isVisible() && label->text() == message;
    }
    QVERIFY2(shown, qPrintable(message));
    dialog->reject();
}

void LessonTest::codeIsShownLarge() {
    Quillot window(Dealer(std::string(Row)).Source());
    Show(window);
    TypeKey(QStringLiteral("K"));
    auto* shown = window.findChild<quillot::CodeWindow*>();
    QVERIFY(shown && shown->isVisible());
    auto* code = shown->findChild<QLabel*>(QStringLiteral("CodeText"));
    QCOMPARE(code->text(), QString::fromStdString(quillot::RowCode(Row)));
    // With a window font of 14 pixels the code needs at least 42. Both fonts have to be sized in
    // pixels, as pixelSize() gives -1 for a font sized in points.
    QVERIFY(code->font().pixelSize() >= 3 * window.font().pixelSize());
    // The won game's panel and its review name it too.
    window.Run(Command::StepForward);
    window.Run(Command::StepForward);
    window.Run(Command::StepForward);
    // Three forward steps sort this row. A row with a longer solution would still be unsolved
    // here, and the result panel checked next depends on the win.
    QVERIFY(window.Session().Won());
    auto* panelCode = window.findChild<QLabel*>(QStringLiteral("ResultCode"));
    QVERIFY(panelCode->isVisible());
    QCOMPARE(panelCode->text(), Words(words::CodeLine(quillot::RowCode(Row))));
    window.Run(Command::Review);
    auto* reviewCode = window.findChild<QLabel*>(QStringLiteral("ReviewCode"));
    QCOMPARE(reviewCode->text(), Words(words::CodeLine(quillot::RowCode(Row))));
}

// Sends a game from one window to another as text: the pupil's window copies it, the teacher's
// dialog reads it, and the review built from the text must equal the one built from the pupil's
// live session. The two windows deal different rows, so a review of the teacher's own game would
// not pass.
void LessonTest::copiedGameOpensInAnotherWindowsReview() {
    Quillot pupil(Dealer(std::string("0000000000")).Source());
    PlayAGame(pupil);
    pupil.Run(Command::CopyGame);
    const QString line = QGuiApplication::clipboard()->text();
    QCOMPARE(line, QString::fromStdString(quillot::GameLine(pupil.Session())));
    QVERIFY(line.startsWith(QStringLiteral("quillot ")));

    Quillot teacher(Dealer(std::string("0101010101")).Source());
    Show(teacher);
    const std::string before = teacher.Game().Row();
    teacher.Run(Command::OpenGame);
    auto* dialog = teacher.findChild<quillot::GameLineDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    dialog->findChild<QLineEdit*>(QStringLiteral("GameLineBox"))->setText(line);
    dialog->accept();
    quillot::ReviewWindow* review = HandedIn(teacher);
    QVERIFY(review && review->isVisible());
    QVERIFY(review->windowTitle().contains(QString::fromStdString(quillot::RowCode(Row))));
    // Comparing distances, line and actions shows that the undo, redo, restart and hint played
    // above survive being written as text and read back.
    const quillot::GameReview played = quillot::ReviewOf(pupil.Session());
    QCOMPARE(review->Review().distances, played.distances);
    QCOMPARE(review->Review().line, played.line);
    QCOMPARE(review->Review().actions, played.actions);
    // The teacher's own game goes on as it was.
    QCOMPARE(teacher.Game().Row(), before);
}

// Each line is broken in a different way. The cut one announces 3 before the colon but lists two
// moves, and the undo comes first, when there is no move to take back.
void LessonTest::badLinesChangeNothing_data() {
    QTest::addColumn<QString>("line");
    const QString code = QString::fromStdString(quillot::RowCode(Row));
    QTest::newRow("foreign") << QStringLiteral("Здравейте!");
    QTest::newRow("cut short") << QStringLiteral("quillot %1 3: 2l 6l").arg(code);
    QTest::newRow("a wrong code") << QStringLiteral("quillot 123-456-7890 0:");
    QTest::newRow("an undo too many") << QStringLiteral("quillot %1 1: u").arg(code);
    // The padding alone is as long as the limit, so the whole line exceeds it whatever the length
    // of the code.
    QTest::newRow("too long") << QStringLiteral("quillot %1 1: 2l").arg(code) +
                                     QString(static_cast<qsizetype>(quillot::MaxGameLineLength), QLatin1Char(' '));
}

void LessonTest::badLinesChangeNothing() {
    QFETCH(QString, line);
    Quillot window(Dealer(std::string(Row)).Source());
    Show(window);
    // One step is played first so that the log has something to lose; the copy taken next is
    // compared after the refusal.
    window.Run(Command::StepForward);
    const auto log = window.Session().Log();
    window.Run(Command::OpenGame);
    auto* dialog = window.findChild<quillot::GameLineDialog*>();
    QVERIFY(dialog);
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("GameLineBox"));
    box->setText(line);
    dialog->accept();
    QVERIFY(dialog->isVisible());
    auto* message = dialog->findChild<QLabel*>(QStringLiteral("GameLineMessage"));
    QVERIFY(message->isVisible());
    QVERIFY(!message->text().isEmpty());
    // The expected message is worked out from what the box holds, not from the test's line,
    // because a line edit can shorten a text that exceeds its maximum length.
    QCOMPARE(message->text(),
             Words(words::GameLineMessage(quillot::ReadGameLine(box->text().toStdString()))));
    QVERIFY(HandedIn(window) == nullptr);
    QCOMPARE(window.Session().Log(), log);
    dialog->reject();
}

// Makes a sheet through the dialog, prints it to a PDF and reads the text back with pdftotext,
// which must be installed and on the path. The sheet's own data gives the expected values, so the
// rows may differ from run to run.
void LessonTest::printedWorksheetHoldsRowsCodesAndAnswers() {
    Quillot window;
    window.Run(Command::Worksheet);
    auto* dialog = window.findChild<quillot::WorksheetDialog*>();
    QVERIFY(dialog);
    dialog->findChild<QSpinBox*>(QStringLiteral("WorksheetSize"))->setValue(16);
    dialog->findChild<QSpinBox*>(QStringLiteral("WorksheetCount"))->setValue(8);
    const std::optional<quillot::Worksheet> sheet = dialog->Make();
    QVERIFY(sheet);
    QCOMPARE(sheet->rows.size(), 8u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("worksheet.pdf"));
    {
        // The printer lives only in this block, so it is destroyed and done with the file before
        // pdftotext opens it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        quillot::PaintWorksheet(printer, *sheet);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so their number is the number of pages printed.
    QCOMPARE(read.count(QLatin1Char('\f')), static_cast<qsizetype>(sheet->pages.size()));
    for (std::size_t i = 0; i < sheet->rows.size(); ++i) {
        const quillot::WorksheetRow& row = sheet->rows[i];
        const QString code = QString::fromStdString(row.code);
        // The code twice: over the row and in its answer.
        QCOMPARE(read.count(code), 2);
        // Only the first two words of the heading are looked for, with runs of blanks reduced to
        // one: section(' ', 0, 1) turns "a b c" into "a b".
        QVERIFY2(read.contains(Words(words::WorksheetRowHeading(static_cast<int>(i) + 1, row.code))
                                   .simplified()
                                   .section(QLatin1Char(' '), 0, 1)),
                 qPrintable(code));
        QVERIFY2(read.contains(Words(words::Moves(row.distance))), qPrintable(code));
        // The row's digits as its candies show them, one cell each.
        QString spaced;
        for (const char digit : row.row) spaced += QLatin1Char(digit);
        // The cells come out of the PDF with gaps between them, so all blanks are removed before
        // the search: "1 0 1 1" is found as "1011".
        QVERIFY2(read.simplified().remove(QLatin1Char(' ')).contains(spaced), qPrintable(spaced));
    }
    QVERIFY(read.contains(Words(words::WorksheetAnswers)));
    // The temporary directory is deleted when the test ends, so this copy is how the PDF can be
    // kept. QFile::copy does not overwrite, so an existing file at that path stays as it is.
    if (const char* keep = std::getenv("QUILLOT_KEEP_WORKSHEET")) QFile::copy(pdf, keep);
}

void LessonTest::presentationFillsTheScreen() {
    Quillot window(Dealer(std::string(Row)).Source());
    Show(window);
    TypeKey(QStringLiteral("F5"));
    QVERIFY(window.Screen().Presenting());
    auto* view = window.findChild<quillot::PresentationWindow*>();
    QVERIFY(view);
    // Going full screen takes turns of the event loop, so the state and later the geometry are
    // waited for and not read at once.
    QVERIFY(QTest::qWaitFor([&] { return view->isFullScreen() && view->isVisible(); }));
    QVERIFY(WaitUntilActive(view));
    const QRect screen = view->screen()->geometry();
    // The test needs a screen of exactly this size, set up by whatever runs it.
    QCOMPARE(screen.size(), QSize(1024, 768));
    QVERIFY(QTest::qWaitFor([&] { return view->geometry() == screen; }));
    // The row takes the screen's width, less its margins; the code is on top in large type.
    const auto* first = view->findChild<QLabel*>(QStringLiteral("PresentationCandy_0"));
    const auto* last = view->findChild<QLabel*>(QStringLiteral("PresentationCandy_9"));
    QVERIFY(first->isVisible() && last->isVisible());
    QVERIFY(!view->findChild<QLabel*>(QStringLiteral("PresentationCandy_10"))->isVisible());
    // On a screen 1024 wide the bound is 1024 * 9 / 10 = 921 in whole numbers, measured from the
    // left edge of the first candy to the right edge of the tenth.
    QVERIFY2(last->geometry().right() - first->geometry().left() >= screen.width() * 9 / 10,
             qPrintable(QString::number(last->geometry().right() - first->geometry().left())));
    const auto* code = view->findChild<QLabel*>(QStringLiteral("PresentationCode"));
    QCOMPARE(code->text(), Words(words::CodeLine(quillot::RowCode(Row))));
    QVERIFY(code->font().pixelSize() >= 40);
    // Right steps the solution forward, and the step's pair is marked; Left back; Escape leaves.
    TypeKey(QStringLiteral("Right"));
    QCOMPARE(window.Session().StepsShown(), 1);
    QVERIFY(window.Screen().Candy(0).lastMoved);
    TypeKey(QStringLiteral("Space"));
    QCOMPARE(window.Session().StepsShown(), 2);
    TypeKey(QStringLiteral("Left"));
    // The history counts the starting row as well as the moves: two steps forward and one back
    // leave one move, hence a depth of 2.
    QCOMPARE(window.Game().HistoryDepth(), 2);
    // The menus' shortcuts too: a hint picks a pair, the pick shows on the view's candies.
    TypeKey(QStringLiteral("H"));
    QCOMPARE(window.Session().HintsUsed(), 1);
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("PresentationText"))->text(),
             Words(window.Screen().Panel().text));
    TypeKey(QStringLiteral("Escape"));
    QVERIFY(!window.Screen().Presenting());
    // Leaving must remove the view from the window's children, not just hide it. The wait gives
    // the event loop time for a deferred deletion.
    QVERIFY(QTest::qWaitFor([&] { return window.findChild<quillot::PresentationWindow*>() == nullptr; }));
}

// With QUILLOT_OPEN_LINE, opens that line (written elsewhere, by the page) and prints the
// review's summary; with QUILLOT_WRITE_LINE, prints the line of a game played here.
void LessonTest::linesFromElsewhere() {
    if (const char* line = std::getenv("QUILLOT_OPEN_LINE")) {
        Quillot window;
        Show(window);
        // The line goes straight to the window without the dialog, and on a refusal the screen's
        // own line is printed as the reason.
        QVERIFY2(window.OpenGame(line), qPrintable(Words(window.Screen().Line())));
        quillot::ReviewWindow* review = HandedIn(window);
        QVERIFY(review && review->isVisible());
        std::cout << "SUMMARY " << words::ReviewSummary(review->Review()) << "\n";
        if (const char* shot = std::getenv("QUILLOT_SHOT")) review->grab().save(shot);
    }
    if (std::getenv("QUILLOT_WRITE_LINE") != nullptr) {
        Quillot window(Dealer(std::string("0000000000")).Source());
        PlayAGame(window);
        std::cout << "LINE " << window.Screen().GameText() << "\n";
        std::cout << "SUMMARY " << words::ReviewSummary(quillot::ReviewOf(window.Session()))
                  << "\n";
    }
}

// Supplies a main() that creates the QApplication the windows need. The moc output is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(LessonTest)
#include "lesson_test.moc"
