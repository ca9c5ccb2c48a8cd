// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus.h"

#include <optional>
#include <string>
#include <utility>

#include "candy_game.h"
#include "geometry.h"
#include "words.h"

namespace quillot {

namespace {

using Kind = MenuItem::Kind;

// A key of the desktop alone, and the page's key in the place of one a browser keeps.
Shortcut DesktopKey(const char* name) {
    return {name, Shortcut::On::Desktop};
}
Shortcut PageKey(const char* name) {
    return {name, Shortcut::On::Page};
}

// Plain strings in the keys list become Shortcuts through Shortcut's converting constructor, so
// {"F2", DesktopKey("Ctrl+N")} means F2 on both front ends and Ctrl+N on the desktop alone. The
// fields not named here keep their defaults, kind Entry among them.
MenuItem Entry(Command command, std::string text, std::vector<Shortcut> keys = {}) {
    return MenuItem{.command = command, .text = std::move(text), .keys = std::move(keys)};
}

// Marks the entry as one that can carry a check mark. Whether the mark is on is not stored here.
MenuItem Toggle(Command command, std::string text) {
    MenuItem item = Entry(command, std::move(text));
    item.checkable = true;
    return item;
}

// The two-argument call below picks the overload above, so this is not a recursion; the keys are
// added to the finished item afterwards.
MenuItem Toggle(Command command, std::string text, std::vector<Shortcut> keys) {
    MenuItem item = Toggle(command, std::move(text));
    item.keys = std::move(keys);
    return item;
}

// The command stays at its default, NewRow, and means nothing here. Code that looks for a command
// has to test the kind first, as EntryIn does.
MenuItem Separator() {
    return MenuItem{.kind = Kind::Separator};
}

// The fixed entries come first, then one entry for each zoom step after the last separator. The
// steps come from geometry::ZoomSteps, so a step added there turns up in the menu with no change
// here.
std::vector<MenuItem> ZoomEntries() {
    std::vector<MenuItem> items{
        Entry(Command::ZoomIn, "&Увеличаване", {"Ctrl++", "Ctrl+="}),
        Entry(Command::ZoomOut, "&Намаляване", {"Ctrl+-"}),
        Entry(Command::ZoomReset, "&Обичаен размер", {"Ctrl+0"}),
        Toggle(Command::ZoomFit, "По &екрана"),
        Toggle(Command::FullScreen, "&Цял екран", {"F11"}),
        Separator(),
        Toggle(Command::CandyNumbers, "Номера на &бонбоните"),
        Separator(),
    };
    for (const int percent : geometry::ZoomSteps) {
        MenuItem step = Toggle(Command::ZoomTo, std::to_string(percent) + " %");
        // The step entries share the command ZoomTo and differ in this value alone: "150 %"
        // carries 150. A search by command therefore finds the first of them, the 100 % entry.
        step.value = percent;
        items.push_back(step);
    }
    return items;
}

// Builds the whole tree by value; MenuBar calls it once and keeps the result. The order of the
// keys matters: the first one that a front end uses is the one that tips and "{key:...}" show.
// "Връщане на &предишната игра" thus shows Ctrl+Shift+N on the desktop and Shift+F2 on the page,
// as each front end skips the other's key.
std::vector<Menu> Build() {
    return {
        Menu{"GameMenu", "&Игра",
             {
                 Entry(Command::NewRow, "&Нов ред", {"F2", DesktopKey("Ctrl+N")}),
                 MenuItem{.kind = Kind::Submenu,
                          .text = "Нов ред по &трудност",
                          .objectName = "DifficultyMenu",
                          .items = {Entry(Command::NewEasyRow, "&Лесен"),
                                    Entry(Command::NewMediumRow, "&Среден"),
                                    Entry(Command::NewHardRow, "&Труден")}},
                 Entry(Command::TypeRow, "&Въвеждане на ред…", {"Ctrl+E"}),
                 Entry(Command::CopyRow, "&Копиране на реда", {"Ctrl+C"}),
                 Separator(),
                 Entry(Command::Restart, "Започване &отначало", {"Ctrl+R"}),
                 Entry(Command::TakeBack, "Връщане на &предишната игра", {DesktopKey("Ctrl+Shift+N"), PageKey("Shift+F2")}),
                 Separator(),
                 Entry(Command::Statistics, "&Статистика"),
                 Separator(),
                 Entry(Command::Quit, "&Изход", {DesktopKey("Ctrl+Q")}),
             }},
        Menu{"MovesMenu", "&Ходове",
             {
                 Entry(Command::Left, "Двойката в &левия край", {"Ctrl+Left"}),
                 Entry(Command::Right, "Двойката в &десния край", {"Ctrl+Right"}),
                 Entry(Command::Undo, "Ход на&зад", {"Ctrl+Z"}),
                 Entry(Command::Redo, "Ход на&пред", {"Ctrl+Shift+Z", "Ctrl+Y"}),
                 Separator(),
                 Entry(Command::CursorLeft, "&Курсор наляво", {"Alt+Left"}),
                 Entry(Command::CursorRight, "Ку&рсор надясно", {"Alt+Right"}),
                 // Enter on the keypad and the main Enter key alike.
                 Entry(Command::PickAtCursor, "Избор на &бонбона под курсора",
                       {"Ctrl+Enter", "Ctrl+Return"}),
             }},
        Menu{"CoachMenu", "&Съвети",
             {
                 Entry(Command::Hint, "&Подсказка", {"H"}),
                 Entry(Command::StepForward, "Решението: стъпка &напред", {DesktopKey("Ctrl+."), PageKey("Alt+.")}),
                 Entry(Command::StepBack, "Решението: стъпка на&зад", {DesktopKey("Ctrl+,"), PageKey("Alt+,")}),
                 Entry(Command::Review, "Преглед на &играта", {"Ctrl+G"}),
                 Separator(),
                 Toggle(Command::Judge, "&Оценка на ходовете"),
                 Toggle(Command::ShowDistance, "&Разстояние до подреждане"),
             }},
        Menu{"ZoomMenu", "&Мащаб", ZoomEntries()},
        Menu{"LessonMenu", "&Урок",
             {
                 Entry(Command::ShowCode, "&Код на реда", {"K"}),
                 Entry(Command::CopyGame, "Копиране на &играта"),
                 Entry(Command::OpenGame, "&Отваряне на игра…", {"Ctrl+O"}),
                 Separator(),
                 Entry(Command::Worksheet, "&Работен лист…", {"Ctrl+P"}),
                 Entry(Command::Presentation, "&Презентация", {"F5"}),
             }},
        Menu{"HelpMenu", "&Помощ",
             {
                 Entry(Command::Rules, "&Правила", {"F1"}),
                 Entry(Command::SolverPage, "&Как компютърът намира решението"),
                 Entry(Command::About, "&За играта"),
             }},
    };
}

}  // namespace

// The menus are built on the first call and live until the program ends. EntryOf and MenuOf hand
// out pointers into this vector, which stay valid because it is const and is not rebuilt.
const std::vector<Menu>& MenuBar() {
    static const std::vector<Menu> menus = Build();
    return menus;
}

// These items have the form of menu entries so that AnyEntry can search them with the same
// EntryIn. EntryOf does not look here, so OpenMenu has keys but no menu, no tip and no
// "{entry:...}" words.
const std::vector<MenuItem>& ExtraShortcuts() {
    static const std::vector<MenuItem> extra{Entry(Command::OpenMenu, "Меню", {"F10"})};
    return extra;
}

// These keys are kept apart from the menus: AnyEntry does not search them, so KeysOf(StepForward)
// gives the menu's keys and not Right, Space or PgDown. Escape runs the same command,
// Presentation, that F5 has in the menu. The words hold no '&', so these items have no access
// letter.
const std::vector<MenuItem>& PresentationKeys() {
    static const std::vector<MenuItem> keys{
        Entry(Command::StepForward, "Решението: стъпка напред", {"Right", "Space", "PgDown"}),
        Entry(Command::StepBack, "Решението: стъпка назад", {"Left", "Backspace", "PgUp"}),
        Entry(Command::Presentation, "Изход от презентацията", {"Escape"}),
    };
    return keys;
}

// The array is static, so the returned span stays valid after the call. The commands in it also
// decide which names "{button:...}" can resolve.
std::span<const PanelButton> PanelButtons() {
    static constexpr PanelButton buttons[] = {
        {"ResultHint", words::HintButton, Command::Hint},
        {"ResultNewRow", words::NewRowButton, Command::NewRow},
        {"ResultRestart", words::RestartButton, Command::Restart},
        {"ResultReview", words::ReviewButton, Command::Review},
    };
    return buttons;
}

// Keeps the order of keys, so the first name returned is the one to show. The result is empty for
// an entry without keys and for one whose keys belong to the other front end, such as Quit on the
// page.
std::vector<std::string> MenuItem::KeysOn(FrontEnd frontEnd) const {
    std::vector<std::string> names;
    for (const Shortcut& key : keys) {
        if (key.UsedOn(frontEnd)) names.push_back(key.name);
    }
    return names;
}

// latin is 0 where the place holds a punctuation mark in the Latin layout, such as Comma or Slash;
// those places can be found by their Cyrillic letter or their code, not by a Latin letter.
std::span<const LetterKey> LetterKeys() {
    static constexpr LetterKey keys[] = {
        {"KeyQ", 24, 'Q', "ы"}, {"KeyW", 25, 'W', "у"}, {"KeyE", 26, 'E', "е"},
        {"KeyR", 27, 'R', "и"}, {"KeyT", 28, 'T', "ш"}, {"KeyY", 29, 'Y', "щ"},
        {"KeyU", 30, 'U', "к"}, {"KeyI", 31, 'I', "с"}, {"KeyO", 32, 'O', "д"},
        {"KeyP", 33, 'P', "з"}, {"BracketLeft", 34, 0, "ц"}, {"KeyA", 38, 'A', "ь"},
        {"KeyS", 39, 'S', "я"}, {"KeyD", 40, 'D', "а"}, {"KeyF", 41, 'F', "о"},
        {"KeyG", 42, 'G', "ж"}, {"KeyH", 43, 'H', "г"}, {"KeyJ", 44, 'J', "т"},
        {"KeyK", 45, 'K', "н"}, {"KeyL", 46, 'L', "в"}, {"Semicolon", 47, 0, "м"},
        {"Quote", 48, 0, "ч"}, {"KeyZ", 52, 'Z', "ю"}, {"KeyX", 53, 'X', "й"},
        {"KeyC", 54, 'C', "ъ"}, {"KeyV", 55, 'V', "э"}, {"KeyB", 56, 'B', "ф"},
        {"KeyN", 57, 'N', "х"}, {"KeyM", 58, 'M', "п"}, {"Comma", 59, 0, "р"},
        {"Period", 60, 0, "л"}, {"Slash", 61, 0, "б"},
    };
    return keys;
}

// Takes the character after the first '&' and lowers its case by hand, byte by byte, without a
// locale. The letter must be ASCII or a two-byte UTF-8 letter. Without an '&', or with one as the
// last character, the result is empty.
std::string AccessLetter(std::string_view text) {
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size()) return {};
    // The byte is made unsigned first: where char is signed, a Cyrillic lead byte would be
    // negative and would pass the ASCII test below.
    const auto lead = static_cast<unsigned char>(text[at + 1]);
    if (lead < 0x80) {
        return std::string(1, static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead));
    }
    // A lead byte with nothing after it is a letter cut short, and reading on would pass the end
    // of the text.
    if (at + 2 >= text.size()) return {};
    // Two-byte Cyrillic: А..Я (U+0410..U+042F) to а..я (U+0430..U+044F).
    unsigned code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
    // The capitals А to Я lie exactly 0x20 below their small letters. Small letters and letters
    // outside this range pass unchanged.
    if (code >= 0x410 && code <= 0x42F) code += 0x20;
    // Puts the code back into two bytes. The lead byte may change with the case: Р is D0 A0, code
    // 0x420, which becomes 0x440 and is written D1 80. Adding 0x20 to the second byte alone would
    // be wrong for such letters. The braces make a string of these two characters, not a count and
    // a character.
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

// Drops each '&', not just the first. Working byte by byte does not harm the Cyrillic text, since
// in UTF-8 the bytes of a multi-byte letter are all 0x80 or above and cannot equal '&'.
std::string WithoutAccess(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        if (c != '&') plain += c;
    }
    return plain;
}

}  // namespace quillot

namespace quillot {

namespace {

// Searches depth first, in menu order, and returns a pointer into items, valid as long as that
// vector is unchanged. nullptr means the command is neither here nor in a submenu.
const MenuItem* EntryIn(const std::vector<MenuItem>& items, Command command) {
    for (const MenuItem& item : items) {
        // The kind is tested because separators and submenus carry the default command NewRow and
        // would otherwise match a search for it.
        if (item.kind == MenuItem::Kind::Entry && item.command == command) return &item;
        // For an entry or a separator items is empty, so this call returns nullptr at once; it
        // finds something in submenus such as the one by difficulty.
        if (const MenuItem* inner = EntryIn(item.items, command)) return inner;
    }
    return nullptr;
}

// Pairs a command with its spelling in the marks of the help texts. CommandName reads the table
// one way and CommandNamed the other.
struct Named {
    Command command;
    std::string_view name;
};

// Holds the whole Command enum at present, in an order of its own that does not matter. The
// compiler does not check it: a command added to the enum but not here gets an empty CommandName,
// and marks that name it stay unresolved.
constexpr Named CommandNames[] = {
    {Command::NewRow, "NewRow"},         {Command::NewEasyRow, "NewEasyRow"},
    {Command::NewMediumRow, "NewMediumRow"}, {Command::NewHardRow, "NewHardRow"},
    {Command::TypeRow, "TypeRow"},       {Command::CopyRow, "CopyRow"},
    {Command::Restart, "Restart"},       {Command::TakeBack, "TakeBack"},
    {Command::Statistics, "Statistics"}, {Command::Quit, "Quit"},
    {Command::Left, "Left"},             {Command::Right, "Right"},
    {Command::Undo, "Undo"},             {Command::Redo, "Redo"},
    {Command::CursorLeft, "CursorLeft"}, {Command::CursorRight, "CursorRight"},
    {Command::PickAtCursor, "PickAtCursor"}, {Command::Hint, "Hint"},
    {Command::StepForward, "StepForward"}, {Command::StepBack, "StepBack"},
    {Command::Review, "Review"},         {Command::Judge, "Judge"},
    {Command::ShowDistance, "ShowDistance"}, {Command::ZoomIn, "ZoomIn"},
    {Command::ZoomOut, "ZoomOut"},       {Command::ZoomReset, "ZoomReset"},
    {Command::ZoomTo, "ZoomTo"},         {Command::CandyNumbers, "CandyNumbers"},
    {Command::ZoomFit, "ZoomFit"},       {Command::FullScreen, "FullScreen"},
    {Command::Rules, "Rules"},           {Command::SolverPage, "SolverPage"},
    {Command::About, "About"},           {Command::OpenMenu, "OpenMenu"},
    {Command::ShowCode, "ShowCode"},     {Command::CopyGame, "CopyGame"},
    {Command::OpenGame, "OpenGame"},     {Command::Worksheet, "Worksheet"},
    {Command::Presentation, "Presentation"},
};

// The spelling must match exactly, capitals included: "Redo" is found, "redo" is not.
std::optional<Command> CommandNamed(std::string_view name) {
    for (const Named& named : CommandNames) {
        if (named.name == name) return named.command;
    }
    return std::nullopt;
}

// An entry of the menus or a shortcut of none.
const MenuItem* AnyEntry(Command command) {
    // The menus come first, so a command that stood in both places would show its menu keys.
    if (const MenuItem* item = EntryOf(command)) return item;
    return EntryIn(ExtraShortcuts(), command);
}

std::vector<std::string> KeysOn(const MenuItem& item, FrontEnd frontEnd) {
    return item.KeysOn(frontEnd);
}

// The first key of a command on a front end as the keyboard names it; empty for none.
std::string FirstKey(Command command, FrontEnd frontEnd) {
    const MenuItem* item = AnyEntry(command);
    if (item == nullptr || KeysOn(*item, frontEnd).empty()) return {};
    return words::KeyName(KeysOn(*item, frontEnd).front());
}

// Gives the words for one mark, already split at its first colon. nullopt means that the mark
// cannot be resolved, and FilledLine then leaves it as written and reports it; an empty string is
// a valid answer that fills in nothing.
std::optional<std::string> Resolved(std::string_view kind, std::string_view name,
                                    FrontEnd frontEnd) {
    // The name must be empty, so "{min}" resolves while "{min:x}" falls through to the end as
    // unknown.
    if (kind == "min" && name.empty()) return std::to_string(MinRowSize);
    if (kind == "max" && name.empty()) return std::to_string(MaxRowSize);
    if (kind == "key" || kind == "withkey") {
        const std::optional<Command> command = CommandNamed(name);
        if (!command || AnyEntry(*command) == nullptr) return std::nullopt;
        const std::string key = FirstKey(*command, frontEnd);
        // A missing key is no error here but is one for "key" below. Quit has no key on the page,
        // so there "{withkey:Quit}" becomes nothing, while "{key:Quit}" stays as written and is
        // reported.
        if (kind == "withkey") return key.empty() ? key : " (" + key + ")";
        return key.empty() ? std::nullopt : std::optional(key);
    }
    if (kind == "entry" || kind == "menu") {
        const std::optional<Command> command = CommandNamed(name);
        if (!command) return std::nullopt;
        if (kind == "menu") {
            const Menu* menu = MenuOf(*command);
            return menu != nullptr ? std::optional(WithoutAccess(menu->title)) : std::nullopt;
        }
        // EntryOf is used and not AnyEntry, since an extra shortcut is not an entry a reader could
        // find in a menu.
        const MenuItem* item = EntryOf(*command);
        return item != nullptr ? std::optional(WithoutAccess(item->text)) : std::nullopt;
    }
    if (kind == "button") {
        const std::optional<Command> command = CommandNamed(name);
        // A name can be a real command and still fail here: "{button:Undo}" is unresolved because
        // no panel button runs Undo.
        for (const PanelButton& button : PanelButtons()) {
            if (command && button.command == *command) return std::string(button.text);
        }
        return std::nullopt;
    }
    if (kind == "control") {
        // These names are a list of their own and not commands: "{control:Left}" is the arrow's
        // words, while "{Left}" is the keys of the command.
        static constexpr std::pair<std::string_view, std::string_view> controls[] = {
            {"Undo", words::UndoButton}, {"Count", words::CountCaption},
            {"Size", words::SizeCaption}, {"Left", words::LeftArrow},
            {"Right", words::RightArrow}};
        for (const auto& [control, text] : controls) {
            if (control == name) return std::string(text);
        }
    }
    return std::nullopt;
}

// The end of the braces that open at `open`, nested ones included; npos when unclosed.
std::size_t Closing(std::string_view text, std::size_t open) {
    // The character at open must itself be '{', so that the depth starts at 1. In "{page:{Redo}}"
    // it rises to 2, the first '}' brings it back to 1, and the second one ends the mark.
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::string_view CommandName(Command command) {
    for (const Named& named : CommandNames) {
        if (named.command == command) return named.name;
    }
    return {};
}

const MenuItem* EntryOf(Command command) {
    for (const Menu& menu : MenuBar()) {
        if (const MenuItem* item = EntryIn(menu.items, command)) return item;
    }
    return nullptr;
}

const Menu* MenuOf(Command command) {
    for (const Menu& menu : MenuBar()) {
        if (EntryIn(menu.items, command) != nullptr) return &menu;
    }
    return nullptr;
}

// Joins the written forms in the order of the entry's keys. A repeat is noticed only against the
// key written last, so keys that are written alike must stand next to each other in the menu data,
// as Ctrl+Enter and Ctrl+Return do.
std::string KeysOf(Command command, FrontEnd frontEnd) {
    const MenuItem* item = AnyEntry(command);
    std::string text;
    if (item == nullptr) return text;
    for (const std::string& key : KeysOn(*item, frontEnd)) {
        const std::string written = words::KeyName(key);
        // The keypad's Enter and the main one are written alike.
        if (text == written || text.ends_with(", " + written)) continue;
        if (!text.empty()) text += ", ";
        text += written;
    }
    return text;
}

namespace {

// One line of a text, filled in; empty when a mark of keys names a command the front end has
// no key for, so that the line goes whole.
std::optional<std::string> FilledLine(std::string_view text, FrontEnd frontEnd,
                                      std::vector<std::string>* unknown) {
    std::string filled;
    filled.reserve(text.size());
    // Everything before done has been dealt with: copied, replaced or dropped. The search for the
    // next '{' starts there, so inserted words are not searched for marks again.
    std::size_t done = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', done)) {
        const std::size_t close = Closing(text, open);
        // With an unclosed brace the rest of the line is copied as it stands, together with any
        // marks in it.
        if (close == std::string_view::npos) break;
        filled += text.substr(done, open - done);
        done = close + 1;
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        // The first colon divides the mark, so a nested one stays whole: "desktop:{key:Hint}"
        // gives the kind "desktop" and the name "{key:Hint}". Without a colon, substr takes the
        // whole inner text as the kind.
        const std::size_t colon = inner.find(':');
        const std::string_view kind = inner.substr(0, colon);
        const std::string_view name =
            colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        if (kind == "desktop" || kind == "page") {
            const bool here = (kind == "page") == (frontEnd == FrontEnd::Page);
            // The other front end's words are checked too.
            const std::optional<std::string> said = FilledLine(name, frontEnd, unknown);
            // A nested mark of a keyless command empties just this block; the line around it
            // stays.
            if (here && said) filled += *said;
            continue;
        }
        // A bare name is tried as a command first; "{min}" and "{max}" are no commands and go on
        // to Resolved.
        if (colon == std::string_view::npos) {
            if (const std::optional<Command> command = CommandNamed(kind)) {
                const std::string keys = KeysOf(*command, frontEnd);
                // Gives up the whole line, including what was already filled in. Names already
                // added to unknown stay there.
                if (keys.empty()) return std::nullopt;
                filled += keys;
                continue;
            }
        }
        if (const std::optional<std::string> resolved = Resolved(kind, name, frontEnd)) {
            filled += *resolved;
            continue;
        }
        // The mark is copied with its braces, so that it can be seen in the finished text.
        filled += text.substr(open, close - open + 1);
        if (unknown != nullptr) unknown->emplace_back(text.substr(open, close - open + 1));
    }
    filled += text.substr(done);
    return filled;
}

}  // namespace

// Fills the text line by line, because a mark of a keyless command removes its line. A mark must
// therefore open and close on the same line.
std::string Filled(std::string_view text, FrontEnd frontEnd, std::vector<std::string>* unknown) {
    std::string filled;
    filled.reserve(text.size());
    // start may equal the size, which gives a last, empty line after a closing '\n' and one pass
    // for an empty text. The loop ends because end + 1 then exceeds the size.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const std::optional<std::string> line =
                FilledLine(text.substr(start, end - start), frontEnd, unknown)) {
            filled += *line;
            // The line break is added only with its line, so a dropped line leaves no gap: on the
            // page "a\n{Quit}\nb" becomes "a\nb". The last line gets no break that the text did
            // not have.
            if (end < text.size()) filled += '\n';
        }
        start = end + 1;
    }
    return filled;
}

// The story's heading is kept apart from its text and is joined on here, before filling. No list
// of unknown names is passed, so a mark that does not resolve shows up in the section with its
// braces.
std::vector<std::string> RulesHelp(FrontEnd frontEnd) {
    return {Filled(words::RulesOfPlay(), frontEnd),
            Filled(std::string(words::StoryHeading) + "\n" + std::string(words::RulesStory()),
                   frontEnd),
            Filled(words::HowToPlay(), frontEnd)};
}

std::string SolverHelp(FrontEnd frontEnd) {
    return Filled(words::HowTheSolverWorks(), frontEnd);
}

// Uses the menus alone, so the tip is empty for a command that has just an extra shortcut. A
// command without a key on this front end gets its words with no brackets.
std::string Tooltip(Command command, FrontEnd frontEnd) {
    const MenuItem* item = EntryOf(command);
    if (item == nullptr) return {};
    std::string tip = WithoutAccess(item->text);
    // The list is a temporary; binding it to a const reference keeps it alive until the function
    // returns.
    const std::vector<std::string>& keys = KeysOn(*item, frontEnd);
    if (!keys.empty()) tip += " (" + words::KeyName(keys.front()) + ")";
    return tip;
}

}  // namespace quillot
