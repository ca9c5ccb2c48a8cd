// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the Qt Test benchmarks: a count of paints, and the report of timed rounds.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <vector>

// Counts paint events, to make sure each measured round painted.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The median, 90th percentile and worst of the rounds, the median as the benchmark's result.
inline void ReportMedian(std::vector<qint64>& nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qint64 median = nanoseconds[nanoseconds.size() / 2];
    qInfo("%s: median %.3f ms, 90th percentile %.3f ms, max %.3f ms", QTest::currentDataTag(),
          static_cast<double>(median) / 1e6,
          static_cast<double>(nanoseconds[nanoseconds.size() * 9 / 10]) / 1e6,
          static_cast<double>(nanoseconds.back()) / 1e6);
    QTest::setBenchmarkResult(static_cast<qreal>(median), QTest::WalltimeNanoseconds);
}
