// SPDX-License-Identifier: GPL-3.0-or-later
// What a front end shows, decided in one place: the run of games with everything the player
// sees of it at the current zoom step, and the handling of every action. A front end routes
// input here and, after each action, draws what this says; it keeps no game state and makes no
// decision of its own. Plain C++20: no toolkit.
#pragma once

#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "fit.h"
#include "game_run.h"
#include "geometry.h"
#include "menus.h"
#include "presentation.h"
#include "worksheet.h"

namespace quillot {

// What a command leaves for the front end to do, beyond drawing the screen again.
enum class Effect {
    None,
    OpenRowDialog,
    CopyRow,  // put Game().Row() on the clipboard
    OpenReview,
    OpenStatistics,
    OpenRules,
    OpenSolverPage,
    OpenAbout,
    OpenMenu,
    Quit,
    ShowCode,        // show StartCode() large
    CopyGame,        // put GameText() on the clipboard
    OpenGameDialog,  // ask for a game's line, for OpenGame
    OpenWorksheet,   // ask for a worksheet's size, difficulty and rows, for MakeSheet
    Presentation,    // enter or leave the presentation view, as Presenting() says
    FullScreen,      // enter or leave full screen, as FullScreen() says
};

// One candy as it is drawn.
struct CandyView {
    char digit = '0';
    Rgb face;
    Rgb ink;                   // the digit's colour on that face
    bool picked = false;       // the pick mark at its foot
    bool underCursor = false;  // the keyboard cursor's outline
    bool lastMoved = false;    // the pair the last press moved, marked at its top
    geometry::Rect rect;
};

// The panel under the row: how to play, the line after an action, or a won game's result in
// its own colours, with a screen-reader alert; and its buttons.
struct PanelView {
    std::string headline = {};  // a won game's, in large bold type; empty during play
    std::string text = {};
    bool won = false;
    std::vector<Command> buttons = {};
    // A won game's row code, on a line of its own for the class to copy; empty during play.
    std::string code = {};
    // The headline and the text as one line, as a screen reader reads it.
    std::string Whole() const { return headline.empty() ? text : headline + " " + text; }
    friend bool operator==(const PanelView&, const PanelView&) = default;
};

class GameScreen {
  public:
    // random deals the rows; without one, start-up seeds a generator from the clock.
    explicit GameScreen(RandomSource random = {});

    // Start-up, before the size list's first entry is chosen and after it.
    void PrepareStartUp();
    void FinishStartUp();
    // The handlers of the window's controls: a size chosen in the size list, a click on
    // candy i, a click on an arrow button or on the undo button.
    void ChooseSize(int size);
    void ClickCandy(int i);
    void ClickArrow(Direction direction);
    void ClickUndo();
    // A menu entry, shortcut or panel button; value is a ZoomTo's percent.
    Effect Run(Command command, int value = 0);
    // After the solver's part for a row arrived: the action held for it runs now, or the
    // verdict it kept back is said. What that action leaves for the front end to do.
    Effect Resume();
    // A typed row, confirmed: a new game on it, or false and nothing changed.
    bool TypeRow(std::string_view row);
    // The room the game has now (fit.h): the zoom steps offered are those that fit, and while
    // the game fills its room (Filling()) the zoom follows the room's fit.
    void SetRoom(const fit::Room& room);
    // Fills the room from now on, or goes back to the zoom before it filled.
    void Fill(bool on);
    bool Filling() const { return filling_; }
    // Full screen as the front end has it; leaving it leaves filling too.
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }
    // A game's line pasted in: true with HandedIn() its game, or false with the reason said
    // and nothing changed.
    bool OpenGame(std::string_view line);
    // A worksheet for a class, dealt with the screen's generator; empty (and the reason said)
    // while the solver cannot answer for the size at once.
    std::optional<Worksheet> MakeSheet(int size, Difficulty difficulty, int count);
    // The front end whose keys the lines and the panel name; the desktop's until set.
    void SetFrontEnd(FrontEnd frontEnd) { frontEnd_ = frontEnd; }

    const GameRun& Play() const { return run_; }
    const GameSession& Session() const { return run_.Session(); }
    const CandyGame& Game() const { return run_.Game(); }

    int Zoom() const { return zoom_; }
    bool ZoomFits(int percent) const;
    // What the room's fit gives: the largest zoom, the layout (the rules text folded away on a
    // small screen) and whether a phone held upright should be turned.
    const fit::Fit& RoomFit() const { return fit_; }
    fit::Layout Layout() const { return fit_.layout; }
    // A control's rectangle at the zoom in the layout.
    geometry::Rect PlaceRect(const geometry::Place& place) const;
    // Whether a zoom key in that direction would change the zoom.
    bool CanZoom(int direction) const;
    // The size the size list shows as chosen.
    int ChosenSize() const { return Game().Size(); }
    CandyView Candy(int i) const;
    // The candies' numbers, 1 to N, in small type under the row, when they are shown.
    bool NumbersShown() const { return numbersShown_; }
    geometry::Rect NumberRect(int i) const;
    bool PlayEnabled() const { return Game().PlayEnabled(); }
    // The count box's text: the moves of a won game, else nothing.
    const std::string& CountText() const { return Game().CountText(); }
    // The numbers' rectangles, one per candy, or none while they are hidden.
    std::vector<geometry::Rect> NumberRects() const;
    // The type size of numbers in a band of that rectangle, in pixels.
    static double NumberPixels(geometry::Rect band) { return band.height * 9.0 / 7.0; }
    // Whether the solver answers for the row on show now.
    bool SolverReady() const;
    // An action waits for the solver's part for the row on show (only the web page's solver
    // ever makes one wait): it is held, or a press's verdict is, until Resume().
    bool Waiting() const { return held_.has_value() || verdictWaits_; }
    // The action held is a press, an undo, a redo or a restart: each records the row's distance
    // before and after it, which waits for its part.
    bool PressHeld() const;
    // The line after the last action, as the status bar shows it.
    const std::string& Line() const { return line_; }
    std::string MovesField() const;
    // Shown only when asked for.
    std::optional<std::string> DistanceField() const;
    PanelView Panel() const;
    // The weight (k <= n / 2) whose rows a deal by difficulty waits for the solver to answer.
    std::optional<int> DealWaitsFor() const {
        return dealWeight_ ? std::optional<int>(dealWeight_->k) : std::nullopt;
    }

    // Whether leaving now loses something: a game with moves (on show or put aside), or the
    // run's statistics of games won, hints or solution steps. A page asks before it is left.
    bool HasPlay() const;

    // The code of the row as dealt or typed in, which plays the same row anywhere.
    std::string StartCode() const;
    // The game as one line of text, as "copy the game" puts it on the clipboard.
    std::string GameText() const;
    // The game opened last from its line, for its review, and its row code.
    const GameSession* HandedIn() const { return handedIn_ ? &*handedIn_ : nullptr; }
    const std::string& HandedInCode() const { return handedInCode_; }
    // The presentation view: full screen, the story folded away, the solution by steps; and
    // what it shows on a screen of that size.
    bool Presenting() const { return presenting_; }
    PresentationView Presentation(geometry::Size screen) const;
    // The weights k of the solver's parts for the row's size that a front end without them
    // wants made, most wanted first: the one a deal by difficulty waits for, the one the row on
    // show needs, then every other, the weights rows have most often first.
    std::vector<int> PartsWanted() const;
    // How many of the first of those are wanted before any other is made.
    int UrgentParts() const;

    bool Enabled(Command command) const;
    bool Checked(Command command, int value = 0) const;
    bool Shown(Command command, int value = 0) const;

  private:
    // After an action changed the game: the line says the result while the row is solved,
    // else nothing until the action says more.
    void Changed();
    // Says so when the solver cannot answer for the row on show at once (only the web page's
    // solver ever makes one wait).
    bool SolverWaits();
    void Say(std::string_view line) { line_ = Filled(line, frontEnd_); }
    // Holds the action running now until the solver can answer, and says so.
    void Hold();
    // Whether a press, an undo, a redo or a restart must wait for the solver to answer for the
    // row: each records the distance after it (for the review and the verdicts), which must
    // never be worked out on the page's thread.
    bool RecordWaits() const;
    void Arrow(Direction direction);
    void Undo();
    void Deal(Difficulty difficulty);
    Effect Act(Command command, int value);
    void Started(Start start);
    void Press(Command command);
    void Verdict();
    // Marks the pair the history's last press moved, when it moved one.
    void MarkLastMove();
    void Hint();
    void StepForward();
    void StepBack();
    void Redo();
    void TakeBack();
    void MoveCursor(int step);
    void PickAtCursor();
    void StepZoom(int direction);
    void SetZoom(int percent);
    // The zoom one step from the current one that fits, or the current one.
    int NextZoom(int direction) const;

    RandomSource random_;
    FrontEnd frontEnd_ = FrontEnd::Desktop;
    GameRun run_;
    std::string line_;
    int zoom_ = 100;
    fit::Room room_;
    fit::Fit fit_;
    bool filling_ = false;
    bool fullScreen_ = false;
    // The filling began with full screen and ends with it.
    bool fillForFullScreen_ = false;
    // The zoom before the game filled its room.
    int zoomBefore_ = 100;
    int cursor_ = 0;
    bool cursorShown_ = false;
    bool judge_ = false;
    bool showDistance_ = false;
    bool numbersShown_ = true;
    // A deal by difficulty's weight, drawn and not dealt yet.
    struct DealWeight {
        Difficulty difficulty;
        int n;
        int k;
    };
    std::optional<DealWeight> dealWeight_;
    // The pair the last press moved, until the next action.
    std::optional<Move> lastMove_;
    std::optional<GameSession> handedIn_;
    std::string handedInCode_;
    bool presenting_ = false;
    // The action running, and the one held for the solver's part.
    struct Action {
        Command command;
        int value = 0;
        bool button = false;  // a play button's click, not a menu entry's or a key's
    };
    std::optional<Action> running_;
    std::optional<Action> held_;
    bool verdictWaits_ = false;
};

}  // namespace quillot
