// The Qt Test benchmarks' report of timed rounds: median, 90th percentile and worst, with the
// median as the benchmark's result.
#pragma once

#include <QTest>

#include <algorithm>
#include <vector>

inline void ReportMedian(std::vector<qint64>& nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qint64 median = nanoseconds[nanoseconds.size() / 2];
    qInfo("%s: median %.3f ms, 90th percentile %.3f ms, max %.3f ms", QTest::currentDataTag(),
          static_cast<double>(median) / 1e6,
          static_cast<double>(nanoseconds[nanoseconds.size() * 9 / 10]) / 1e6,
          static_cast<double>(nanoseconds.back()) / 1e6);
    QTest::setBenchmarkResult(static_cast<qreal>(median), QTest::WalltimeNanoseconds);
}
