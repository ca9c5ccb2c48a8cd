// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour of the game and its windows, by name: the front ends take theirs from here and
// name none of their own. The pairs of text and background the game shows are listed, so that
// each can be held to a contrast of at least 4.5:1.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "candy_game.h"

namespace quillot::palette {

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

inline constexpr std::array Colours{
    // The game window.
    NamedColour{"WindowFace", {192, 192, 255}},
    NamedColour{"TitleFace", {255, 192, 128}},
    NamedColour{"UndoFace", {255, 0, 0}},
    NamedColour{"DarkFace", DarkFace},
    NamedColour{"LightFace", LightFace},
    NamedColour{"PickedFace", PickedFace},
    NamedColour{"UndealtFace", UndealtFace},
    NamedColour{"DigitOnDark", {255, 255, 255}},
    NamedColour{"DigitOnLight", {0, 0, 0}},
    NamedColour{"CursorOuter", {0, 0, 160}},
    NamedColour{"CursorInner", {255, 255, 255}},
    NamedColour{"PickMark", {255, 221, 0}},
    NamedColour{"PickEdge", {0, 0, 0}},
    NamedColour{"StepMark", {0, 200, 90}},
    NamedColour{"StepEdge", {0, 0, 0}},
    NamedColour{"NumberText", {0, 0, 110}},
    NamedColour{"ButtonText", {0, 0, 0}},
    NamedColour{"ButtonFrame", {40, 40, 40}},
    NamedColour{"QuietButtonFrame", {150, 150, 150}},
    NamedColour{"QuietButtonText", {119, 119, 119}},
    NamedColour{"PlayFace", {255, 236, 204}},
    NamedColour{"PlayText", {0, 0, 0}},
    NamedColour{"WinFace", {190, 235, 190}},
    NamedColour{"WinText", {0, 80, 0}},
    NamedColour{"ErrorText", {160, 0, 0}},
    // The page's frame around the game: what a desktop's own style gives a window.
    NamedColour{"PageBackground", {236, 236, 236}},
    NamedColour{"Chrome", {239, 239, 239}},
    NamedColour{"Text", {0, 0, 0}},
    NamedColour{"Base", {255, 255, 255}},
    NamedColour{"Highlight", {48, 112, 192}},
    NamedColour{"HighlightedText", {255, 255, 255}},
    NamedColour{"DisabledText", {118, 118, 118}},
    NamedColour{"Frame", {136, 136, 136}},
    NamedColour{"BoxFrame", {122, 122, 122}},
    NamedColour{"Separator", {204, 204, 204}},
    NamedColour{"PanelFrame", {187, 187, 187}},
    NamedColour{"Shadow", {0, 0, 0}},
    NamedColour{"Light", {255, 255, 255}},
    // The review: its list and its chart.
    NamedColour{"MistakeText", {170, 0, 0}},
    NamedColour{"TakenBackText", {117, 117, 117}},
    NamedColour{"TakenBackMistakeText", {185, 75, 75}},
    NamedColour{"ChartBackground", {255, 255, 255}},
    NamedColour{"ChartText", {0, 0, 0}},
    NamedColour{"ChartDistance", {0, 80, 190}},
    NamedColour{"ChartShortest", {0, 130, 60}},
    NamedColour{"ChartMistake", {210, 0, 0}},
    NamedColour{"ChartFirstMistake", {120, 0, 0}},
    NamedColour{"ChartChosen", {110, 110, 110}},
    NamedColour{"ChartChosenArrow", {73, 73, 73}},
    NamedColour{"ChartGrid", {225, 225, 225}},
};

// A colour by name; a name not in the table does not compile.
consteval Rgb Of(std::string_view name) {
    for (const NamedColour& colour : Colours) {
        if (colour.name == name) return colour.rgb;
    }
    throw "no such colour";
}

// Text drawn on a background, each by name.
struct TextPair {
    std::string_view text;
    std::string_view background;
};

// Every text the game draws on a face of its own, the chosen list row and a menu's chosen entry
// included; each must stand out from its background by at least 4.5:1.
inline constexpr std::array TextPairs{
    TextPair{"DigitOnDark", "DarkFace"},        TextPair{"DigitOnLight", "LightFace"},
    TextPair{"DigitOnDark", "PickedFace"},      TextPair{"DigitOnLight", "UndealtFace"},
    TextPair{"ButtonText", "TitleFace"},        TextPair{"ButtonText", "UndoFace"},
    TextPair{"Text", "TitleFace"},              TextPair{"NumberText", "WindowFace"},
    TextPair{"PlayText", "PlayFace"},           TextPair{"WinText", "WinFace"},
    TextPair{"ErrorText", "Base"},              TextPair{"ErrorText", "Chrome"},
    TextPair{"Text", "Base"},                   TextPair{"Text", "Chrome"},
    TextPair{"HighlightedText", "Highlight"},   TextPair{"DisabledText", "Base"},
    TextPair{"MistakeText", "Base"},            TextPair{"TakenBackText", "Base"},
    TextPair{"TakenBackMistakeText", "Base"},   TextPair{"ChartText", "ChartBackground"},
};

// The relative luminance of a colour, 0 (black) to 1 (white), as contrast ratios reckon it.
inline double Luminance(Rgb colour) {
    const auto linear = [](int component) {
        const double c = component / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The contrast ratio of two colours, 1 to 21.
inline double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The digit's colour on a candy's face: light on a dark face, dark on a light one.
constexpr Rgb DigitOn(Rgb face) {
    const int brightness = (299 * face.r + 587 * face.g + 114 * face.b) / 1000;
    return brightness < 128 ? Of("DigitOnDark") : Of("DigitOnLight");
}

}  // namespace quillot::palette
