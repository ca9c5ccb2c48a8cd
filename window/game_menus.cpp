// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_menus.h"

#include <QAction>
#include <QApplication>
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

// The letter key at the key's place on the keyboard (its X keycode), or null.
const LetterKey* KeyAt(const QKeyEvent& key) {
    for (const LetterKey& letter : LetterKeys()) {
        // On X11 the native scan code is the X keycode, which names the physical key and stays the
        // same in every layout.
        if (static_cast<quint32>(letter.xKeycode) == key.nativeScanCode()) return &letter;
    }
    return nullptr;
}

// True for exactly one ASCII character, so digits, signs and the control characters that Ctrl with
// a letter yields pass too; empty text does not.
bool IsLatin(const QString& text) {
    return text.size() == 1 && text.at(0).unicode() < 0x80;
}

QList<QKeySequence> Keys(const std::vector<std::string>& names) {
    QList<QKeySequence> keys;
    for (const std::string& name : names) {
        // The portable form reads names such as "Ctrl" the same way whatever language the
        // interface uses.
        keys.append(QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText));
    }
    return keys;
}

}  // namespace

// Menus are built first, since SetFont reaches only those that exist. The filter goes on the whole
// application because an open menu is a window of its own, whose keys would not pass through the
// game window.
GameMenus::GameMenus(QMainWindow* window) : QObject(window), window_(window) {
    QMenuBar* bar = window->menuBar();
    bar->setAccessibleName(Words(words::MenuBar));
    for (const Menu& menu : MenuBar()) {
        QMenu* shown = bar->addMenu(Words(menu.title));
        shown->setObjectName(QString::fromStdString(menu.objectName));
        shown->setAccessibleName(Words(WithoutAccess(menu.title)));
        // Added before its submenus, so the front of menus_ is the first menu of the bar, as
        // OpenFirst expects.
        menus_.push_back(shown);
        AddItems(shown, menu.items);
    }
    for (const MenuItem& item : ExtraShortcuts()) {
        auto* action = new QAction(Words(item.text), window);
        action->setShortcuts(Keys(item.KeysOn(FrontEnd::Desktop)));
        // These actions are not put in bound_, so Show leaves their state alone and IsShortcut
        // does not report their keys.
        connect(action, &QAction::triggered, this,
                [this, item] { emit Chosen(item.command, item.value); });
        window->addAction(action);
    }
    SetFont(window->font());
    qApp->installEventFilter(this);
}

bool GameMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && ByPlace(watched, *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool GameMenus::ByPlace(QObject* watched, const QKeyEvent& key) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys for other windows, such as dialogs, are left alone; menus are let through although they
    // are windows too.
    if (widget->window() != window_ && qobject_cast<QMenu*>(widget) == nullptr) return false;
    const LetterKey* place = KeyAt(key);
    if (place == nullptr) return false;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const QString cyrillic = QString::fromUtf8(place->cyrillic.data(),
                                               static_cast<qsizetype>(place->cyrillic.size()));
    // An open menu's entry, by the access letter at the key's place, with the Latin layout on:
    // the menu is given the key as the Cyrillic layout would have given it.
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        if (!IsLatin(key.text()) || (mods & ~(Qt::ShiftModifier | Qt::AltModifier)) != 0) return false;
        // This event carries no scan code and its text is not Latin, so it passes this same filter
        // untouched when sent and reaches the menu, which matches it by its text.
        QKeyEvent asCyrillic(QEvent::KeyPress, 0, mods, cyrillic);
        QCoreApplication::sendEvent(menu, &asCyrillic);
        return true;
    }
    // A menu of the bar by its access letter, Alt with the Latin layout on.
    if (mods == Qt::AltModifier && IsLatin(key.text())) {
        for (QMenu* menu : menus_) {
            // menus_ holds submenus as well; only the bar's own menus have the bar as parent, and
            // only those can be opened from it.
            if (menu->parent() != window_->menuBar() ||
                QString::fromStdString(AccessLetter(menu->menuAction()->text().toStdString())) !=
                    cyrillic) {
                continue;
            }
            window_->menuBar()->setActiveAction(menu->menuAction());
            return true;
        }
        return false;
    }
    // A letter shortcut with another layout on: the Latin letter at the key's place.
    const bool latinKey = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    // A Latin key is left to Qt, which matches its shortcut unaided. With a Cyrillic layout on,
    // the key at H arrives as a Cyrillic letter, gets past this line and is looked up as H. A
    // place with no Latin letter has nothing to look up.
    if (latinKey || IsLatin(key.text()) || place->latin == 0) return false;
    const QKeySequence latin(QKeyCombination(mods, static_cast<Qt::Key>(place->latin)));
    for (const Bound& entry : bound_) {
        if (entry.command == Command::ZoomTo || !entry.action->shortcuts().contains(latin)) continue;
        // A disabled entry does nothing but still uses up the key, so the letter does not go on to
        // the focused widget.
        if (entry.action->isEnabled()) entry.action->trigger();
        return true;
    }
    return false;
}

void GameMenus::AddItems(QMenu* menu, const std::vector<MenuItem>& items) {
    // Submenus come through here too, so Opening is also sent when one of them opens.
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
    // The window owns the action; the menu only lists it.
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

// Applies the screen's state to every entry in bound_. Enabling goes by command alone, while
// checks and visibility also depend on the value, so entries that share a command can differ
// there.
void GameMenus::Show(const GameScreen& screen) {
    for (const Bound& entry : bound_) {
        const bool enabled = screen.Enabled(entry.command);
        if (entry.action->isEnabled() != enabled) entry.action->setEnabled(enabled);
        if (entry.action->isCheckable()) {
            // Qt flips a checkable action by itself when it is triggered; this sets the mark back
            // to what the screen says.
            entry.action->setChecked(screen.Checked(entry.command, entry.value));
        }
        if (entry.command == Command::ZoomTo) {
            entry.action->setVisible(screen.Shown(entry.command, entry.value));
        }
    }
}

// Disabled entries count too: their keys stay reserved even when pressing them would do nothing.
bool GameMenus::IsShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed = AsShortcut(key);
    return std::any_of(bound_.begin(), bound_.end(), [&](const Bound& entry) {
        return entry.command != Command::ZoomTo && entry.action->shortcuts().contains(pressed);
    });
}

bool GameMenus::IsCopy(const QKeyEvent& key) const {
    // The keypad modifier is kept here, unlike in IsShortcut, so a keypad key does not match a
    // copy shortcut written for the main keys.
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(bound_.begin(), bound_.end(), [&](const Bound& entry) {
        return entry.command == Command::CopyRow && entry.action->shortcuts().contains(pressed);
    });
}

void GameMenus::SetFont(const QFont& font) {
    // The search goes through all levels, so submenus get the font along with the bar's menus.
    for (QMenu* menu : window_->findChildren<QMenu*>()) menu->setFont(font);
}

void GameMenus::OpenFirst() {
    window_->menuBar()->setActiveAction(menus_.front()->menuAction());
}

}  // namespace quillot
