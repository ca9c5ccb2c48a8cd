// SPDX-License-Identifier: GPL-3.0-or-later
// Plays actions read from standard input on the screen layer, natively, and prints after each
// what the page shows of it, for the differential test of the browser page (page_test.py).
//
//   screen_replay SEED < actions     one action a line: "size N", "candy I", "button B",
//                                    "command C"; one line of output per action (and one for
//                                    start-up): row|count|line|moves|panel
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "game_screen.h"

namespace {

void Print(const quillot::GameScreen& screen) {
    std::cout << screen.Game().Row() << '|' << screen.Game().CountText() << '|' << screen.Line()
              << '|' << screen.MovesField() << '|' << screen.Panel().Whole() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: screen_replay SEED < actions\n";
        return 2;
    }
    quillot::GameScreen screen(quillot::SeededRandom(std::strtoull(argv[1], nullptr, 10)));
    screen.SetFrontEnd(quillot::FrontEnd::Page);
    screen.PrepareStartUp();
    screen.ChooseSize(quillot::MinRowSize);
    screen.FinishStartUp();
    Print(screen);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string action;
        int value = 0;
        words >> action >> value;
        if (action == "size") screen.ChooseSize(value);
        if (action == "candy") screen.ClickCandy(value);
        if (action == "button" && value == 2) screen.ClickUndo();
        if (action == "button" && value != 2) {
            screen.ClickArrow(value == 0 ? quillot::Direction::Left : quillot::Direction::Right);
        }
        if (action == "command") screen.Run(static_cast<quillot::Command>(value));
        Print(screen);
    }
    return 0;
}
