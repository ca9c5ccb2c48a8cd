// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation view for a projector: the whole screen for the row, its code and the panel,
// the story folded away, each as large as the screen allows. Laid out here for a screen of any
// size, in pixels from its top left corner; a front end draws it as it is. Plain C++20.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"

namespace quillot {

// A text in the view: its box and its type's height in pixels.
struct PresentedText {
    std::string text;
    geometry::Rect rect;
    int pixels = 0;
    friend bool operator==(const PresentedText&, const PresentedText&) = default;
};

struct PresentationView {
    geometry::Size screen;
    PresentedText code;       // "Код на реда: 502-636-8399", across the top
    int digitPixels = 0;      // the candies' digits
    std::vector<geometry::Rect> candies;  // the row's candies, CandyView's rect replaced
    std::vector<PresentedText> numbers;   // 1 to N under the candies
    PresentedText headline;   // a won game's
    PresentedText panel;      // the panel's words, wrapped in their box
    PresentedText help;       // the keys, along the foot
};

// The view of a row of n candies, the code, the panel's headline and text on a screen.
PresentationView LayOutPresentation(geometry::Size screen, int n, const std::string& code,
                                    const std::string& headline, const std::string& text);

}  // namespace quillot
