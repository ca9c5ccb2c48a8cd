// SPDX-License-Identifier: GPL-3.0-or-later
// Rows by difficulty: bands of distances fixed from the exact distribution of every row of a
// size, and deals repeated until a row falls in its band. Plain C++: no toolkit, no I/O.
#pragma once

#include <cstdint>
#include <span>

#include "candy_game.h"

namespace quillot {

enum class Difficulty { Any, Easy, Medium, Hard };

// The distances a difficulty accepts for one size, the share of all rows they hold, and the
// most deals tried before the last one is taken as it is.
struct Band {
    int lowest = 0;
    int highest = 0;
    double share = 1.0;
    int repeats = 1;
    bool Holds(int distance) const { return distance >= lowest && distance <= highest; }
    friend bool operator==(const Band&, const Band&) = default;
};

// The chance that every one of a band's repeats misses it is below this.
inline constexpr double MissChance = 1e-9;

// The band from the number of rows at each distance (counts[d] rows at distance d): easy from 1
// up to the 25th percentile, medium above it up to the 75th, hard from the 90th; Any takes all.
Band BandOf(std::span<const std::uint64_t> counts, Difficulty difficulty);

// The band for rows of n candies, from the solver's distribution.
Band BandOf(int n, Difficulty difficulty);

// Deals rows of n candies with the game's own rule (ResetGame, then DealRow) until the row's
// distance lies in the band, at most band.repeats times; returns the number of deals made.
int DealWithin(CandyGame& game, int n, const Band& band);

// The weight k <= n / 2 (rows of k ones and of n - k ones) of a row drawn evenly from the band's
// rows of n candies: each weight taken, by one random value in [0, 1), with the share of the
// band's rows it holds. A deal by difficulty draws it first, so that it needs the solver only
// for the rows of that weight.
int WeightWithin(int n, const Band& band, float random);

// DealWithin for the rows of weight k or n - k only: deals with the game's own rule until such a
// row lies in the band, at most as many times as that leaves a miss below MissChance; the row
// is then one drawn evenly from the band's rows of that weight. Returns the deals made.
int DealWithin(CandyGame& game, int n, const Band& band, int k);

}  // namespace quillot
