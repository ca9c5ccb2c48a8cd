// SPDX-License-Identifier: GPL-3.0-or-later
// The rows at each distance, as counted while the solver's table was built.
#include "solver.h"

#include "solver_distance_counts.h"

namespace quillot {

// Hands out views into flat constant tables, copying nothing; entry i + 1 of a start array marks
// where block i ends. Arguments outside the tables give an empty span.
std::span<const std::uint64_t> DistanceCounts(int n) {
    namespace st = solver_table;
    if (n < st::CountsMinLength || n > st::CountsMaxLength) return {};
    const auto i = static_cast<std::size_t>(n - st::CountsMinLength);
    return std::span(st::DistanceCountData)
        .subspan(st::DistanceCountStart[i],
                 st::DistanceCountStart[i + 1] - st::DistanceCountStart[i]);
}

std::span<const std::uint32_t> DistanceCounts(int n, int k) {
    namespace st = solver_table;
    if (n < st::CountsMinLength || n > st::CountsMaxLength || k < 0 || 2 * k > n) return {};
    std::size_t i = static_cast<std::size_t>(k);
    // Skips the blocks of shorter lengths, m / 2 + 1 each: counting from 10, n = 12 and k = 3 give
    // 3 + 6 + 6 = 15.
    for (int m = st::CountsMinLength; m < n; ++m) i += static_cast<std::size_t>(m / 2 + 1);
    return std::span(st::WeightCountData)
        .subspan(st::WeightCountStart[i], st::WeightCountStart[i + 1] - st::WeightCountStart[i]);
}

}  // namespace quillot
