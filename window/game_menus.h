// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's menu bar, made from the screen's menus: one action per entry, with its
// words, access letter and shortcuts, on the window so that the shortcuts work everywhere. Letter
// shortcuts and access letters work by the key's place in any layout: H with the Cyrillic
// layout on, and Alt+ the key of a menu title's Cyrillic access letter with the Latin one.
#pragma once

#include <QObject>

#include <vector>

#include "menus.h"

class QAction;
class QFont;
class QKeyEvent;
class QMainWindow;
class QMenu;

namespace quillot {

class GameScreen;

class GameMenus final : public QObject {
    Q_OBJECT
  public:
    explicit GameMenus(QMainWindow* window);

    // Shows each entry enabled, checked and shown as the screen says.
    void Show(const GameScreen& screen);
    // Whether the key is the shortcut of an entry, which a focused text box must not take;
    // and whether it is the copy entry's.
    bool IsShortcut(const QKeyEvent& key) const;
    bool IsCopy(const QKeyEvent& key) const;
    // Menus are windows of their own, which take no font from the game's.
    void SetFont(const QFont& font);
    // Opens the first menu, as F10 does on most desktops.
    void OpenFirst();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void Chosen(quillot::Command command, int value);
    // A menu is about to open: the screen's states may need the window's room.
    void Opening();

  private:
    struct Bound {
        QAction* action;
        Command command;
        int value;
    };

    void AddItems(QMenu* menu, const std::vector<MenuItem>& items);
    QAction* AddEntry(QMenu* menu, const MenuItem& item);
    // A key that matched nothing, by its place: the shortcut whose Latin letter is there, the
    // bar's menu or the open menu's entry whose access letter is there. True when it acted.
    bool ByPlace(QObject* watched, const QKeyEvent& key);

    QMainWindow* window_;
    std::vector<Bound> bound_;
    std::vector<QMenu*> menus_;
};

}  // namespace quillot
