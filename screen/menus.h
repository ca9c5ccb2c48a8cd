// SPDX-License-Identifier: GPL-3.0-or-later
// The menus as data: every entry's words with its access letter, its shortcuts and the command
// it runs. Whether an entry is enabled, checked or shown is the screen's to say (GameScreen).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillot {

// Everything a menu entry, a shortcut or a button of the result panel can ask for.
enum class Command {
    NewRow, NewEasyRow, NewMediumRow, NewHardRow, TypeRow, CopyRow, Restart, TakeBack,
    Statistics, Quit,
    Left, Right, Undo, Redo, CursorLeft, CursorRight, PickAtCursor,
    Hint, StepForward, StepBack, Review, Judge, ShowDistance,
    ZoomIn, ZoomOut, ZoomReset, ZoomTo, ZoomFit, FullScreen, CandyNumbers,
    Rules, SolverPage, About, OpenMenu,
};

struct MenuItem {
    enum class Kind { Entry, Separator, Submenu };
    Kind kind = Kind::Entry;
    Command command = Command::NewRow;
    int value = 0;  // ZoomTo: the percent
    // The words, with '&' before the access letter; a submenu's title.
    std::string text = {};
    // The shortcuts as portable key names ("Ctrl+Shift+N"); the first is the one shown.
    std::vector<std::string> keys = {};
    bool checkable = false;
    // A submenu's object name and entries.
    std::string objectName = {};
    std::vector<MenuItem> items = {};
};

struct Menu {
    std::string objectName;
    std::string title;  // with '&' before the access letter
    std::vector<MenuItem> items;
};

// The menu bar, left to right.
const std::vector<Menu>& MenuBar();
// Shortcuts that belong to no menu entry: F10 opens the menu bar.
const std::vector<MenuItem>& ExtraShortcuts();

// A button of the result panel: its object name, its words and the command it runs.
struct PanelButton {
    std::string_view objectName;
    std::string_view text;
    Command command;
};
// The result panel's buttons, in the order they stand; every front end shows these.
std::span<const PanelButton> PanelButtons();

// The access letter of an entry's words, lower case (Latin and Cyrillic), in UTF-8; empty
// when it has none.
std::string AccessLetter(std::string_view text);
// The words without the '&' that marks the access letter.
std::string WithoutAccess(std::string_view text);

// The tip of a control that runs a command: its menu entry's words and first key, as
// "Двойката наляво (Ctrl+Наляво)".
std::string Tooltip(Command command);

}  // namespace quillot
