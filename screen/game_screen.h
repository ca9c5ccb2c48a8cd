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
    FullScreen,  // enter or leave full screen as FullScreen() says
};

// One candy as it is drawn.
struct CandyView {
    char digit = '0';
    Rgb face;
    Rgb ink;                   // the digit's colour on that face
    bool picked = false;       // the pick mark at its foot
    bool underCursor = false;  // the keyboard cursor's outline
    bool stepMoved = false;    // the pair the last solution step moved, marked at its top
    geometry::Rect rect;
};

// The panel under the row: how to play, the line after an action, or a won game's result in
// its own colours, with a screen-reader alert; and its buttons.
struct PanelView {
    std::string headline = {};  // a won game's, in large bold type; empty during play
    std::string text = {};
    bool won = false;
    std::vector<Command> buttons = {};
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
    // The action held is an arrow press or a redo that would win: a win asks for the row's
    // distance, which waits for its part.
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
    void Say(std::string_view line) { line_ = line; }
    // Holds the action running now until the solver can answer, and says so.
    void Hold();
    // Whether a press the way given (or a redo, without one) would win before the solver can
    // answer for the row.
    bool WinWaits(std::optional<Direction> press) const;
    void Arrow(Direction direction);
    void Undo();
    void Deal(Difficulty difficulty);
    Effect Act(Command command, int value);
    void Started(Start start);
    void Press(Command command);
    void Verdict();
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
    // The pair the last solution step moved, until the game changes again.
    std::optional<Move> stepMark_;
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
