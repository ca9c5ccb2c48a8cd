// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation.h"

#include <algorithm>

#include "words.h"

namespace quillot {

PresentationView LayOutPresentation(geometry::Size screen, int n, const std::string& code,
                                    const std::string& headline, const std::string& text) {
    PresentationView view;
    view.screen = screen;
    const int w = screen.width;
    const int h = screen.height;
    const int margin = std::max(8, w / 32);
    const int inner = w - 2 * margin;
    // The code on a line across the top, a tenth of the screen high.
    const int codeHeight = h / 10;
    view.code = {words::CodeLine(code), {margin, margin / 2, inner, codeHeight}, codeHeight * 6 / 10};
    // The candies share the width, each at most half again as tall as it is wide and the row at
    // most a third of the screen high.
    n = std::max(n, 1);
    const int cell = std::max(1, inner / n);
    const int candyHeight = std::min(cell * 3 / 2, h / 3);
    const int rowLeft = margin + (inner - cell * n) / 2;
    const int rowTop = margin / 2 + codeHeight + h / 30;
    view.digitPixels = std::min(cell, candyHeight) * 7 / 10;
    const int numberHeight = std::max(10, cell / 3);
    for (int i = 0; i < n; ++i) {
        const geometry::Rect candy{rowLeft + i * cell, rowTop, cell, candyHeight};
        view.candies.push_back(candy);
        view.numbers.push_back({std::to_string(i + 1),
                                {candy.left, rowTop + candyHeight, cell, numberHeight},
                                numberHeight * 8 / 10});
    }
    // The panel below, its type a thirtieth of the screen; the keys along the foot.
    const int helpHeight = std::max(12, h / 28);
    const int panelTop = rowTop + candyHeight + numberHeight + h / 30;
    const int headlineHeight = headline.empty() ? 0 : h / 12;
    view.headline = {headline, {margin, panelTop, inner, headlineHeight}, headlineHeight * 7 / 10};
    view.panel = {text,
                  {margin, panelTop + headlineHeight, inner,
                   std::max(0, h - helpHeight - margin / 2 - panelTop - headlineHeight)},
                  std::max(12, h / 26)};
    view.help = {std::string(words::PresentationHelp), {margin, h - helpHeight - margin / 4, inner, helpHeight},
                 helpHeight * 7 / 10};
    return view;
}

}  // namespace quillot
