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
    ShowCode, CopyGame, OpenGame, Worksheet, Presentation,
};

// The front ends, whose keys may differ. The page leaves to the browser the keys a browser keeps
// for itself (new window, tab, closing, tab switching, quitting, the system's emoji picker), and
// uses others instead.
enum class FrontEnd { Desktop, Page };

// A shortcut by its portable key name ("Ctrl+Shift+N"), and the front ends that use it.
struct Shortcut {
    enum class On { Both, Desktop, Page };
    std::string name;
    On on = On::Both;
    Shortcut(const char* key, On where = On::Both) : name(key), on(where) {}
    bool UsedOn(FrontEnd frontEnd) const {
        return on == On::Both || (on == On::Desktop) == (frontEnd == FrontEnd::Desktop);
    }
};

struct MenuItem {
    enum class Kind { Entry, Separator, Submenu };
    Kind kind = Kind::Entry;
    Command command = Command::NewRow;
    int value = 0;  // ZoomTo: the percent
    // The words, with '&' before the access letter; a submenu's title.
    std::string text = {};
    // The shortcuts of every front end; the first of a front end's is the one it shows.
    std::vector<Shortcut> keys = {};
    bool checkable = false;
    // A submenu's object name and entries.
    std::string objectName = {};
    std::vector<MenuItem> items = {};

    // The portable names of the keys the front end uses for the entry, the one shown first.
    std::vector<std::string> KeysOn(FrontEnd frontEnd) const;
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
// The only keys of the presentation view besides its menu's: a step of the solution forward,
// one back, and Escape, which leaves the view.
const std::vector<MenuItem>& PresentationKeys();

// A button of the result panel: its object name, its words and the command it runs.
struct PanelButton {
    std::string_view objectName;
    std::string_view text;
    Command command;
};
// The result panel's buttons, in the order they stand; every front end shows these.
std::span<const PanelButton> PanelButtons();

// A letter key by its place on the keyboard, whatever layout is on: the browser's name of the
// place (KeyboardEvent.code), the X keycode of the key there, the Latin letter the place has in
// the Latin layout, and the Cyrillic letter it has in the standard Bulgarian layout (UTF-8, lower
// case). Letter shortcuts are found by the Latin letter, access letters by the Cyrillic.
struct LetterKey {
    std::string_view code;
    int xKeycode;
    char latin;
    std::string_view cyrillic;
};
std::span<const LetterKey> LetterKeys();

// The access letter of an entry's words, lower case (Latin and Cyrillic), in UTF-8; empty
// when it has none.
std::string AccessLetter(std::string_view text);
// The words without the '&' that marks the access letter.
std::string WithoutAccess(std::string_view text);


// The command's name in texts that name its entry or keys ("Judge"); empty for none.
std::string_view CommandName(Command command);
// The menu entry that runs a command, and the menu that holds it; nullptr for none.
const MenuItem* EntryOf(Command command);
const Menu* MenuOf(Command command);
// The keys of a command's menu entry or extra shortcut on a front end, as written on the
// keyboard and joined by ", "; empty when that front end has none.
std::string KeysOf(Command command, FrontEnd frontEnd);

// A text with its names filled in from the menus' data, so that a renamed entry or key renames
// them too: "{Redo}" (a command's name) is its keys on the front end, as KeysOf writes them,
// and a line with such a mark of no key goes whole; "{key:Hint}" is its first key, and
// "{withkey:Hint}" that key as " (H)", or nothing on a front end without one; "{entry:Judge}"
// is the entry's words and "{menu:Judge}" the title of the menu that holds it;
// "{button:Review}" a button of the result panel; "{control:Undo}" a control of the window
// ("Undo", "Count", "Size", "Left", "Right"); "{min}" and "{max}" the row sizes;
// "{desktop:...}" and "{page:...}" hold what only that front end says. A name that resolves
// to nothing stays as written and is added to unknown, when given.
std::string Filled(std::string_view text, FrontEnd frontEnd,
                   std::vector<std::string>* unknown = nullptr);

// The help window "Правила" in sections, each starting with its heading line: the rules of
// play, the story of the game and how to play with every key; and the page on the solver.
// Filled in for the front end.
std::vector<std::string> RulesHelp(FrontEnd frontEnd);
std::string SolverHelp(FrontEnd frontEnd);

// The tip of a control that runs a command: its menu entry's words and first key, as
// "Двойката в левия край (Ctrl+Наляво)".
std::string Tooltip(Command command, FrontEnd frontEnd = FrontEnd::Desktop);

}  // namespace quillot
