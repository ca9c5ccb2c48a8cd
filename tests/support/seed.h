// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of every random test, so that a failing run can be replayed. Plain C++, for the
// model's tests as well as the window's.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quillot::testing_support {

// QUILLOT_SEED=<n> from the environment when it is set, else a seed drawn from the clock.
// Prints "QUILLOT_SEED=<n>" on the standard error, after what the seed is for.
inline std::uint64_t TestSeed(const char* what) {
    std::uint64_t seed = 0;
    if (const char* fixed = std::getenv("QUILLOT_SEED"); fixed != nullptr && *fixed != '\0') {
        seed = std::strtoull(fixed, nullptr, 10);
    } else {
        seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    std::fprintf(stderr, "%s: QUILLOT_SEED=%llu\n", what, static_cast<unsigned long long>(seed));
    return seed;
}

}  // namespace quillot::testing_support
