// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus.h"

#include <algorithm>
#include <array>
#include <string>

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

MenuItem Entry(Command command, std::string text, std::vector<Shortcut> keys = {}) {
    return MenuItem{.command = command, .text = std::move(text), .keys = std::move(keys)};
}

MenuItem Toggle(Command command, std::string text) {
    MenuItem item = Entry(command, std::move(text));
    item.checkable = true;
    return item;
}

MenuItem Separator() {
    return MenuItem{.kind = Kind::Separator};
}

std::vector<MenuItem> ZoomEntries() {
    std::vector<MenuItem> items{
        Entry(Command::ZoomIn, "&Увеличете", {"Ctrl++", "Ctrl+="}),
        Entry(Command::ZoomOut, "&Намалете", {"Ctrl+-"}),
        Entry(Command::ZoomReset, "&Обичаен размер", {"Ctrl+0"}),
        Separator(),
        Toggle(Command::CandyNumbers, "Номера на &бонбоните"),
        Separator(),
    };
    for (const int percent : geometry::ZoomSteps) {
        MenuItem step = Toggle(Command::ZoomTo, std::to_string(percent) + " %");
        step.value = percent;
        items.push_back(step);
    }
    return items;
}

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
                 Entry(Command::TypeRow, "&Въведете ред…", {"Ctrl+E"}),
                 Entry(Command::CopyRow, "&Копирайте реда", {"Ctrl+C"}),
                 Separator(),
                 Entry(Command::Restart, "Започнете &отначало", {"Ctrl+R"}),
                 Entry(Command::TakeBack, "Върнете &предишната игра", {DesktopKey("Ctrl+Shift+N"), PageKey("Shift+F2")}),
                 Separator(),
                 Entry(Command::Statistics, "&Статистика"),
                 Separator(),
                 Entry(Command::Quit, "&Изход", {DesktopKey("Ctrl+Q")}),
             }},
        Menu{"MovesMenu", "&Ходове",
             {
                 Entry(Command::Left, "Двойката на&ляво", {"Ctrl+Left"}),
                 Entry(Command::Right, "Двойката на&дясно", {"Ctrl+Right"}),
                 Entry(Command::Undo, "Ход на&зад", {"Ctrl+Z"}),
                 Entry(Command::Redo, "Ход на&пред", {"Ctrl+Shift+Z", "Ctrl+Y"}),
                 Separator(),
                 Entry(Command::CursorLeft, "&Курсор наляво", {"Alt+Left"}),
                 Entry(Command::CursorRight, "Ку&рсор надясно", {"Alt+Right"}),
                 // Enter on the keypad and the main Enter key alike.
                 Entry(Command::PickAtCursor, "Изберете &бонбона под курсора",
                       {"Ctrl+Enter", "Ctrl+Return"}),
             }},
        Menu{"CoachMenu", "&Съвети",
             {
                 Entry(Command::Hint, "&Подсказка", {"H"}),
                 Entry(Command::StepForward, "Решението: стъпка &напред", {DesktopKey("Ctrl+."), PageKey("Alt+.")}),
                 Entry(Command::StepBack, "Решението: стъпка на&зад", {DesktopKey("Ctrl+,"), PageKey("Alt+,")}),
                 Entry(Command::Review, "Прегледайте &играта", {"Ctrl+G"}),
                 Separator(),
                 Toggle(Command::Judge, "&Оценявайте ходовете"),
                 Toggle(Command::ShowDistance, "Показвайте &разстоянието до подреждане"),
             }},
        Menu{"ZoomMenu", "&Мащаб", ZoomEntries()},
        Menu{"HelpMenu", "&Помощ",
             {
                 Entry(Command::Rules, "&Правила", {"F1"}),
                 Entry(Command::SolverPage, "&Как компютърът намира решението"),
                 Entry(Command::About, "&За играта"),
             }},
    };
}

}  // namespace

const std::vector<Menu>& MenuBar() {
    static const std::vector<Menu> menus = Build();
    return menus;
}

const std::vector<MenuItem>& ExtraShortcuts() {
    static const std::vector<MenuItem> extra{Entry(Command::OpenMenu, "Меню", {"F10"})};
    return extra;
}

std::span<const PanelButton> PanelButtons() {
    static constexpr PanelButton buttons[] = {
        {"ResultHint", words::HintButton, Command::Hint},
        {"ResultNewRow", words::NewRowButton, Command::NewRow},
        {"ResultRestart", words::RestartButton, Command::Restart},
        {"ResultReview", words::ReviewButton, Command::Review},
    };
    return buttons;
}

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

std::string AccessLetter(std::string_view text) {
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[at + 1]);
    if (lead < 0x80) {
        return std::string(1, static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead));
    }
    if (at + 2 >= text.size()) return {};
    // Two-byte Cyrillic: А..Я (U+0410..U+042F) to а..я (U+0430..U+044F).
    unsigned code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
    if (code >= 0x410 && code <= 0x42F) code += 0x20;
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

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

const MenuItem* EntryOf(const std::vector<MenuItem>& items, Command command) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Entry && item.command == command) return &item;
        if (const MenuItem* inner = EntryOf(item.items, command)) return inner;
    }
    return nullptr;
}

// A command's menu entry, or its shortcut outside the menus.
const MenuItem* EntryOf(Command command) {
    for (const Menu& menu : MenuBar()) {
        if (const MenuItem* item = EntryOf(menu.items, command)) return item;
    }
    return EntryOf(ExtraShortcuts(), command);
}

// The commands by the names that WithKeys marks them with, in Command's order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Command::OpenMenu) + 1> Names{
    "NewRow",    "NewEasyRow", "NewMediumRow", "NewHardRow", "TypeRow",     "CopyRow",
    "Restart",   "TakeBack",   "Statistics",   "Quit",       "Left",        "Right",
    "Undo",      "Redo",       "CursorLeft",   "CursorRight", "PickAtCursor", "Hint",
    "StepForward", "StepBack", "Review",       "Judge",      "ShowDistance", "ZoomIn",
    "ZoomOut",   "ZoomReset",  "ZoomTo",       "CandyNumbers", "Rules",     "SolverPage",
    "About",     "OpenMenu",
};

}  // namespace

std::vector<std::string> MenuItem::KeysOn(FrontEnd frontEnd) const {
    std::vector<std::string> names;
    for (const Shortcut& key : keys) {
        if (key.UsedOn(frontEnd)) names.push_back(key.name);
    }
    return names;
}

std::string Tooltip(Command command, FrontEnd frontEnd) {
    const MenuItem* item = EntryOf(command);
    if (item == nullptr) return {};
    std::string tip = WithoutAccess(item->text);
    const std::vector<std::string> keys = item->KeysOn(frontEnd);
    if (!keys.empty()) tip += " (" + words::KeyName(keys.front()) + ")";
    return tip;
}

std::string KeysOf(Command command, FrontEnd frontEnd) {
    const MenuItem* item = EntryOf(command);
    std::string written;
    if (item == nullptr) return written;
    for (const std::string& key : item->KeysOn(frontEnd)) {
        written += (written.empty() ? "" : ", ") + words::KeyName(key);
    }
    return written;
}

std::string WithKeys(std::string_view text, FrontEnd frontEnd) {
    std::string result;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::string written;
        bool keyless = false;
        for (std::size_t open; (open = line.find('{')) != std::string_view::npos;) {
            const std::size_t close = line.find('}', open);
            if (close == std::string_view::npos) break;
            const std::string_view name = line.substr(open + 1, close - open - 1);
            const auto* named = std::find(Names.begin(), Names.end(), name);
            written += line.substr(0, open);
            if (named == Names.end()) {
                written += line.substr(open, close + 1 - open);  // not a mark: kept as it is
            } else {
                const std::string keys = KeysOf(static_cast<Command>(named - Names.begin()), frontEnd);
                keyless = keyless || keys.empty();
                written += keys;
            }
            line = line.substr(close + 1);
        }
        written += line;
        if (keyless) continue;
        if (!first) result += '\n';
        first = false;
        result += written;
    }
    return result;
}

}  // namespace quillot
