// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "game_screen.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

// The key as a shortcut sees it: a key pressed on the keypad matches the same shortcut.
QKeySequence AsShortcut(const QKeyEvent& key) {
    return QKeySequence(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
}

QList<QKeySequence> Keys(const std::vector<std::string>& names) {
    QList<QKeySequence> keys;
    for (const std::string& name : names) {
        keys.append(QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText));
    }
    return keys;
}

}  // namespace

GameMenus::GameMenus(QMainWindow* window) : QObject(window), window_(window) {
    QMenuBar* bar = window->menuBar();
    bar->setAccessibleName(Words(words::MenuBar));
    for (const Menu& menu : MenuBar()) {
        QMenu* shown = bar->addMenu(Words(menu.title));
        shown->setObjectName(QString::fromStdString(menu.objectName));
        shown->setAccessibleName(Words(WithoutAccess(menu.title)));
        menus_.push_back(shown);
        AddItems(shown, menu.items);
    }
    for (const MenuItem& item : ExtraShortcuts()) {
        auto* action = new QAction(Words(item.text), window);
        action->setShortcuts(Keys(item.KeysOn(FrontEnd::Desktop)));
        connect(action, &QAction::triggered, this,
                [this, item] { emit Chosen(item.command, item.value); });
        window->addAction(action);
    }
    SetFont(window->font());
}

void GameMenus::AddItems(QMenu* menu, const std::vector<MenuItem>& items) {
    connect(menu, &QMenu::aboutToShow, this, &GameMenus::Opening);
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuItem::Kind::Submenu: {
                QMenu* submenu = menu->addMenu(Words(item.text));
                submenu->setObjectName(QString::fromStdString(item.objectName));
                submenu->setAccessibleName(Words(WithoutAccess(item.text)));
                menus_.push_back(submenu);
                AddItems(submenu, item.items);
                break;
            }
            case MenuItem::Kind::Entry:
                AddEntry(menu, item);
                break;
        }
    }
}

QAction* GameMenus::AddEntry(QMenu* menu, const MenuItem& item) {
    auto* action = new QAction(Words(item.text), window_);
    action->setShortcuts(Keys(item.KeysOn(FrontEnd::Desktop)));
    action->setCheckable(item.checkable);
    connect(action, &QAction::triggered, this,
            [this, command = item.command, value = item.value] { emit Chosen(command, value); });
    menu->addAction(action);
    // The zoom steps are chosen from the menu only; every other entry's keys work anywhere.
    if (item.command != Command::ZoomTo) window_->addAction(action);
    bound_.push_back({action, item.command, item.value});
    return action;
}

void GameMenus::Show(const GameScreen& screen) {
    for (const Bound& entry : bound_) {
        const bool enabled = screen.Enabled(entry.command);
        if (entry.action->isEnabled() != enabled) entry.action->setEnabled(enabled);
        if (entry.action->isCheckable()) {
            entry.action->setChecked(screen.Checked(entry.command, entry.value));
        }
        if (entry.command == Command::ZoomTo) {
            entry.action->setVisible(screen.Shown(entry.command, entry.value));
        }
    }
}

bool GameMenus::IsShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed = AsShortcut(key);
    return std::any_of(bound_.begin(), bound_.end(), [&](const Bound& entry) {
        return entry.command != Command::ZoomTo && entry.action->shortcuts().contains(pressed);
    });
}

bool GameMenus::IsCopy(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(bound_.begin(), bound_.end(), [&](const Bound& entry) {
        return entry.command == Command::CopyRow && entry.action->shortcuts().contains(pressed);
    });
}

void GameMenus::SetFont(const QFont& font) {
    for (QMenu* menu : window_->findChildren<QMenu*>()) menu->setFont(font);
}

void GameMenus::OpenFirst() {
    window_->menuBar()->setActiveAction(menus_.front()->menuAction());
}

}  // namespace quillot
