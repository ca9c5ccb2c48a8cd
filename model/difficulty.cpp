#include "difficulty.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "solver.h"

namespace quillot {

namespace {

// The smallest distance with at least the given share of all rows at or below it.
int Percentile(std::span<const std::uint64_t> counts, double share, std::uint64_t total) {
    std::uint64_t below = 0;
    for (std::size_t d = 0; d < counts.size(); ++d) {
        below += counts[d];
        if (static_cast<double>(below) >= share * static_cast<double>(total))
            return static_cast<int>(d);
    }
    return static_cast<int>(counts.size()) - 1;
}

}  // namespace

Band BandOf(std::span<const std::uint64_t> counts, Difficulty difficulty) {
    if (counts.empty()) return Band{};
    const std::uint64_t total = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    const int largest = static_cast<int>(counts.size()) - 1;
    const int easyTop = std::max(1, Percentile(counts, 0.25, total));
    const int mediumTop = std::max(easyTop + 1, Percentile(counts, 0.75, total));
    const int hardFrom = std::max(mediumTop + 1, Percentile(counts, 0.90, total));
    Band band;
    switch (difficulty) {
        case Difficulty::Any:
            return Band{0, largest, 1.0, 1};
        case Difficulty::Easy:
            band = Band{1, easyTop};
            break;
        case Difficulty::Medium:
            band = Band{easyTop + 1, mediumTop};
            break;
        case Difficulty::Hard:
            band = Band{hardFrom, largest};
            break;
    }
    std::uint64_t inBand = 0;
    for (int d = band.lowest; d <= band.highest; ++d) inBand += counts[static_cast<std::size_t>(d)];
    band.share = static_cast<double>(inBand) / static_cast<double>(total);
    band.repeats = static_cast<int>(std::ceil(std::log(MissChance) / std::log1p(-band.share)));
    return band;
}

Band BandOf(int n, Difficulty difficulty) {
    return BandOf(DistanceCounts(n), difficulty);
}

int DealWithin(CandyGame& game, int n, const Band& band) {
    int deals = 0;
    do {
        game.ResetGame();
        game.DealRow(n);
        ++deals;
    } while (deals < band.repeats && !band.Holds(FindHint(game.Row())->distance));
    return deals;
}

}  // namespace quillot
