// SPDX-License-Identifier: GPL-3.0-or-later
// The dealer of known rows for every test: a random source that deals the digits of a string
// in order, so that a test knows each row its game will deal. Plain C++, for the model's tests
// as well as the window's.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "candy_game.h"

namespace quillot::testing_support {

// Deals the digits of a row string in order, "1011001001" for example: '1' gives the value
// 0.001, which deals a 1, and '0' gives 0.0. Counts the draws.
class Dealer {
  public:
    // What the dealer deals once its digits are used up.
    enum class PastTheEnd { Zeros, StartOver };

    explicit Dealer(std::string digits, PastTheEnd past = PastTheEnd::Zeros)
        : state_(std::make_shared<State>(std::move(digits), past)) {}
    // The same for a row kept in a toolkit's string, such as a QString.
    template <typename Text>
    requires requires(const Text& text) {
        { text.toStdString() } -> std::convertible_to<std::string>;
    }
    explicit Dealer(const Text& digits, PastTheEnd past = PastTheEnd::Zeros)
        : Dealer(digits.toStdString(), past) {}

    // A source for a game. It shares the digits and the count of draws with this dealer and
    // with its other sources, and may outlive them all.
    RandomSource Source() const {
        return [state = state_] { return state->Next(); };
    }
    int Draws() const { return static_cast<int>(state_->draws); }

  private:
    struct State {
        State(std::string row, PastTheEnd after) : digits(std::move(row)), past(after) {}

        float Next() {
            const bool wraps = past == PastTheEnd::StartOver && !digits.empty();
            const std::size_t at = wraps ? draws % digits.size() : draws;
            ++draws;
            return at < digits.size() && digits[at] == '1' ? 0.001f : 0.0f;
        }

        std::string digits;
        PastTheEnd past;
        std::size_t draws = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace quillot::testing_support
