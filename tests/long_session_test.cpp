// SPDX-License-Identifier: GPL-3.0-or-later
// A long session at the game window: 40,000 real presses of the arrow and undo buttons, then
// 40,000 presses of the arrow buttons without undo. The counter stays within 0..32767 and
// equal to the moves in the history, the history keeps its depth, and memory stays flat:
// peak resident size is printed at each stage and only a gross growth fails. And a thousand
// rounds of the zoom keys, after which the resident size is as before.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "candy_game.h"
#include "candy_label.h"
#include "quillot.h"
#include "support/game_invariants.h"
#include "support/session_runner.h"
#include "support/window_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUILLOT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLOT_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using namespace quillot::testing_support;

constexpr int WarmUpPairs = 1000;       // press and undo, before the first figure is read
constexpr int UndonePairs = 20000;      // press and undo: 40,000 presses of the buttons
constexpr int StraightPresses = 40000;  // arrow presses without undo, past the counter's top
constexpr int ChecksEvery = 1000;
constexpr int EventsEvery = 50;  // presses between two turns of the event loop

// Press and undo keep the history 2 deep, so the process may not grow by more than this.
constexpr long UndoneGrowthLimitKiB = 16 * 1024;
// Without undo the history keeps one row per press; anything above this is not that.
constexpr long BytesPerPressLimit = 200;

// Rounds of the zoom keys: the first make every step the screen offers once, and the rest may
// add only a few pages. New pictures at every step, whose renderings Qt's pixmap cache kept,
// grew the process by megabytes in as many rounds.
const std::array<QString, 4> ZoomRound{QStringLiteral("Ctrl++"), QStringLiteral("Ctrl++"),
                                       QStringLiteral("Ctrl+-"), QStringLiteral("Ctrl+0")};
constexpr int ZoomWarmUpRounds = 10;
constexpr int ZoomRounds = 1000;
constexpr long ZoomGrowthLimitKiB = 1024;

#ifdef QUILLOT_ADDRESS_SANITIZER
// The sanitizer's redzones and quarantine make resident sizes meaningless; it checks for
// leaks itself.
constexpr bool MemoryBoundsApply = false;
#else
constexpr bool MemoryBoundsApply = true;
#endif

// A field of /proc/self/status in KiB, such as "VmHWM:" (the peak resident size so far) or
// "VmRSS:" (the resident size now); -1 where the system does not tell.
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == field) {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

// The resident sizes at one moment, in KiB.
struct Figure {
    Figure() {
        peak = StatusKiB("VmHWM:");
        if (peak < 0) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            peak = usage.ru_maxrss;
        }
        current = StatusKiB("VmRSS:");
    }
    long peak = -1;
    long current = -1;
};

// The 26-candy rows of the session. Every pair at an even position of the first is "01", so
// sending it to either end gives the row back; a pair at an odd position changes the row.
// The second has two boundaries: sending its first pair left or its last pair right keeps
// it unsolved, and sending its first pair right solves it.
const QString Alternating = QStringLiteral("01").repeated(13);
const QString OneMoveFromSorted =
    QStringLiteral("11") + QStringLiteral("0").repeated(12) + QStringLiteral("1").repeated(12);

// Clicks on the window's candies and play buttons, and the checks that follow them.
class Session {
  public:
    explicit Session(Quillot& window) : window_(window) { FindControls(); }

    void FindControls() {
        candies_.clear();
        for (int i = 0; i < window_.Game().Size(); ++i) {
            candies_.push_back(Find<QLabel>(window_, QStringLiteral("Label1_%1").arg(i)));
        }
        for (int i = 0; i < 3; ++i) {
            buttons_[static_cast<std::size_t>(i)] =
                Find<QPushButton>(window_, QStringLiteral("Command1_%1").arg(i));
        }
        count_ = Find<QLineEdit>(window_, QStringLiteral("Text2"));
    }

    void Pick(int first, int second) {
        QTest::mouseClick(candies_[static_cast<std::size_t>(first)], Qt::LeftButton);
        QTest::mouseClick(candies_[static_cast<std::size_t>(second)], Qt::LeftButton);
    }
    void Press(int button) {
        QTest::mouseClick(buttons_[static_cast<std::size_t>(button)], Qt::LeftButton);
        if (++presses_ % EventsEvery == 0) QCoreApplication::processEvents();
    }

    // An empty text while the counter is within bounds and equal to moves, the history is
    // depth deep and the count box is empty; else what is wrong.
    std::string CheckCounter(long moves, int depth) const {
        const quillot::CandyGame& game = window_.Game();
        if (game.MoveCount() < 0 || game.MoveCount() > quillot::MaxMoveCount)
            return "counter out of bounds: " + std::to_string(game.MoveCount());
        if (game.MoveCount() != std::min<long>(moves, quillot::MaxMoveCount))
            return "counter " + std::to_string(game.MoveCount()) + " after " +
                   std::to_string(moves) + " moves";
        if (game.HistoryDepth() != depth)
            return "history depth " + std::to_string(game.HistoryDepth()) + ", expected " +
                   std::to_string(depth);
        if (!game.CountText().empty() || !count_->text().isEmpty() || !game.PlayEnabled())
            return "an unsolved row shows a count or locks play";
        return {};
    }

    long Presses() const { return presses_; }

  private:
    Quillot& window_;
    std::vector<QLabel*> candies_;
    std::array<QPushButton*, 3> buttons_{};
    QLineEdit* count_ = nullptr;
    long presses_ = 0;
};

QString Where(const char* stage, long press, const std::string& broken) {
    return QStringLiteral("%1, press %2: %3")
        .arg(QLatin1String(stage))
        .arg(press)
        .arg(QString::fromStdString(broken));
}

}  // namespace

class LongSessionTest : public QObject {
    Q_OBJECT
  private slots:
    void countAndMemoryHoldOverALongSession();
    void zoomingKeepsMemoryFlat();
};

void LongSessionTest::countAndMemoryHoldOverALongSession() {
    Dealer dealer(QStringLiteral("1011001001") + Alternating + OneMoveFromSorted);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    const quillot::CandyGame& game = window.Game();
    Perform(window, QStringLiteral("size 26"));
    QCOMPARE(QString::fromStdString(game.Row()), Alternating);
    Session session(window);

    // Press and undo, with picks that change in position, order and direction.
    Figure start;
    for (int i = 0; i < WarmUpPairs + UndonePairs; ++i) {
        if (i == WarmUpPairs) start = Figure();
        const int a = i % 25;
        const bool reversed = i % 2 == 1;
        reversed ? session.Pick(a + 1, a) : session.Pick(a, a + 1);
        session.Press((i / 2) % 2);
        if (const std::string broken = session.CheckCounter(1, 2); !broken.empty())
            QFAIL(qPrintable(Where("press and undo", session.Presses(), broken)));
        if ((QString::fromStdString(game.Row()) == Alternating) != (a % 2 == 0))
            QFAIL(qPrintable(Where("press and undo", session.Presses(), "the pair moved wrongly")));
        session.Press(2);
        if (const std::string broken = session.CheckCounter(0, 1); !broken.empty())
            QFAIL(qPrintable(Where("press and undo", session.Presses(), broken)));
        if (QString::fromStdString(game.Row()) != Alternating)
            QFAIL(
                qPrintable(Where("press and undo", session.Presses(), "undo left " + game.Row())));
        if (i % ChecksEvery == 0) {
            VerifyShowsModel(window);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(Where("press and undo", session.Presses(), "shown")));
        }
    }
    const Figure undone;

    // Presses without undo on a row that they keep as it is, crossing the counter's top.
    Perform(window, QStringLiteral("size 26"));
    QCOMPARE(QString::fromStdString(game.Row()), OneMoveFromSorted);
    session.FindControls();
    const Figure dealt;
    for (int i = 0; i < StraightPresses; ++i) {
        const bool reversed = i % 4 >= 2;
        if (i % 2 == 0) {
            reversed ? session.Pick(1, 0) : session.Pick(0, 1);
            session.Press(0);
        } else {
            reversed ? session.Pick(25, 24) : session.Pick(24, 25);
            session.Press(1);
        }
        if (const std::string broken = session.CheckCounter(i + 1, i + 2); !broken.empty())
            QFAIL(qPrintable(Where("presses without undo", i + 1, broken)));
        if ((i + 1) % ChecksEvery == 0) {
            QCOMPARE(QString::fromStdString(game.Row()), OneMoveFromSorted);
            VerifyShowsModel(window);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(Where("presses without undo", i + 1, "shown")));
            const std::string broken = CheckStandingRules(game);
            QVERIFY2(broken.empty(), qPrintable(Where("presses without undo", i + 1, broken)));
        }
    }
    const Figure end;
    QCOMPARE(game.MoveCount(), quillot::MaxMoveCount);

    // The solving press shows the counter at its top and locks the buttons.
    session.Pick(0, 1);
    session.Press(1);
    QCOMPARE(QString::fromStdString(game.CountText()), QStringLiteral("32767"));
    QVERIFY(!game.PlayEnabled());
    // The count box keeps the counter; the result and the status bar give the moves made.
    const QString moves = QString::number(StraightPresses + 1);
    const QString result =
        Find<quillot::ResultPanel>(window, QStringLiteral("ResultPanel"))->Text();
    QVERIFY2(result.startsWith(QStringLiteral("Подредено с %1 хода.").arg(moves)),
             qPrintable(result));
    QCOMPARE(Find<QLabel>(window, QStringLiteral("MovesField"))->text(),
             QStringLiteral("Ходове: %1").arg(moves));
    QCOMPARE(game.HistoryDepth(), StraightPresses + 2);
    session.Press(2);  // locked: nothing is taken back
    QCOMPARE(game.HistoryDepth(), StraightPresses + 2);
    VerifyShowsModel(window);
    if (QTest::currentTestFailed()) return;
    QVERIFY(CheckStandingRules(game).empty());

    const long undoneGrowth = undone.peak - start.peak;
    const long straightGrowth = end.peak - dealt.peak;
    const long bytesPerPress = straightGrowth * 1024 / StraightPresses;
    qInfo("%ld button presses in all", session.Presses());
    qInfo(
        "peak resident size: %ld KiB after warm-up, %ld KiB after %d presses with undo (%+ld KiB)",
        start.peak, undone.peak, 2 * UndonePairs, undoneGrowth);
    qInfo(
        "peak resident size: %ld KiB after %d presses without undo (%+ld KiB, %ld bytes per "
        "press)",
        end.peak, StraightPresses, straightGrowth, bytesPerPress);
    qInfo("resident size now: %ld KiB after warm-up, %ld KiB after undo, %ld KiB at the end",
          start.current, undone.current, end.current);
    if (!MemoryBoundsApply) {
        qInfo("memory bounds not applied under the address sanitizer, which checks for leaks");
        return;
    }
    QVERIFY2(
        undoneGrowth < UndoneGrowthLimitKiB,
        qPrintable(QStringLiteral("press and undo grew the process by %1 KiB").arg(undoneGrowth)));
    QVERIFY2(bytesPerPress < BytesPerPressLimit,
             qPrintable(QStringLiteral("%1 bytes per press without undo").arg(bytesPerPress)));
}

// Zooming in and out keeps only what one round of the steps needs: every step made again
// finds its pictures as it left them.
void LongSessionTest::zoomingKeepsMemoryFlat() {
    Dealer dealer(Alternating);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    Perform(window, QStringLiteral("size 26"));
    // Each key's step drawn before the next key; the steps reached.
    const auto round = [&window] {
        std::vector<int> reached;
        for (const QString& key : ZoomRound) {
            TypeKey(key);
            QCoreApplication::processEvents();
            reached.push_back(window.Zoom());
        }
        return reached;
    };
    // On this screen the second Ctrl++ reaches the largest zoom that fits, between the steps.
    QCOMPARE(round(), (std::vector<int>{125, 147, 125, 100}));
    for (int i = 1; i < ZoomWarmUpRounds; ++i) round();
    const Figure start;
    for (int i = 0; i < ZoomRounds; ++i) round();
    const Figure end;
    const long growth = end.current - start.current;
    qInfo("resident size: %ld KiB after %d rounds of zoom, %ld KiB after %d more (%+ld KiB)",
          start.current, ZoomWarmUpRounds, end.current, ZoomRounds, growth);
    if (!MemoryBoundsApply) return;
    QVERIFY2(growth < ZoomGrowthLimitKiB,
             qPrintable(QStringLiteral("%1 rounds of zoom grew the process by %2 KiB")
                            .arg(ZoomRounds)
                            .arg(growth)));
}

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
