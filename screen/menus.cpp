// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus.h"

#include <string>

#include "geometry.h"
#include "words.h"

namespace quillot {

namespace {

using Kind = MenuItem::Kind;

MenuItem Entry(Command command, std::string text, std::vector<std::string> keys = {}) {
    return MenuItem{.command = command, .text = std::move(text), .keys = std::move(keys)};
}

MenuItem Toggle(Command command, std::string text) {
    MenuItem item = Entry(command, std::move(text));
    item.checkable = true;
    return item;
}

MenuItem Toggle(Command command, std::string text, std::vector<std::string> keys) {
    MenuItem item = Toggle(command, std::move(text));
    item.keys = std::move(keys);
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
        Toggle(Command::ZoomFit, "По &екрана"),
        Toggle(Command::FullScreen, "&Цял екран", {"F11"}),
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
                 Entry(Command::NewRow, "&Нов ред", {"F2", "Ctrl+N"}),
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
                 Entry(Command::TakeBack, "Върнете &предишната игра", {"Ctrl+Shift+N"}),
                 Separator(),
                 Entry(Command::Statistics, "&Статистика"),
                 Separator(),
                 Entry(Command::Quit, "&Изход", {"Ctrl+Q"}),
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
                 Entry(Command::StepForward, "Решението: стъпка &напред", {"Ctrl+."}),
                 Entry(Command::StepBack, "Решението: стъпка на&зад", {"Ctrl+,"}),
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

}  // namespace

std::string Tooltip(Command command) {
    for (const Menu& menu : MenuBar()) {
        const MenuItem* item = EntryOf(menu.items, command);
        if (item == nullptr) continue;
        std::string tip = WithoutAccess(item->text);
        if (!item->keys.empty()) tip += " (" + words::KeyName(item->keys.front()) + ")";
        return tip;
    }
    return {};
}

}  // namespace quillot
