// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window takes from a click on a candy or a play button, or from a resize that
// refits the game, to the end of the repaint that it causes, on the offscreen platform.
// Run: QT_QPA_PLATFORM=offscreen build/bench/window_bench [-median 9]
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "qt_bench_support.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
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
    void refitToRepaint();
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

// A window dragged to another size: the game refits to it, zoom, places, fonts and pictures,
// and is painted. Two sizes in turn, each resize measured to the end of its repaint.
void WindowBench::refitToRepaint() {
    Bench bench;
    constexpr int Rounds = 100;
    const std::array sizes{QSize(1400, 900), QSize(1100, 760)};
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(Rounds);
    PaintCounter counter;
    bench.Candy(20)->installEventFilter(&counter);
    QElapsedTimer timer;
    int zoom = bench.window.Zoom();
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        bench.window.resize(sizes[static_cast<std::size_t>(round % 2)]);
        // The platform's resize, the refit, and its second round once the bars have their
        // new size, each after the one before.
        for (int pass = 0; pass < 4; ++pass) FinishRepaint();
        nanoseconds.push_back(timer.nsecsElapsed());
        QVERIFY(bench.window.Zoom() != zoom);
        zoom = bench.window.Zoom();
    }
    QVERIFY(counter.paints >= Rounds);
    ReportMedian(nanoseconds);
}

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
