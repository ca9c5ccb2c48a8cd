// SPDX-License-Identifier: GPL-3.0-or-later
// The time of one hint: every alternating row and 1,000 random rows for each length the game
// deals (10 to 26). BM_Hint/N times the rows of one length together; BM_HintSpread times every
// row on its own (the fastest of the runs, to leave out interruptions) and reports the worst and
// the median. Before the benchmarks run, the longest walk (a 26-long alternating row) is timed
// on a table none of whose pages has been read, then every row once; the summary printed at the
// end gives all three.
//
//   build/bench/solver_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "candy_game.h"
#include "solver.h"

namespace {

using Clock = std::chrono::steady_clock;

struct BenchRow {
    std::string row;
    int n = 0;
};

std::string Alternating(int n, char first) {
    std::string row;
    for (int i = 0; i < n; ++i) row += i % 2 == 0 ? first : static_cast<char>('0' + '1' - first);
    return row;
}

std::vector<BenchRow> MakeRows() {
    std::vector<BenchRow> rows;
    std::mt19937_64 random(26);
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
        for (const char first : {'0', '1'}) rows.push_back({Alternating(n, first), n});
        for (int i = 0; i < 1000; ++i) {
            std::string row;
            for (int p = 0; p < n; ++p) row += (random() & 1u) != 0 ? '1' : '0';
            rows.push_back({row, n});
        }
    }
    return rows;
}

const std::vector<BenchRow>& Rows() {
    static const std::vector<BenchRow> rows = MakeRows();
    return rows;
}

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Spread {
    double worst = 0;
    double median = 0;
    std::string worstRow;
};

Spread SpreadOf(const std::vector<double>& times) {
    const auto worst = std::max_element(times.begin(), times.end());
    std::vector<double> sorted = times;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return {*worst, *middle, Rows()[static_cast<std::size_t>(worst - times.begin())].row};
}

// Each row timed once, in a process that has not asked for a hint before.
std::vector<double> FirstTimes() {
    std::vector<double> times;
    for (const auto& r : Rows()) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(quillot::FindHint(r.row));
        times.push_back(Microseconds(Clock::now() - start));
    }
    return times;
}

Spread warmSpread;

void BM_Hint(benchmark::State& state) {
    std::vector<std::string> rows;
    for (const auto& r : Rows())
        if (r.n == state.range(0)) rows.push_back(r.row);
    for (auto _ : state)
        for (const auto& row : rows) benchmark::DoNotOptimize(quillot::FindHint(row));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_Hint)->DenseRange(quillot::MinRowSize, quillot::MaxRowSize);

void BM_HintSpread(benchmark::State& state) {
    const auto& rows = Rows();
    std::vector<double> best(rows.size(), std::numeric_limits<double>::infinity());
    for (auto _ : state) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(quillot::FindHint(rows[i].row));
            best[i] = std::min(best[i], Microseconds(Clock::now() - start));
        }
    }
    warmSpread = SpreadOf(best);
    state.counters["worst_us"] = warmSpread.worst;
    state.counters["median_us"] = warmSpread.median;
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_HintSpread)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void PrintSpread(const char* what, const Spread& spread) {
    std::printf("%s: worst %.1f us (%s), median %.2f us\n", what, spread.worst,
                spread.worstRow.c_str(), spread.median);
}

}  // namespace

int main(int argc, char** argv) {
    // The longest walk of all, on a table none of whose pages has been read yet.
    const std::string hardest = Alternating(quillot::MaxRowSize, '1');
    const auto start = Clock::now();
    benchmark::DoNotOptimize(quillot::FindHint(hardest));
    const double veryFirst = Microseconds(Clock::now() - start);
    const std::vector<double> first = FirstTimes();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("one hint, %zu rows of N = %d..%d (all alternating rows, 1000 random rows per N)\n",
                Rows().size(), quillot::MinRowSize, quillot::MaxRowSize);
    std::printf("very first hint of the process (%s): %.1f us\n", hardest.c_str(), veryFirst);
    PrintSpread("each row asked for the first time", SpreadOf(first));
    if (warmSpread.worst > 0)
        PrintSpread("each row, fastest of the BM_HintSpread runs", warmSpread);
    return 0;
}
