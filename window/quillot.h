// The game window: the row of candies, the play buttons, the size list and the rules, and the
// handlers that pass the player's clicks to the model and show its state afterwards.
#pragma once

#include <QMainWindow>

#include <array>
#include <string>
#include <vector>

#include "candy_game.h"
#include "game_session.h"
#include "geometry.h"

class QAction;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace quillot {
class CandyLabel;
class ResultPanel;
class SizeList;
}

// A main window whose central widget, the client area, holds every control at a fixed place;
// the menu bar above it and the status bar below it leave the client area as it is.
class Quillot final : public QMainWindow {
    Q_OBJECT
  public:
    // The fonts at 100%: the window's and the candies', in points.
    static constexpr int WindowPoints = 12;
    static constexpr int CandyPoints = 24;

    // random deals the rows; without one, start-up seeds a generator from the clock.
    explicit Quillot(quillot::RandomSource random = {}, QWidget* parent = nullptr);
    ~Quillot() override;

    const quillot::CandyGame& Game() const { return session_.Game(); }
    const quillot::GameSession& Session() const { return session_; }

    // The play buttons, by their index in the Command1 group.
    enum PlayButton : int { LeftButton = 0, RightButton = 1, UndoButton = 2 };

    // The event handlers. Each runs one procedure of the model and then shows its state.
    // Start-up: deals the first row through the size list, as a user's click would.
    void Form_Load();
    // A size was chosen in the size list (the group's only member is 0): a new row.
    void List1_Click(int index);
    // Candy index was clicked: it becomes a pick.
    void Label1_Click(int index);
    // A play button: 0 sends the pair left, 1 right (each recorded for undo), 2 undoes.
    void Command1_Click(int index);

    // Starts a fresh game on a row of digits 0/1, as a deal would, and selects its size in the
    // size list without dealing. Returns false and changes nothing for any other text.
    bool LoadRow(const std::string& row);

    // The zoom in percent, one of geometry::ZoomSteps: every control's place and size, the
    // fonts and the pictures follow it. The menu offers only the steps that fit the screen.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    bool ZoomFits(int percent) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildClientArea();
    // Puts a control at its place at the zoom, names it after it, and keeps it for a new zoom.
    void PlaceControl(QWidget* widget, const quillot::geometry::Place& at);
    // The zoom menu's steps and keys (quillot_zoom.cpp).
    void BuildZoomMenu(QMenu* view);
    void ZoomIn() { StepZoom(1); }
    void ZoomOut() { StepZoom(-1); }
    void ZoomReset() { SetZoom(100); }
    void StepZoom(int direction);
    void ShowZoomSteps();
    void BuildButtons();
    void BuildTexts();
    void BuildTitles();
    // The story of the game, as the rules text and the rules window show it.
    static QString RulesText();
    // The menu bar, the status bar and the actions behind their shortcuts (quillot_menus.cpp).
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                       void (Quillot::*slot)());
    // Whether the key is one of the window's shortcuts that a focused text box must not take.
    bool IsPlayShortcut(const QKeyEvent& key) const;
    bool TextBoxHasSelection(const QObject* box) const;

    // What the menus and shortcuts do.
    void NewRow();
    void RestartRow();
    void PressLeft() { PressButton(LeftButton); }
    void PressRight() { PressButton(RightButton); }
    void PressUndo() { PressButton(UndoButton); }
    // A press of a play button, exactly as a click on it; nothing while it is disabled.
    void PressButton(PlayButton button);
    void RedoPress();
    void GiveHint();
    void OpenRowEntry();
    void CopyRow();
    void ShowRules();
    void ShowAbout();
    void Quit() { close(); }
    void CursorLeft() { MoveCursor(-1); }
    void CursorRight() { MoveCursor(1); }
    // The first use shows the cursor where it is; later ones move it by step, within the row.
    void MoveCursor(int step);
    // Picks the candy under the cursor as a click on it would; first shows the cursor if hidden.
    void PickAtCursor();
    void ShowCursor();

    // The coach: verdicts, the solution step by step, the review, rows by difficulty, taking
    // back a deal and the run's statistics (quillot_coach.cpp).
    void BuildCoach(QMenu* game, QMenu* help);
    void NewRowOf(quillot::Difficulty difficulty);
    void NewEasyRow() { NewRowOf(quillot::Difficulty::Easy); }
    void NewMediumRow() { NewRowOf(quillot::Difficulty::Medium); }
    void NewHardRow() { NewRowOf(quillot::Difficulty::Hard); }
    void TakeBackDeal();
    void SolutionForward();
    void SolutionBack();
    void ShowReview();
    void ShowStatistics();
    void ShowSolverPage();
    // What a press of an arrow button was worth, when the player asked to hear it.
    void SayVerdict();
    // After a deal or a typed row that put a game in progress aside.
    void SayPutAside();
    // The result panel and the status bar's fields after an operation.
    void ShowCoach();
    QString ResultText() const;

    // The status bar after an operation: the result while the row is solved, else nothing.
    void ShowStatus();
    void Say(const QString& message);
    // Makes the widgets show the model: candies (created or destroyed to match the row),
    // the count box and the enabled state of the play buttons.
    void ShowModel();
    void ShowRowLength();
    quillot::CandyLabel* MakeCandy(int index);
    void CentreOnScreen();

    quillot::RandomSource random_;
    quillot::GameSession session_;

    QWidget* client_ = nullptr;
    std::vector<quillot::CandyLabel*> label1_;  // candy i at index i; candy 0 always exists
    std::array<QLabel*, 3> label2_{};
    std::array<QPushButton*, 3> command1_{};
    quillot::SizeList* list1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;

    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* copy_ = nullptr;
    std::array<QAction*, 2> arrows_{};
    QList<QAction*> actions_;
    QWidget* rules_ = nullptr;

    quillot::ResultPanel* result_ = nullptr;
    QLabel* movesField_ = nullptr;
    QLabel* distanceField_ = nullptr;
    QAction* judge_ = nullptr;
    QAction* showDistance_ = nullptr;
    QAction* takeBack_ = nullptr;
    QAction* stepForward_ = nullptr;
    QAction* stepBack_ = nullptr;
    QWidget* solverPage_ = nullptr;
    QWidget* review_ = nullptr;

    struct Placed {
        QWidget* widget;
        quillot::geometry::Place place;
    };
    std::vector<Placed> placed_;  // every control but the candies, with its place
    int zoom_ = 100;
    bool zoomedIcons_ = false;  // the arrows show their 2x pictures scaled to the zoom
    QList<QAction*> zoomSteps_;

    int cursor_ = 0;  // the candy under the keyboard cursor
    bool cursorShown_ = false;
};
