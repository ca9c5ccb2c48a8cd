// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: draws what the screen layer (GameScreen) says, and routes the player's
// clicks and keys to it. It keeps no game state and decides nothing of its own.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game_screen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillot {
class CandyLabel;
class CandyNumbers;
class GameMenus;
class HelpWindows;
class ResultPanel;
class SizeList;
class StatusFields;
class WindowZoom;
}

// A main window whose central widget, the client area, holds every control at a fixed place;
// the menu bar above it and the status bar below it leave the client area as it is.
class Quillot final : public QMainWindow {
    Q_OBJECT
  public:
    // random deals the rows; without one, start-up seeds a generator from the clock.
    explicit Quillot(quillot::RandomSource random = {}, QWidget* parent = nullptr);
    ~Quillot() override;

    const quillot::GameScreen& Screen() const { return screen_; }
    const quillot::CandyGame& Game() const { return screen_.Game(); }
    const quillot::GameSession& Session() const { return screen_.Session(); }

    // The play buttons, by their index in the Command1 group.
    enum PlayButton : int { LeftButton = 0, RightButton = 1, UndoButton = 2 };

    // The event handlers, each passing its event to the screen and drawing what it says.
    // Start-up: deals the first row through the size list, as a user's click would.
    void Form_Load();
    // A size was chosen in the size list (the group's only member is 0): a new row.
    void List1_Click(int index);
    // Candy index was clicked: it becomes a pick.
    void Label1_Click(int index);
    // A play button: 0 sends the pair left, 1 right (each recorded for undo), 2 undoes.
    void Command1_Click(int index);
    // A menu entry, shortcut or button of the result panel.
    void Run(quillot::Command command, int value = 0);

    // Starts a fresh game on a row of digits 0/1, as a deal would, and selects its size in the
    // size list without dealing. Returns false and changes nothing for any other text.
    bool LoadRow(const std::string& row);
    // Opens the review of a game handed in as a line; false, with the reason said, and nothing
    // changed for a bad line.
    bool OpenGame(const std::string& line);

    // The zoom in percent, one of geometry::ZoomSteps; the menu offers only the steps that
    // fit the screen.
    int Zoom() const { return screen_.Zoom(); }
    void SetZoom(int percent) { Run(quillot::Command::ZoomTo, percent); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildClientArea();
    void BuildButtons();
    void BuildTexts();
    void BuildTitles();
    bool TextBoxHasSelection(const QObject* box) const;
    // What a command leaves to the window: a dialog, a window, the clipboard, the menu.
    void Do(quillot::Effect effect);
    void OpenRowEntry();
    void OpenGameLine();
    void OpenWorksheet();
    // Enters or leaves the presentation view as the screen says.
    void ShowPresentation();
    // Tells the screen its room: the screen less the frame for a window at its own size, the
    // window's inside when it is maximised, full screen or dragged larger; with the bars.
    void MeasureRoom();
    // Maximised, full screen or dragged to another size, the game fills the window's inside at
    // the fit's zoom, centred; called on every change of the client area's size.
    void Refit();
    // Back to the window at its own size and the zoom it had, once neither maximised nor full.
    void LeaveStretch();
    // The size of the client area at the zoom and of the bars, as the window's own.
    void TakeOwnSize();

    // Draws what the screen says: candies (created or destroyed to match the row), the count
    // box, the play buttons, the menus, the status bar, the result panel and the zoom.
    void ShowScreen();
    void ShowRowLength();
    quillot::CandyLabel* MakeCandy(int index);
    // The captions, the undo button, the size list and the count box in a face small enough
    // for their texts, at the zoom shown.
    void FitTexts();
    void CentreOnScreen();
    // The window manager's frame is known only once the window is shown.
    bool framed_ = false;
    bool refitting_ = false;

    quillot::GameScreen screen_;

    QWidget* client_ = nullptr;
    std::vector<quillot::CandyLabel*> label1_;  // candy i at index i; candy 0 always exists
    std::array<QLabel*, 3> label2_{};
    std::array<QPushButton*, 3> command1_{};
    quillot::SizeList* list1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    quillot::CandyNumbers* numbers_ = nullptr;

    std::unique_ptr<quillot::WindowZoom> zoom_;
    quillot::GameMenus* menus_ = nullptr;
    quillot::ResultPanel* result_ = nullptr;
    quillot::StatusFields* status_ = nullptr;
    quillot::HelpWindows* help_ = nullptr;
};
