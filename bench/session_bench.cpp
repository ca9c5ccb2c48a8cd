// SPDX-License-Identifier: GPL-3.0-or-later
// What the coach costs a press: a press of an arrow button through the session followed by its
// verdict, on 26-candy rows, alternating (the longest walks) and random; and the presses list of
// a long game, as the review reads it; and a game's line of the longest length read back and
// replayed, as "open a game" reads it.
//   build/bench/session_bench
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "game_notation.h"
#include "game_session.h"

namespace {

quillot::RandomSource Random(std::uint64_t seed) {
    return quillot::SeededRandom(seed);
}

// A press of a random neighbouring pair, then its verdict, as the window asks for it.
void BM_PressAndVerdict(benchmark::State& state) {
    quillot::GameSession session(Random(7));
    std::mt19937 engine(7);
    const bool alternating = state.range(0) != 0;
    const auto fresh = [&] {
        if (alternating) {
            session.Load("10101010101010101010101010");
        } else {
            session.Deal(quillot::MaxRowSize);
        }
    };
    fresh();
    for (auto _ : state) {
        const int a = static_cast<int>(engine() % (quillot::MaxRowSize - 1));
        session.Pick(a);
        session.Pick(a + 1);
        session.Press(engine() % 2 ? quillot::Direction::Left : quillot::Direction::Right);
        benchmark::DoNotOptimize(session.LastPress()->Judged());
        if (session.Won() || session.Game().HistoryDepth() > 1000) {
            state.PauseTiming();
            fresh();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PressAndVerdict)->Arg(0)->Arg(1)->ArgNames({"alternating"});

// The presses of a game of state.range(0) moves with their distances, read afresh each time.
void BM_PressesOfALongGame(benchmark::State& state) {
    std::mt19937 engine(11);
    for (auto _ : state) {
        state.PauseTiming();
        quillot::GameSession session(Random(11));
        session.Load("10101010101010101010101010");
        for (int i = 0; i < state.range(0) && !session.Won(); ++i) {
            const int a = static_cast<int>(engine() % (quillot::MaxRowSize - 1));
            session.Pick(a);
            session.Pick(a + 1);
            session.Press(quillot::Direction::Right);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(session.Presses().size());
    }
}
BENCHMARK(BM_PressesOfALongGame)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The longest line a game may be: presses of random pairs of a 26-candy row, and undos, up to
// MaxGameLineLength, read and replayed.
void BM_ReadLongestGameLine(benchmark::State& state) {
    quillot::GameSession session(Random(11));
    session.Load("10101010101010101010101010");
    std::mt19937 engine(11);
    std::string line;
    for (;;) {
        const int a = static_cast<int>(engine() % (quillot::MaxRowSize - 1));
        session.Pick(a);
        session.Pick(a + 1);
        session.Press(engine() % 2 ? quillot::Direction::Left : quillot::Direction::Right);
        if (session.Won()) session.Undo();
        std::string longer = quillot::GameLine(session);
        if (longer.empty()) break;
        line = std::move(longer);
    }
    for (auto _ : state) {
        const quillot::GameLineEntry entry = quillot::ReadGameLine(line);
        benchmark::DoNotOptimize(entry.session->Log().size());
    }
    state.counters["bytes"] = static_cast<double>(line.size());
}
BENCHMARK(BM_ReadLongestGameLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
