// The rows at each distance, as counted while the solver's table was built.
#include "solver.h"

#include "solver_distance_counts.h"

namespace quillot {

std::span<const std::uint64_t> DistanceCounts(int n) {
    namespace st = solver_table;
    if (n < st::CountsMinLength || n > st::CountsMaxLength) return {};
    const auto i = static_cast<std::size_t>(n - st::CountsMinLength);
    return std::span(st::DistanceCountData)
        .subspan(st::DistanceCountStart[i],
                 st::DistanceCountStart[i + 1] - st::DistanceCountStart[i]);
}

}  // namespace quillot
