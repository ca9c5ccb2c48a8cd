// SPDX-License-Identifier: GPL-3.0-or-later
// How long the review window takes to open up to its first paint, to draw its chart and to
// follow one more press, for games of 1,000 presses (one of them with undos) and 32,767
// presses, on the offscreen platform.
// Run: QT_QPA_PLATFORM=offscreen build/bench/review_bench   (and again with QT_SCALE_FACTOR=2)
#include <QElapsedTimer>
#include <QTest>

#include "qt_bench_support.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "distance_chart.h"
#include "game_session.h"
#include "review_window.h"

using namespace quillot;

namespace {

// A row of 26 candies played for `presses` presses of random pairs, never into a sorted row;
// every `undoEvery`th press is taken back at once (none when 0).
std::unique_ptr<GameSession> Played(int presses, int undoEvery = 0) {
    auto session = std::make_unique<GameSession>([] { return 0.0f; });
    session->PrepareStartUp();
    session->Deal(MinRowSize);
    session->FinishStartUp();
    session->Load("10101010101010101010101010");
    std::minstd_rand random(11);
    for (int made = 0; made < presses;) {
        const std::string& row = session->Game().Row();
        const Move move{static_cast<int>(random() % (row.size() - 1)),
                        random() % 2 == 0 ? Direction::Left : Direction::Right};
        if (IsSortedRow(ApplyMove(row, move))) continue;
        session->Pick(move.position);
        session->Pick(move.position + 1);
        session->Press(move.direction);
        ++made;
        if (undoEvery > 0 && made % undoEvery == 0) session->Undo();
    }
    return session;
}


// The review of a game of that many presses, open over a window of its own.
struct ShownReview {
    explicit ShownReview(int presses) : session(Played(presses)), review(*session, &parent) {
        review.show();
    }
    QWidget parent;
    std::unique_ptr<GameSession> session;
    ReviewWindow review;
};

}  // namespace

class ReviewBench : public QObject {
    Q_OBJECT
  private slots:
    void open_data();
    void open();
    void drawChart_data();
    void drawChart();
    void refreshAfterAPress_data();
    void refreshAfterAPress();
};

void ReviewBench::open_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("undoEvery");
    QTest::newRow("1,000 presses") << 1000 << 0;
    QTest::newRow("1,000 presses, every third taken back") << 1000 << 3;
    QTest::newRow("32,767 presses") << 32767 << 0;
}

// From the window's creation to the end of its first paint.
void ReviewBench::open() {
    QFETCH(int, presses);
    QFETCH(int, undoEvery);
    QWidget parent;
    const std::unique_ptr<GameSession> session = Played(presses, undoEvery);
    const int rounds = presses > 1000 ? 30 : 100;
    std::vector<qint64> nanoseconds;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        PaintCounter counter;
        timer.start();
        auto review = std::make_unique<ReviewWindow>(*session, &parent);
        review->findChild<DistanceChart*>()->installEventFilter(&counter);
        review->show();
        QCoreApplication::processEvents();
        nanoseconds.push_back(timer.nsecsElapsed());
        QVERIFY(counter.paints > 0);
        QCOMPARE(review->Review().presses, presses);
        QCOMPARE(review->Review().undos, undoEvery > 0 ? presses / undoEvery : 0);
    }
    ReportMedian(nanoseconds);
}

void ReviewBench::drawChart_data() {
    QTest::addColumn<int>("presses");
    QTest::newRow("1,000 presses") << 1000;
    QTest::newRow("32,767 presses") << 32767;
}

// One paint of the chart alone, as a resize or a new choice of step causes.
void ReviewBench::drawChart() {
    QFETCH(int, presses);
    ShownReview shown(presses);
    if (!QTest::qWaitForWindowExposed(&shown.review)) QFAIL("the review was never shown");
    ReviewWindow& review = shown.review;
    auto* chart = review.findChild<DistanceChart*>();
    PaintCounter counter;
    chart->installEventFilter(&counter);
    std::vector<qint64> nanoseconds;
    QElapsedTimer timer;
    constexpr int Rounds = 200;
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        chart->repaint();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    QCOMPARE(counter.paints, Rounds);
    ReportMedian(nanoseconds);
}

void ReviewBench::refreshAfterAPress_data() {
    drawChart_data();
}

// One press more while the review is open: Refresh and the repaint it causes.
void ReviewBench::refreshAfterAPress() {
    QFETCH(int, presses);
    ShownReview shown(presses);
    if (!QTest::qWaitForWindowExposed(&shown.review)) QFAIL("the review was never shown");
    GameSession* session = shown.session.get();
    ReviewWindow& review = shown.review;
    std::vector<qint64> nanoseconds;
    QElapsedTimer timer;
    constexpr int Rounds = 100;
    for (int round = 0; round < Rounds; ++round) {
        // Two candies in the middle sent to the right and back: distances known after a round.
        const Direction direction = round % 2 == 0 ? Direction::Right : Direction::Left;
        session->Pick(round % 2 == 0 ? 12 : 0);
        session->Pick(round % 2 == 0 ? 13 : 1);
        session->Press(direction);
        timer.start();
        review.Refresh();
        QCoreApplication::processEvents();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    QCOMPARE(review.Review().presses, presses + Rounds);
    ReportMedian(nanoseconds);
}

QTEST_MAIN(ReviewBench)
#include "review_bench.moc"
