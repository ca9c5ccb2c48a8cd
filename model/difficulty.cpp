// SPDX-License-Identifier: GPL-3.0-or-later
#include "difficulty.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "solver.h"

namespace quillot {

namespace {

// The smallest distance with at least the given share of all rows at or below it.
int Percentile(std::span<const std::uint64_t> counts, double share, std::uint64_t total) {
    // Running total of rows at distances 0 to d. With counts {2, 3, 5}, total 10 and share 0.25,
    // the sum 2 stays short of 2.5 and 5 reaches it, so the answer is 1.
    std::uint64_t below = 0;
    for (std::size_t d = 0; d < counts.size(); ++d) {
        below += counts[d];
        if (static_cast<double>(below) >= share * static_cast<double>(total))
            return static_cast<int>(d);
    }
    // Not reached when total is the sum of these counts and share is at most 1, since the last
    // distance brings below up to total.
    return static_cast<int>(counts.size()) - 1;
}

// How many of the band's rows of n candies have k or n - k ones.
std::uint64_t RowsWithin(int n, const Band& band, int k) {
    const std::span<const std::uint32_t> counts = DistanceCounts(n, k);
    std::uint64_t rows = 0;
    // The distances found at one weight can end before the band's highest, so the second test
    // keeps the index inside counts.
    for (int d = band.lowest; d <= band.highest && d < static_cast<int>(counts.size()); ++d)
        rows += counts[static_cast<std::size_t>(d)];
    return rows;
}

int Repeats(double share) {
    // A share of 0 would divide by log1p(0), which is 0, and a share of 1 would give zero repeats.
    // Both ends get one deal instead.
    if (share <= 0.0) return 1;
    if (share >= 1.0) return 1;
    // The smallest r with (1 - share)^r at or below MissChance. For a share of 0.25 this is 20.72
    // / 0.2877 = 72.04, so 73 deals. log1p keeps its precision for the tiny shares that a single
    // weight can have.
    return static_cast<int>(std::ceil(std::log(MissChance) / std::log1p(-share)));
}

}  // namespace

Band BandOf(std::span<const std::uint64_t> counts, Difficulty difficulty) {
    if (counts.empty()) return Band{};
    const std::uint64_t total = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    const int largest = static_cast<int>(counts.size()) - 1;
    // The lower limit of 1 keeps distance 0, a row already sorted, out of the easy band. For
    // counts {2, 10, 40, 30, 15, 3} the running sums are 2, 12, 52, 82, 97, 100, which gives easy
    // 1 to 2, medium 3 and hard 4 to 5.
    const int easyTop = std::max(1, Percentile(counts, 0.25, total));
    // The + 1 here and below keeps the bands apart when neighbouring percentiles fall on the same
    // distance.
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
    band.repeats = Repeats(band.share);
    return band;
}

Band BandOf(int n, Difficulty difficulty) {
    return BandOf(DistanceCounts(n), difficulty);
}

int DealWithin(CandyGame& game, int n, const Band& band) {
    // The limit is tested before the solver is asked, so the last permitted row is kept unjudged
    // and costs no search.
    int deals = 0;
    do {
        game.ResetGame();
        game.DealRow(n);
        ++deals;
    } while (deals < band.repeats && !band.Holds(FindHint(game.Row())->distance));
    return deals;
}

int WeightWithin(int n, const Band& band, float random) {
    std::uint64_t total = 0;
    // Stopping at n / 2 visits each pair of weights k and n - k once, as RowsWithin already counts
    // both.
    for (int k = 0; 2 * k <= n; ++k) total += RowsWithin(n, band, k);
    // The weight whose rows cover the random value's place among all the band's rows.
    const double place = static_cast<double>(random) * static_cast<double>(total);
    std::uint64_t below = 0;
    int last = 0;
    for (int k = 0; 2 * k <= n; ++k) {
        const std::uint64_t rows = RowsWithin(n, band, k);
        // A weight without rows in the band must not become the fallback in last.
        if (rows == 0) continue;
        last = k;
        below += rows;
        // With 30 rows at weight 1 and 70 at weight 2, a random value of 0.25 gives place 25 and
        // weight 1, while 0.5 gives place 50 and weight 2.
        if (place < static_cast<double>(below)) return k;
    }
    // Reached when place is not below the total, as with a random value of 1.0, or when the band
    // holds no rows, which gives 0.
    return last;
}

int DealWithin(CandyGame& game, int n, const Band& band, int k) {
    // Measured against all 2^n rows, because the deals below are not steered towards the weight.
    const double share =
        static_cast<double>(RowsWithin(n, band, k)) / static_cast<double>(std::uint64_t{1} << n);
    const int repeats = Repeats(share);
    int deals = 0;
    for (;;) {
        game.ResetGame();
        game.DealRow(n);
        ++deals;
        const std::string& row = game.Row();
        const auto ones = static_cast<int>(std::count(row.begin(), row.end(), '1'));
        if (deals >= repeats) break;
        // Counting the ones is cheap, so it comes first and spares the solver every row of another
        // weight.
        if ((ones == k || ones == n - k) && band.Holds(FindHint(row)->distance)) break;
    }
    return deals;
}

}  // namespace quillot
