// The time of one hint: every alternating row and 1,000 random rows for each length the game
// deals (10 to 26). BM_Hint/N times the rows of one length together; BM_HintSpread times every
// row on its own (the fastest of the runs, to leave out interruptions) and reports the worst and
// the median. The very first hint of the process, while the table's pages are still untouched,
// is timed apart and printed with the summary.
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

std::vector<BenchRow> MakeRows() {
    std::vector<BenchRow> rows;
    std::mt19937_64 random(26);
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
        for (const char first : {'0', '1'}) {
            std::string row;
            for (int i = 0; i < n; ++i)
                row += i % 2 == 0 ? first : static_cast<char>('0' + '1' - first);
            rows.push_back({row, n});
        }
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
Spread lastSpread;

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
    const auto worst = std::max_element(best.begin(), best.end());
    std::vector<double> sorted = best;
    std::nth_element(sorted.begin(),
                     sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    lastSpread = {*worst, sorted[sorted.size() / 2],
                  rows[static_cast<std::size_t>(worst - best.begin())].row};
    state.counters["worst_us"] = lastSpread.worst;
    state.counters["median_us"] = lastSpread.median;
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_HintSpread)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    std::string alternating;
    for (int i = 0; i < quillot::MaxRowSize; ++i) alternating += i % 2 == 0 ? '0' : '1';
    const auto start = Clock::now();
    benchmark::DoNotOptimize(quillot::FindHint(alternating));
    const double first = Microseconds(Clock::now() - start);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("first hint of the process (%s): %.1f us\n", alternating.c_str(), first);
    if (lastSpread.worst > 0) {
        std::printf("one hint over %zu rows, N = %d..%d: worst %.1f us (%s), median %.1f us\n",
                    Rows().size(), quillot::MinRowSize, quillot::MaxRowSize, lastSpread.worst,
                    lastSpread.worstRow.c_str(), lastSpread.median);
    }
    return 0;
}
