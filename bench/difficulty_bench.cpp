// SPDX-License-Identifier: GPL-3.0-or-later
// How many deals a row of each difficulty takes: the band, its share of all rows, the bound on
// repeats and the measured mean and worst over many deals per size.
//   build/bench/difficulty_bench [DEALS]   (10000 by default)
#include <cstdio>
#include <cstdlib>
#include <random>

#include "difficulty.h"

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 10000;
    std::mt19937_64 engine(2026);
    quillot::CandyGame game([&engine] { return static_cast<float>(engine() >> 40) * 0x1p-24f; });
    std::printf("size band     distances share  bound  mean  worst\n");
    const char* names[] = {"", "easy", "medium", "hard"};
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
        for (const auto difficulty :
             {quillot::Difficulty::Easy, quillot::Difficulty::Medium, quillot::Difficulty::Hard}) {
            const quillot::Band band = quillot::BandOf(n, difficulty);
            long total = 0;
            int worst = 0;
            for (int i = 0; i < deals; ++i) {
                const int used = quillot::DealWithin(game, n, band);
                total += used;
                if (used > worst) worst = used;
            }
            std::printf("%4d %-7s %3d..%-3d %6.3f %6d %5.2f %6d\n", n,
                        names[static_cast<int>(difficulty)], band.lowest, band.highest, band.share,
                        band.repeats, static_cast<double>(total) / deals, worst);
        }
    }
}
