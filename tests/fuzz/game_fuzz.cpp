// SPDX-License-Identifier: GPL-3.0-or-later
// Turns its input into a sequence of moves on the game and checks the rules after each one: what
// a step can break after every step, and the whole history before a new row replaces it and at
// the end, so that an input costs time in proportion to its length.
#include "candy_game.h"
#include "support/game_invariants.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Stops the run when a rule is broken, naming the input's byte that was read last.
void Require(const std::string& broken, const char* when, std::size_t at,
             const quillot::CandyGame& game) {
    if (broken.empty()) return;
    std::fprintf(stderr, "rule broken %s byte %zu: %s (row %s)\n", when, at, broken.c_str(),
                 game.Row().c_str());
    std::abort();
}

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool empty() const { return at >= size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillot;
    Input in{data, size};
    // The dealt digits come from the input too, so it can steer towards solved rows.
    CandyGame game([&in] { return in.next() % 2 ? 0.001f : 0.0f; });
    game.PrepareStartUp();
    game.ResetGame();
    game.DealRow(MinRowSize);
    game.FinishStartUp();
    testing_support::GameShadow shadow;
    shadow.Dealt(game);

    while (!in.empty()) {
        const std::uint8_t op = in.next();
        switch (op % 8) {
            case 0: {  // a deal of any size: those outside the list change nothing
                const auto n = static_cast<std::int8_t>(in.next());
                Require(shadow.Check(game), "before the deal at", in.at, game);
                game.ResetGame();
                game.DealRow(n);
                if (game.HistoryDepth() == 0) {  // ResetGame without a deal leaves no row
                    game.DealRow(MinRowSize + (n & 15));
                }
                shadow.Dealt(game);
                break;
            }
            case 1:
            case 2:
                game.PickCandy(static_cast<std::int8_t>(in.next()));
                break;
            case 3:
            case 4:
                shadow.Press(game);
                op % 8 == 3 ? game.MovePairLeft() : game.MovePairRight();
                game.RecordSnapshot();
                break;
            case 5:
                shadow.Undo(game);
                game.UndoMove();
                break;
            case 6:
                shadow.Redo(game);
                game.RedoMove();
                break;
            default:
                if (op & 0x80) {
                    shadow.Restart();
                    game.RestartGame();
                } else {
                    std::string row;
                    const int n = in.next() % 20 + 8;
                    for (int i = 0; i < n; ++i) row += in.next() % 2 ? '1' : '0';
                    if (IsGameRow(row))
                        Require(shadow.Check(game), "before the row at", in.at, game);
                    if (game.LoadRow(row)) shadow.Dealt(game);
                }
                break;
        }
        Require(shadow.CheckStep(game), "after the step up to", in.at, game);
    }
    Require(shadow.Check(game), "at the end of the input, after", in.at, game);
    return 0;
}
