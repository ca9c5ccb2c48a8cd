// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window takes from a click on a candy or a play button to the end of the
// repaint that the click causes, on the offscreen platform.
// Run: QT_QPA_PLATFORM=offscreen build/bench/window_bench [-median 9]
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "qt_bench_support.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "quillot.h"

namespace {

// A row with a boundary between every two candies: no single move can solve it.
constexpr char Alternating[] = "10101010101010101010101010";

// Ends when every repaint that is pending has been painted.
void FinishRepaint() {
    QCoreApplication::processEvents();
}

struct Bench {
    Bench() : window(Source()) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window was never shown");
        auto* list = window.findChild<QListWidget*>(QStringLiteral("List1_0"));
        list->setCurrentRow(list->count() - 1);  // deals 26
        FinishRepaint();
    }
    static quillot::RandomSource Source() {
        return [next = std::size_t{0}]() mutable {
            const char digit = Alternating[next++ % (sizeof Alternating - 1)];
            return digit == '1' ? 0.001f : 0.0f;
        };
    }
    QLabel* Candy(int i) { return window.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i)); }
    QPushButton* Button(int i) {
        return window.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
    }
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        FinishRepaint();
    }
    Quillot window;
};

}  // namespace

class WindowBench : public QObject {
    Q_OBJECT
  private slots:
    void candyClick();
    void clickToRepaint_data();
    void clickToRepaint();
};

// A click on a candy, alternating between two, so that every click repaints two candies.
void WindowBench::candyClick() {
    Bench bench;
    QLabel* candies[] = {bench.Candy(4), bench.Candy(5), bench.Candy(6)};
    PaintCounter counter;
    candies[0]->installEventFilter(&counter);
    int next = 0;
    QBENCHMARK {
        bench.Click(candies[next]);
        next = (next + 1) % 3;
    }
    QVERIFY(counter.paints > 0);
}

void WindowBench::clickToRepaint_data() {
    QTest::addColumn<int>("press");  // -1 a candy, else the play button's index
    QTest::newRow("candy") << -1;
    QTest::newRow("left arrow") << 0;
    QTest::newRow("right arrow") << 1;
    QTest::newRow("undo") << 2;
}

// Each click measured on its own, the setup of the next one left out: the median of many.
void WindowBench::clickToRepaint() {
    QFETCH(int, press);
    Bench bench;
    constexpr int Rounds = 400;
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(Rounds);
    PaintCounter counter;
    bench.Candy(20)->installEventFilter(&counter);
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        // The measured click repaints candy 20: a candy click picks it in place of candy 10;
        // a press moves the picked pair 19 and 20, and the row is put back for the next round.
        QWidget* target = nullptr;
        switch (press) {
            case -1:
                bench.Click(bench.Candy(10));
                bench.Click(bench.Candy(11));
                target = bench.Candy(20);
                break;
            case 0:
            case 1:
                bench.Click(bench.Candy(19));
                bench.Click(bench.Candy(20));
                target = bench.Button(press);
                break;
            default:
                bench.Click(bench.Candy(19));
                bench.Click(bench.Candy(20));
                bench.Click(bench.Button(1));
                target = bench.Button(2);
                break;
        }
        timer.start();
        bench.Click(target);
        nanoseconds.push_back(timer.nsecsElapsed());
        if (press == 0 || press == 1) bench.Click(bench.Button(2));
    }
    QVERIFY(counter.paints >= Rounds);
    QVERIFY(bench.window.Game().PlayEnabled());
    ReportMedian(nanoseconds);
}

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
