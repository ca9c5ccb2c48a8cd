// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "game_notation.h"
#include "palette.h"
#include "row_code.h"
#include "solver.h"
#include "solver_parts.h"
#include "words.h"

namespace quillot {

namespace {

// The clock's tick count since its epoch, so separate starts normally deal different rows.
std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// The lambda reads random_ at each draw instead of copying it, so a generator set later in
// PrepareStartUp reaches run_ too. While there is none, a draw gives 0.
GameScreen::GameScreen(RandomSource random)
    : random_(std::move(random)), run_([this] { return random_ ? random_() : 0.0f; }) {}

// Seeding comes second: without a given source, anything run_ draws during its own preparation is
// 0, and the clock's generator serves from then on.
void GameScreen::PrepareStartUp() {
    run_.PrepareStartUp();
    if (!random_) random_ = SeededRandom(ClockSeed());
}

void GameScreen::FinishStartUp() {
    run_.FinishStartUp();
    Changed();
}

// Wipes what the previous action left on the screen, so callers say their own line and mark the
// moved pair after this, never before. The cursor is clamped because a new row may be shorter than
// the old one.
void GameScreen::Changed() {
    cursor_ = std::clamp(cursor_, 0, Game().LastIndex());
    lastMove_.reset();
    // Cleared before Panel() is asked, since a won panel appends a line that differs from its
    // result; the old line would otherwise end up inside the new one.
    line_.clear();
    if (Session().Won()) line_ = Panel().Whole();
}

// Asks and holds in one step: on true the running action is already kept for Resume() and the
// caller must return without touching the game.
bool GameScreen::SolverWaits() {
    if (SolverReady()) return false;
    Hold();
    return true;
}

// Copies running_, so the entry points set running_ before they call anything that may come here.
// The line is said now; the action itself runs again from the start in Resume().
void GameScreen::Hold() {
    Say(words::SolverNotReady);
    held_ = running_;
}

// Only asks, unlike SolverWaits(), so callers can add conditions before holding. A row whose play
// is disabled never waits.
bool GameScreen::RecordWaits() const {
    return !SolverReady() && PlayEnabled();
}

bool GameScreen::SolverReady() const {
    return quillot::SolverReady(Game().Row());
}

// A hint, a solution step, a review or a deal by difficulty can be held as well, but does not
// count here.
bool GameScreen::PressHeld() const {
    return held_ && (held_->command == Command::Left || held_->command == Command::Right ||
                     held_->command == Command::Undo || held_->command == Command::Redo ||
                     held_->command == Command::Restart);
}

// Runs what waited. If the solver still has no answer, the action passes through Hold() again and
// stays waiting for the next call.
Effect GameScreen::Resume() {
    if (held_) {
        // Copied out and cleared first, because running the action may fill held_ anew and Run()
        // resets it.
        const Action action = *held_;
        held_.reset();
        if (!action.button) return Run(action.command, action.value);
        // A button's click goes back to Undo() or Arrow() directly, as it first came, so it does
        // not gain the explanations that Press() adds for menu entries and keys.
        running_ = action;
        if (action.command == Command::Undo) {
            Undo();
        } else {
            Arrow(action.command == Command::Left ? Direction::Left : Direction::Right);
        }
        running_.reset();
        return Effect::None;
    }
    if (verdictWaits_) {
        // Cleared before the call, since Verdict() sets it again when the solver is still not
        // ready.
        verdictWaits_ = false;
        Verdict();
    }
    return Effect::None;
}

// A waiting action or verdict is dropped even when the size is out of range and no row is dealt.
void GameScreen::ChooseSize(int size) {
    held_.reset();
    verdictWaits_ = false;
    if (size < MinRowSize || size > MaxRowSize) return;
    Started(run_.Deal(size));
}

// Any deals at once; the other difficulties first need the solver to be ready for the drawn
// weight, and are held until it is.
void GameScreen::Deal(Difficulty difficulty) {
    const int n = ChosenSize();
    if (difficulty == Difficulty::Any) {
        Started(run_.Deal(n));
        return;
    }
    // The weight is drawn first and kept until the solver answers for its rows.
    if (!dealWeight_ || dealWeight_->difficulty != difficulty || dealWeight_->n != n) {
        // Drawn only when no weight is kept for this difficulty and size. A held deal that resumes
        // thus asks for the same k; a fresh draw could name another weight and wait again.
        const int k = WeightWithin(n, BandOf(n, difficulty), random_ ? random_() : 0.0f);
        dealWeight_ = DealWeight{difficulty, n, k};
    }
    if (!SolverReadyForWeight(n, dealWeight_->k)) {
        Hold();
        return;
    }
    // Copied before the reset, which destroys the kept weight; the next deal then draws its own.
    const int k = dealWeight_->k;
    dealWeight_.reset();
    Started(run_.Deal(n, difficulty, k));
}

// A refused start leaves the line and the marks as they were. The note about the game put aside
// follows Changed(), which would clear it.
void GameScreen::Started(Start start) {
    if (start == Start::Refused) return;
    Changed();
    if (start == Start::GameAside) Say(words::PutAside);
}

// Whatever was waiting is dropped even if the row is refused.
bool GameScreen::TypeRow(std::string_view row) {
    held_.reset();
    verdictWaits_ = false;
    const Start start = run_.Load(row);
    Started(start);
    return start != Start::Refused;
}

void GameScreen::ClickCandy(int i) {
    held_.reset();
    verdictWaits_ = false;
    run_.Pick(i);
    Changed();
}

// Calls Arrow() and not Press(), so a click that moves nothing gets no explanation. The button
// flag lets Resume() repeat the click in the same way.
void GameScreen::ClickArrow(Direction direction) {
    held_.reset();
    verdictWaits_ = false;
    running_ = Action{direction == Direction::Left ? Command::Left : Command::Right, 0, true};
    Arrow(direction);
    running_.reset();
}

void GameScreen::ClickUndo() {
    held_.reset();
    verdictWaits_ = false;
    running_ = Action{Command::Undo, 0, true};
    Undo();
    running_.reset();
}

// The order matters: Changed() clears the mark and the line, so the moved pair is marked and the
// verdict said after it. If the press must wait, nothing is recorded yet.
void GameScreen::Arrow(Direction direction) {
    if (RecordWaits()) {
        Hold();
        return;
    }
    run_.Press(direction);
    Changed();
    MarkLastMove();
    Verdict();
}

void GameScreen::Undo() {
    if (RecordWaits()) {
        Hold();
        return;
    }
    run_.Undo();
    Changed();
}

// Presses from keys and menus, which explain themselves when they have no effect; with play
// disabled they do nothing at all.
void GameScreen::Press(Command command) {
    if (!PlayEnabled()) return;
    const bool undo = command == Command::Undo;
    // Read before the action, which changes the answer: undoing the only press leaves CanUndo()
    // false although the undo did apply.
    const bool applies = undo ? Game().CanUndo() : Game().CanMovePair();
    if (undo) {
        Undo();
    } else {
        Arrow(command == Command::Left ? Direction::Left : Direction::Right);
    }
    // Hold() has already said that the solver is not ready; the reason below would overwrite that
    // line.
    if (held_) return;
    // Presses that change nothing on the screen say why.
    if (!applies) Say(undo ? words::NothingToUndo : words::PickAPair);
}

// The history's first entry is the starting row, so a press exists only from two entries on. A
// press that moved nothing leaves no mark.
void GameScreen::MarkLastMove() {
    const auto history = Game().History();
    if (history.size() >= 2 && history.back().moved) lastMove_ = history.back().move;
}

// Says nothing when judging is off or the game is won, so the result line stays. When the solver
// is not ready, only the verdict waits: the press itself is already in the game.
void GameScreen::Verdict() {
    if (!judge_ || Session().Won()) return;
    if (!SolverReady()) {
        Say(words::SolverNotReady);
        verdictWaits_ = true;
        return;
    }
    const std::optional<PressRecord> press = Session().LastPress();
    if (!press) return;
    switch (press->Judged()) {
        case Verdict::None:
            return;
        case Verdict::Best:
            Say(words::Best(press->after));
            return;
        case Verdict::NoProgress:
            Say(words::NoProgress(press->after));
            return;
        case Verdict::Mistake:
            Say(words::Mistake(press->Cost(), press->after));
            return;
    }
}

// With play disabled the solver is not waited for, and GiveHint() decides. The line gets one less
// than the advice's remaining count, so 4 remaining is told as 3 after the move.
void GameScreen::Hint() {
    if (PlayEnabled() && SolverWaits()) return;
    const std::optional<Advice> advice = run_.GiveHint();
    if (!advice) return;
    Changed();
    Say(words::Hint(advice->move.direction, advice->remaining - 1));
}

void GameScreen::StepForward() {
    if (PlayEnabled() && SolverWaits()) return;
    if (run_.StepForward() == Outcome::NotApplicable) return;
    Changed();
    MarkLastMove();
    if (Session().Won()) return;  // the result says the rest
    Say(words::SolutionStep(Game().History().back().move, Session().Distance()));
}

// A won game returns first, so it neither loses its result line nor holds an action for the
// solver.
void GameScreen::StepBack() {
    if (Session().Won() || SolverWaits()) return;
    if (run_.StepBack() == Outcome::NotApplicable) {
        Say(words::NothingToUndo);
        return;
    }
    Changed();
    Say(words::StepBack(Session().Distance()));
}

void GameScreen::Redo() {
    if (Session().Won()) return;
    // With nothing to redo there is no distance to wait for, so that case passes on and is
    // answered at once.
    if (RecordWaits() && Game().CanRedo()) {
        Hold();
        return;
    }
    const Outcome outcome = run_.Redo();
    if (outcome == Outcome::NotApplicable) {
        Say(words::NothingToRedo);
        return;
    }
    Changed();
    MarkLastMove();
    if (outcome == Outcome::MovedNothing) Say(words::RedoneNothing);
}

void GameScreen::TakeBack() {
    if (!run_.TakeBackDeal()) {
        Say(words::NoGameAside);
        return;
    }
    Changed();
    Say(words::GameTakenBack);
}

// The first cursor key only shows the cursor where it is; later ones move it. From a hidden cursor
// at 0, one step right shows 0 and the next goes to 1. At either end it stays put.
void GameScreen::MoveCursor(int step) {
    if (cursorShown_) cursor_ = std::clamp(cursor_ + step, 0, Game().LastIndex());
    cursorShown_ = true;
    Changed();
    Say(words::CursorAt(cursor_, Game().Digit(cursor_),
                        cursor_ == Game().FirstPick() || cursor_ == Game().SecondPick()));
}

// With the cursor hidden this shows it and picks nothing, so a player never picks a candy without
// seeing which one.
void GameScreen::PickAtCursor() {
    if (!cursorShown_) {
        MoveCursor(0);
        return;
    }
    ClickCandy(cursor_);
}

// 100% and the room's own fit are always offered, even in a room too small for them.
bool GameScreen::ZoomFits(int percent) const {
    return percent == 100 || percent == fit_.zoom || fit::Fits(room_, fit_.layout, percent);
}

// Outside filling, a fit of 130 brings a zoom of 150 down to 130, and a fit of 80 brings it to
// 100; a zoom of 75 stays in both cases.
void GameScreen::SetRoom(const fit::Room& room) {
    room_ = room;
    fit_ = fit::FitRoom(room);
    if (filling_) {
        zoom_ = fit_.zoom;
    } else {
        // A zoom chosen above 100% follows a room that shrinks below it.
        zoom_ = std::min(zoom_, std::max(100, fit_.zoom));
    }
}

void GameScreen::Fill(bool on) {
    // Cleared even when nothing else changes: asking to fill while full screen already does so
    // makes the filling the player's own, and it then outlasts full screen.
    fillForFullScreen_ = false;
    if (on == filling_) return;
    filling_ = on;
    if (on) {
        zoomBefore_ = zoom_;
        zoom_ = fit_.zoom;
    } else {
        // The zoom steps and the reset turn filling_ off themselves instead of coming here, so the
        // zoom they choose is not replaced by the old one.
        zoom_ = zoomBefore_;
    }
}

// A repeated state is ignored, so a front end may report back the change that the FullScreen
// command has already made here.
void GameScreen::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    // Leaving full screen ends only the filling that entering it began.
    if (on && !filling_) {
        // The flag is set after the call because Fill() clears it.
        Fill(true);
        fillForFullScreen_ = true;
    } else if (!on && fillForFullScreen_) {
        Fill(false);
    }
    if (!on) fillForFullScreen_ = false;
}

geometry::Rect GameScreen::PlaceRect(const geometry::Place& place) const {
    return geometry::PixelRect(fit::PlaceIn(place, fit_.layout), zoom_);
}

// Any percent that is neither a listed step nor the room's fit is ignored and the zoom stays.
void GameScreen::SetZoom(int percent) {
    const auto& steps = geometry::ZoomSteps;
    if (percent == fit_.zoom || std::find(steps.begin(), steps.end(), percent) != steps.end()) {
        zoom_ = percent;
    }
}

int GameScreen::NextZoom(int direction) const {
    // The steps that fit and the room's fit, in order; the next one past the current zoom.
    int next = zoom_;
    const auto consider = [&](int percent) {
        // Multiplying by the direction serves both ways: the first test drops candidates behind or
        // at the current zoom, the second keeps the nearest. Zooming in from 100, 150 and then 125
        // leave 125; zooming out, 50 and then 75 leave 75.
        if (!ZoomFits(percent) || (percent - zoom_) * direction <= 0) return;
        if (next == zoom_ || (percent - next) * direction < 0) next = percent;
    };
    for (const int percent : geometry::ZoomSteps) consider(percent);
    consider(fit_.zoom);
    return next;
}

bool GameScreen::CanZoom(int direction) const {
    return NextZoom(direction) != zoom_;
}

void GameScreen::StepZoom(int direction) {
    const int next = NextZoom(direction);
    if (next != zoom_) {
        filling_ = false;
        zoom_ = next;
        Say(words::Zoomed(next));
        return;
    }
    Say(direction > 0 ? words::ZoomTooLarge : words::ZoomSmallest);
}

// A new command replaces whatever was waiting, even if it is unrelated. running_ must be set
// around Act(), since Hold() copies it.
Effect GameScreen::Run(Command command, int value) {
    held_.reset();
    verdictWaits_ = false;
    running_ = Action{command, value};
    const Effect effect = Act(command, value);
    running_.reset();
    return effect;
}

// Commands handled here return None; the others name the step left to the front end. One that is
// held also returns None, and its effect comes from Resume().
Effect GameScreen::Act(Command command, int value) {
    switch (command) {
        case Command::NewRow:
            Deal(Difficulty::Any);
            break;
        case Command::NewEasyRow:
            Deal(Difficulty::Easy);
            break;
        case Command::NewMediumRow:
            Deal(Difficulty::Medium);
            break;
        case Command::NewHardRow:
            Deal(Difficulty::Hard);
            break;
        case Command::TypeRow:
            return Effect::OpenRowDialog;
        case Command::CopyRow:
            Say(words::Copied(Game().Row()));
            return Effect::CopyRow;
        case Command::Restart:
            if (RecordWaits()) {
                Hold();
                break;
            }
            run_.Restart();
            Changed();
            // Asked after the restart, so the line mentions redo only when the restarted game
            // offers it.
            Say(Game().CanRedo() ? words::RestartedWithRedo : words::Restarted);
            break;
        case Command::TakeBack:
            TakeBack();
            break;
        case Command::Statistics:
            return Effect::OpenStatistics;
        case Command::Quit:
            return frontEnd_ == FrontEnd::Desktop ? Effect::Quit : Effect::None;
        case Command::Left:
        case Command::Right:
        case Command::Undo:
            Press(command);
            break;
        case Command::Redo:
            Redo();
            break;
        case Command::CursorLeft:
            MoveCursor(-1);
            break;
        case Command::CursorRight:
            MoveCursor(1);
            break;
        case Command::PickAtCursor:
            PickAtCursor();
            break;
        case Command::Hint:
            Hint();
            break;
        case Command::StepForward:
            StepForward();
            break;
        case Command::StepBack:
            StepBack();
            break;
        case Command::Review:
            if (SolverWaits()) break;
            return Effect::OpenReview;
        case Command::Judge:
            judge_ = !judge_;
            break;
        case Command::ShowDistance:
            showDistance_ = !showDistance_;
            break;
        case Command::ZoomIn:
            StepZoom(1);
            break;
        case Command::ZoomOut:
            StepZoom(-1);
            break;
        case Command::ZoomReset:
            filling_ = false;
            SetZoom(100);
            Say(words::Zoomed(zoom_));
            break;
        case Command::ZoomTo:
            filling_ = false;
            SetZoom(value);
            Say(words::Zoomed(zoom_));
            break;
        case Command::ZoomFit:
            Fill(!filling_);
            if (filling_) Say(words::Zoomed(zoom_));
            break;
        case Command::FullScreen:
            // The state flips here first; the returned effect then tells the front end to follow
            // it.
            SetFullScreen(!fullScreen_);
            return Effect::FullScreen;
        case Command::CandyNumbers:
            numbersShown_ = !numbersShown_;
            break;
        case Command::Rules:
            return Effect::OpenRules;
        case Command::SolverPage:
            return Effect::OpenSolverPage;
        case Command::About:
            return Effect::OpenAbout;
        case Command::OpenMenu:
            return Effect::OpenMenu;
        case Command::ShowCode:
            return Effect::ShowCode;
        case Command::CopyGame:
            // An empty text means the game has no line to copy, so the reason is said and the
            // clipboard is left alone.
            if (GameText().empty()) {
                Say(words::GameTooLong());
                break;
            }
            Say(words::GameCopied);
            return Effect::CopyGame;
        case Command::OpenGame:
            return Effect::OpenGameDialog;
        case Command::Worksheet:
            return Effect::OpenWorksheet;
        case Command::Presentation:
            presenting_ = !presenting_;
            if (presenting_) Say(words::PresentationHelp);
            return Effect::Presentation;
    }
    return Effect::None;
}

// With no marked pair movedFirst is -2, so neither -2 nor -1 matches a candy's index. With a last
// index of 9, a pair sent left marks 0 and 1, and one sent right marks 8 and 9.
CandyView GameScreen::Candy(int i) const {
    const CandyGame& game = Game();
    // The moved pair lies at the end it was sent to.
    const int movedFirst = !lastMove_ ? -2
                           : lastMove_->direction == Direction::Left ? 0
                                                                     : game.LastIndex() - 1;
    return CandyView{.digit = game.Digit(i),
                     .face = game.Face(i),
                     .ink = palette::DigitOn(game.Face(i)),
                     .picked = i == game.FirstPick() || i == game.SecondPick(),
                     .underCursor = cursorShown_ && i == cursor_,
                     .lastMoved = i == movedFirst || i == movedFirst + 1,
                     .rect = geometry::PixelRect(geometry::CandyPlace(i), zoom_)};
}

// Left and width come from the candy, top and height from the band, so each number stays centred
// under its candy at every zoom.
geometry::Rect GameScreen::NumberRect(int i) const {
    const geometry::Rect candy = geometry::PixelRect(geometry::CandyPlace(i), zoom_);
    const geometry::Rect band = geometry::PixelRect(geometry::PlaceOf("CandyNumbers"), zoom_);
    return geometry::Rect{candy.left, band.top, candy.width, band.height};
}

std::vector<geometry::Rect> GameScreen::NumberRects() const {
    std::vector<geometry::Rect> rects;
    if (!numbersShown_) return rects;
    for (int i = 0; i <= Game().LastIndex(); ++i) rects.push_back(NumberRect(i));
    return rects;
}

std::string GameScreen::MovesField() const {
    return words::MovesField(Session().Moves());
}

std::optional<std::string> GameScreen::DistanceField() const {
    if (!showDistance_) return std::nullopt;
    // Session().Distance() is asked only once the solver is ready; until then a pending text
    // stands in the field.
    if (!SolverReady()) return std::string(words::DistancePending);
    return words::DistanceField(Session().Distance());
}

// The history's first row is the one the game began with, so presses do not change the code.
std::string GameScreen::StartCode() const {
    const auto history = Game().History();
    return history.empty() ? std::string() : RowCode(history.front().row);
}

PresentationView GameScreen::Presentation(geometry::Size screen) const {
    const PanelView panel = Panel();
    std::string text = panel.text;
    return LayOutPresentation(screen, Game().Size(), StartCode(), panel.headline, text);
}

std::string GameScreen::GameText() const {
    return GameLine(Session());
}

bool GameScreen::OpenGame(std::string_view line) {
    // Checked before the whole line is read, so that nothing is worked out for a row the solver
    // cannot answer for. A line without a readable row passes on, and ReadGameLine() supplies the
    // message.
    if (const std::optional<std::string> row = GameLineRow(line); row && !quillot::SolverReady(*row)) {
        Say(words::SolverNotReady);
        return false;
    }
    GameLineEntry entry = ReadGameLine(line);
    if (!entry.session) {
        Say(words::GameLineMessage(entry));
        return false;
    }
    handedIn_ = std::move(entry.session);
    // Read from handedIn_, since the session has just been moved out of entry. The game on show is
    // not touched.
    handedInCode_ = RowCode(handedIn_->Game().History().front().row);
    return true;
}

std::optional<Worksheet> GameScreen::MakeSheet(int size, Difficulty difficulty, int count) {
    std::optional<Worksheet> sheet =
        MakeWorksheet(size, difficulty, count, [this] { return random_ ? random_() : 0.0f; });
    if (!sheet) Say(words::SolverNotReady);
    return sheet;
}

// Built afresh from the session and line_ on each call. During play the last action's line comes
// first, then the note on a sorted start, then the general help.
PanelView GameScreen::Panel() const {
    const GameSession& session = Session();
    if (session.Won()) {
        PanelView won{
            .headline = words::WonHeadline(session.Moves()),
            .text = words::WonDetails(session.Par(), session.HintsUsed(), session.StepsShown()),
            .won = true,
            .buttons = {Command::NewRow, Command::Restart, Command::Review},
            .code = words::CodeLine(StartCode())};
        // What was said since the win, such as a copied row, follows the result.
        if (!line_.empty() && line_ != won.Whole()) won.text += " " + line_;
        return won;
    }
    PanelView panel{.buttons = {Command::Hint, Command::Restart}};
    const std::vector<GameAction>& log = session.Log();
    const bool moved = std::any_of(log.begin(), log.end(), [](const GameAction& action) {
        return action.kind == ActionKind::Press && action.press.moved;
    });
    if (!line_.empty()) {
        panel.text = line_;
    } else if (session.StartedSorted()) {
        panel.text = Filled(session.Typed() ? words::TypedSorted : words::DealtSorted, frontEnd_);
    } else {
        // How to play until the game's first press that moved a pair; what to do after it.
        panel.text = Filled(moved ? words::WhatToDoLine : words::HowToPlayLine, frontEnd_);
    }
    return panel;
}

// The history holds the starting row from the beginning, so only a second entry counts as play.
// The redo entries cover a game undone all the way back.
bool GameScreen::HasPlay() const {
    const Statistics& stats = run_.Stats();
    return Game().History().size() > 1 || !Game().RedoEntries().empty() ||
           run_.CanTakeBackDeal() || stats.solved > 0 || stats.hints > 0 || stats.steps > 0;
}

// For size 10 with a deal waiting for 4 and a row of weight 3, the list is 4, 3, 5, 2, 1, 0;
// listed keeps a weight from appearing twice.
std::vector<int> GameScreen::PartsWanted() const {
    const int n = Game().Size();
    std::vector<int> weights;
    if (dealWeight_) weights.push_back(dealWeight_->k);
    if (IsSolverRow(Game().Row())) weights.push_back(solver_parts::KeyOf(Game().Row()).k);
    for (int k = n / 2; k >= 0; --k) weights.push_back(k);
    std::vector<int> wanted;
    std::vector<bool> listed(static_cast<std::size_t>(n / 2 + 1), false);
    for (const int k : weights) {
        if (listed[static_cast<std::size_t>(k)]) continue;
        listed[static_cast<std::size_t>(k)] = true;
        wanted.push_back(k);
    }
    return wanted;
}

// Must match the order in PartsWanted(): the deal's weight and the row's lead that list, and count
// as one when they are equal.
int GameScreen::UrgentParts() const {
    const bool own = IsSolverRow(Game().Row());
    if (!dealWeight_) return own ? 1 : 0;
    return own && solver_parts::KeyOf(Game().Row()).k != dealWeight_->k ? 2 : 1;
}

bool GameScreen::Enabled(Command command) const {
    switch (command) {
        case Command::Left:
        case Command::Right:
        case Command::Undo:
        case Command::Redo:
        case Command::Hint:
        case Command::StepForward:
        case Command::StepBack:
            return PlayEnabled();
        case Command::TakeBack:
            return run_.CanTakeBackDeal();
        case Command::Quit:
            return frontEnd_ == FrontEnd::Desktop;
        // Restart stays available when play is disabled, as a won game's panel offers it.
        default:
            return true;
    }
}

bool GameScreen::Checked(Command command, int value) const {
    switch (command) {
        case Command::Judge:
            return judge_;
        case Command::ShowDistance:
            return showDistance_;
        case Command::CandyNumbers:
            return numbersShown_;
        case Command::ZoomTo:
            return value == zoom_;
        case Command::ZoomFit:
            return filling_;
        case Command::FullScreen:
            return fullScreen_;
        default:
            return false;
    }
}

bool GameScreen::Shown(Command command, int value) const {
    // A page cannot close the tab the user opened: it offers no Quit.
    if (command == Command::Quit) return frontEnd_ == FrontEnd::Desktop;
    return command != Command::ZoomTo || ZoomFits(value);
}

}  // namespace quillot
