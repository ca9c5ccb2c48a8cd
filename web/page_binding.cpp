// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the game: the screen layer (GameScreen) behind a handful of functions
// that the page's script calls. Every answer is plain data, mostly JSON text: what to draw, the
// menus, the review, the words. The page keeps no game state of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_review.h"
#include "game_screen.h"
#include "json_writer.h"
#include "menus.h"
#include "row_entry.h"
#include "solver.h"
#include "solver_parts.h"
#include "words.h"

namespace quillot::web {

namespace {

namespace g = geometry;

std::unique_ptr<GameScreen>& Current() {
    static std::unique_ptr<GameScreen> screen;
    return screen;
}

GameScreen& Screen() {
    return *Current();
}

void Write(JsonWriter& json, g::Rect rect) {
    json.BeginList().Value(rect.left).Value(rect.top).Value(rect.width).Value(rect.height).EndList();
}

void Write(JsonWriter& json, Rgb face) {
    json.BeginList().Value(int{face.r}).Value(int{face.g}).Value(int{face.b}).EndList();
}

void WriteItems(JsonWriter& json, const std::vector<MenuItem>& items) {
    json.BeginList();
    for (const MenuItem& item : items) {
        json.Begin().Field("kind", static_cast<int>(item.kind)).Field("text", item.text);
        json.Field("command", static_cast<int>(item.command)).Field("value", item.value);
        json.Field("checkable", item.checkable).Field("objectName", item.objectName);
        json.Field("access", AccessLetter(item.text)).Field("plain", WithoutAccess(item.text));
        json.Key("keys").BeginList();
        for (const std::string& key : item.keys) json.Value(key);
        json.EndList();
        json.Key("items");
        WriteItems(json, item.items);
        json.End();
    }
    json.EndList();
}

// Every (command, value) of the menus with its state now: enabled, checked, shown.
void WriteStates(JsonWriter& json, const GameScreen& screen, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Submenu) {
            WriteStates(json, screen, item.items);
            continue;
        }
        if (item.kind != MenuItem::Kind::Entry) continue;
        json.BeginList().Value(static_cast<int>(item.command)).Value(item.value);
        json.Value(screen.Enabled(item.command)).Value(screen.Checked(item.command, item.value));
        json.Value(screen.Shown(item.command, item.value)).EndList();
    }
}

// At most one place where neighbours differ.
bool Sorted(const std::string& row) {
    int boundaries = 0;
    for (std::size_t i = 1; i < row.size(); ++i) boundaries += row[i] != row[i - 1] ? 1 : 0;
    return boundaries <= 1;
}

// Whether an arrow press (0 left, 1 right) or a redo would win before the solver can answer for
// the row: the win asks for the row's distance, which must never be worked out on the page's
// thread. Such a press waits for the row's part.
bool WinWaits(int press) {
    const GameScreen& screen = Screen();
    if (SolverReady(screen.Game().Row()) || !screen.PlayEnabled()) return false;
    if (press == 2) return screen.Game().CanRedo();
    CandyGame game = screen.Game();
    if (!game.CanMovePair()) return false;
    press == 0 ? game.MovePairLeft() : game.MovePairRight();
    return Sorted(game.Row());
}

}  // namespace

// Start-up, as the window's: the size list's first entry chosen deals the first row.
void Start(double seed) {
    Current() = std::make_unique<GameScreen>(SeededRandom(static_cast<std::uint64_t>(seed)));
    GameScreen& screen = Screen();
    screen.PrepareStartUp();
    screen.ChooseSize(MinRowSize);
    screen.FinishStartUp();
}

void ChooseSize(int size) {
    Screen().ChooseSize(size);
}
void ClickCandy(int i) {
    Screen().ClickCandy(i);
}
// False when the press waits for the solver (WinWaits) and nothing was done.
bool ClickButton(int index) {
    if ((index == 0 || index == 1) && WinWaits(index)) return false;
    Screen().ClickButton(index);
    return true;
}
// A command of the menus, a shortcut or the result panel; the answer names what is left for the
// page to do (Effect): "None", "OpenReview", ...
std::string Run(int command, int value) {
    static constexpr std::array names{"None",          "OpenRowDialog",  "CopyRow",
                                      "OpenReview",    "OpenStatistics", "OpenRules",
                                      "OpenSolverPage", "OpenAbout",     "OpenMenu",
                                      "Quit",          "FullScreen"};
    const auto press = static_cast<Command>(command);
    const int presses = press == Command::Left ? 0 : press == Command::Right ? 1
                        : press == Command::Redo ? 2 : -1;
    if (presses >= 0 && WinWaits(presses)) return "Wait";
    const Effect effect = Screen().Run(static_cast<Command>(command), value);
    return names[static_cast<std::size_t>(effect)];
}
// The page's room: the viewport, and the bars around the client area (menu bar, panel, status
// bar) as tall as they are at the zoom they were drawn at. The page can fold the rules away.
void SetRoom(int width, int height, int barsHeight, int barsZoom) {
    Screen().SetRoom({.space = {width, height},
                      .bars = {0, barsHeight},
                      .barsZoom = barsZoom,
                      .foldable = true});
}
// The page fills its viewport from its first paint; full screen is the browser's to say.
void Fill(bool on) {
    Screen().Fill(on);
}
void SetFullScreen(bool on) {
    Screen().SetFullScreen(on);
}

// What the page draws now, at the screen's zoom.
std::string View() {
    const GameScreen& screen = Screen();
    const CandyGame& game = screen.Game();
    const int zoom = screen.Zoom();
    JsonWriter json;
    json.Begin().Field("zoom", zoom);
    json.Field("windowPoints", g::Points(g::WindowPoints, zoom));
    json.Field("candyPoints", g::Points(g::CandyPoints, zoom));
    json.Field("folded", screen.Layout() == fit::Layout::Folded);
    json.Field("turn", screen.RoomFit().turn);
    json.Field("canZoomIn", screen.CanZoom(1)).Field("canZoomOut", screen.CanZoom(-1));
    json.Key("places").Begin();
    for (const g::Place& place : g::Places) {
        json.Key(g::ObjectName(place.name, place.index));
        Write(json, screen.PlaceRect(place));
    }
    json.Key("Unfold");
    Write(json, g::PixelRect(g::FoldedPlaces.back(), zoom));
    // The whole client area, as the rules text unfolded on a small screen needs it.
    json.Key("FullArea");
    Write(json, g::PixelRect(g::PlaceOf("ClientArea"), zoom));
    json.End();
    json.Key("candies").BeginList();
    for (int i = 0; i <= game.LastIndex(); ++i) {
        const CandyView candy = screen.Candy(i);
        json.Begin().Field("digit", std::string(1, candy.digit)).Key("face");
        Write(json, candy.face);
        json.Field("picked", candy.picked).Field("cursor", candy.underCursor);
        json.Field("stepMoved", candy.stepMoved).Key("rect");
        Write(json, candy.rect);
        json.Field("name", words::CandyName(i, candy.digit));
        json.Field("description",
                   words::CandyDescription(candy.digit, candy.picked, candy.underCursor));
        json.End();
    }
    json.EndList();
    json.Field("playEnabled", screen.PlayEnabled()).Field("count", game.CountText());
    json.Field("size", screen.ChosenSize()).Field("line", screen.Line());
    json.Field("moves", screen.MovesField());
    json.Key("distance");
    if (const std::optional<std::string> distance = screen.DistanceField()) {
        json.Value(*distance);
    } else {
        json.Null();
    }
    const PanelView panel = screen.Panel();
    json.Key("panel").Begin().Field("headline", panel.headline).Field("text", panel.text);
    json.Field("whole", panel.Whole()).Field("won", panel.won).Key("buttons").BeginList();
    for (const Command command : panel.buttons) json.Value(static_cast<int>(command));
    json.EndList().End();
    json.Key("states").BeginList();
    for (const Menu& menu : MenuBar()) WriteStates(json, screen, menu.items);
    json.EndList();
    json.Key("numbers").BeginList();
    if (screen.NumbersShown()) {
        for (int i = 0; i <= game.LastIndex(); ++i) Write(json, screen.NumberRect(i));
    }
    json.EndList();
    json.Field("row", game.Row()).Field("solverReady", SolverReady(game.Row()));
    json.Key("waitsFor");
    if (const std::optional<int> k = screen.DealWaitsFor()) {
        json.Value(*k);
    } else {
        json.Null();
    }
    json.End();
    return json.Text();
}

// The menu bar and the shortcuts outside it, as data.
std::string Menus() {
    JsonWriter json;
    json.Begin().Key("menus").BeginList();
    for (const Menu& menu : MenuBar()) {
        json.Begin().Field("objectName", menu.objectName).Field("text", menu.title);
        json.Field("access", AccessLetter(menu.title)).Field("plain", WithoutAccess(menu.title));
        json.Key("items");
        WriteItems(json, menu.items);
        json.End();
    }
    json.EndList().Key("extra");
    WriteItems(json, ExtraShortcuts());
    json.End();
    return json.Text();
}

// The review of the game as it stands: its texts, the chart's series and the row at each step.
// The review last read by Review(), whose steps' texts the page reads as it shows them.
GameReview& ShownReview() {
    static GameReview review;
    return review;
}

std::string Review() {
    const GameSession& session = Screen().Session();
    GameReview& review = ShownReview();
    review = ReviewOf(session);
    JsonWriter json;
    json.Begin().Field("summary", words::ReviewSummary(review)).Field("par", review.par);
    json.Field("largest", review.largest).Field("start", review.Start());
    json.Key("firstMistake");
    review.firstMistake ? json.Value(*review.firstMistake) : json.Null();
    json.Field("description", words::ChartDescription(review, 40));
    json.Key("distances").BeginList();
    for (const int d : review.distances) json.Value(d);
    json.EndList().Key("mistakes").BeginList();
    for (int step = 1; step < review.Steps(); ++step) json.Value(review.Mistake(step));
    json.EndList().Key("line").BeginList();
    for (int step = 0; step < review.Steps(); ++step) json.Value(review.OnLine(step));
    json.EndList().Field("startRow", review.RowAt(0)).End();
    return json.Text();
}

// The list's lines of steps first to last - 1 of the review Review() read last.
std::string ReviewSteps(int first, int last) {
    const GameReview& review = ShownReview();
    JsonWriter json;
    json.BeginList();
    for (int step = std::max(0, first); step < std::min(last, review.Steps()); ++step)
        json.Value(words::ReviewStep(review, step));
    json.EndList();
    return json.Text();
}

// One step of that review: the row after it and the caption above the row.
std::string ReviewAt(int step) {
    const GameReview& review = ShownReview();
    JsonWriter json;
    json.Begin().Field("caption", words::ReviewRowCaption(review, step));
    json.Field("row", review.RowAt(step)).End();
    return json.Text();
}

std::string StatisticsText() {
    return words::StatisticsText(Screen().Play().Stats());
}

// The words the page shows that the screen's view does not carry.
std::string Words() {
    JsonWriter json;
    json.Begin();
    json.Field("Caption", words::Caption).Field("Title", words::Title);
    json.Field("ClientArea", words::ClientArea).Field("CountCaption", words::CountCaption);
    json.Field("SizeCaption", words::SizeCaption).Field("LeftArrow", words::LeftArrow);
    json.Field("RightArrow", words::RightArrow).Field("UndoButton", words::UndoButton);
    json.Field("RulesBox", words::RulesBox).Field("MenuBar", words::MenuBar);
    json.Field("Result", words::Result).Field("Close", words::Close);
    json.Field("Unfold", words::Unfold).Field("TurnThePhone", words::TurnThePhone());
    json.Field("Cancel", words::Cancel).Field("DistanceFieldName", words::DistanceFieldName);
    json.Field("ReviewTitle", words::ReviewTitle);
    json.Field("ReviewRow", words::ReviewRow).Field("ReviewList", words::ReviewList);
    json.Field("ReviewHelp", words::ReviewHelp).Field("ChartName", words::ChartName);
    json.Field("ChartDistance", words::ChartDistance).Field("ChartShortest", words::ChartShortest);
    json.Field("ChartMistake", words::ChartMistake);
    json.Field("ChartFirstMistake", words::ChartFirstMistake);
    json.Field("ChartDistanceAxis", words::ChartDistanceAxis);
    json.Field("ChartStepAxis", words::ChartStepAxis);
    json.Field("StatisticsTitle", words::StatisticsTitle);
    json.Field("RowDialogTitle", words::RowDialogTitle).Field("RowPrompt", words::RowPrompt());
    json.Field("RowBox", words::RowBox).Field("RowExample", words::RowExample);
    json.Field("RowConfirm", words::RowConfirm);
    json.Field("RulesStory", words::RulesStory()).Field("HowToPlay", words::HowToPlay());
    json.Field("HowTheSolverWorks", words::HowTheSolverWorks());
    json.Field("RulesTitle", words::RulesTitle).Field("SolverTitle", words::SolverTitle);
    json.Field("AboutTitle", words::AboutTitle);
    json.Field("AboutVersion", words::AboutVersion(QUILLOT_VERSION));
    json.Field("AboutText", words::AboutText);
    json.Field("SolverNotReady", words::SolverNotReady);
    json.Field("MinRowSize", MinRowSize).Field("MaxRowSize", MaxRowSize);
    // The result panel's buttons, as the window has them.
    json.Key("ResultActions").BeginList();
    for (const PanelButton& action : PanelButtons()) {
        json.Begin().Field("objectName", action.objectName).Field("text", action.text);
        json.Field("command", static_cast<int>(action.command)).End();
    }
    json.EndList().End();
    return json.Text();
}

// A typed or pasted row read in pieces, so that a text of any size keeps the page answering.
class RowReader {
  public:
    void Read(const std::string& piece) { reader_.Read(piece); }
    bool Decided() const { return reader_.Decided(); }
    // The row's digits, or "" with message() saying what is wrong.
    std::string Finish() {
        const RowEntry entry = reader_.Finish();
        message_ = words::RowEntryMessage(entry);
        offset_ = entry.offset;
        return entry.row;
    }
    std::string Message() const { return message_; }
    double Offset() const { return static_cast<double>(offset_); }

  private:
    RowEntryReader reader_;
    std::string message_;
    std::size_t offset_ = 0;
};

// A confirmed typed row: true when a game on it began.
bool TypeRow(const std::string& row) {
    return Screen().TypeRow(row);
}

// The solver's parts, most wanted first: the one a deal by difficulty waits for, the one the row
// on show needs, then every other part of its size, the weights rows have most often first; a
// worker makes them and the page installs them.
std::string PartsWanted() {
    const GameScreen& screen = Screen();
    const CandyGame& game = screen.Game();
    const int n = game.Size();
    std::vector<int> weights;
    if (const std::optional<int> k = screen.DealWaitsFor()) weights.push_back(*k);
    if (IsSolverRow(game.Row())) weights.push_back(solver_parts::KeyOf(game.Row()).k);
    for (int k = n / 2; k >= 0; --k) weights.push_back(k);
    JsonWriter json;
    json.BeginList();
    std::vector<bool> listed(static_cast<std::size_t>(n / 2 + 1), false);
    for (const int k : weights) {
        if (listed[static_cast<std::size_t>(k)]) continue;
        listed[static_cast<std::size_t>(k)] = true;
        json.BeginList().Value(n).Value(k).EndList();
    }
    json.EndList();
    return json.Text();
}

bool PartReady(int n, int k) {
    return solver_parts::Ready({n, k});
}

// Made in the worker: the bytes of a part, as a typed array the worker posts to the page.
emscripten::val MakePart(int n, int k) {
    static std::vector<std::uint8_t> made;
    made = solver_parts::MakePart({n, k});
    return emscripten::val(emscripten::typed_memory_view(made.size(), made.data()));
}

bool InstallPart(int n, int k, const emscripten::val& bytes) {
    std::vector<std::uint8_t> part = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    return solver_parts::Install({n, k}, std::move(part));
}

}  // namespace quillot::web

EMSCRIPTEN_BINDINGS(quillot) {
    namespace web = quillot::web;
    using emscripten::function;
    function("start", &web::Start);
    function("chooseSize", &web::ChooseSize);
    function("clickCandy", &web::ClickCandy);
    function("clickButton", &web::ClickButton);
    function("run", &web::Run);
    function("setRoom", &web::SetRoom);
    function("fill", &web::Fill);
    function("setFullScreen", &web::SetFullScreen);
    function("view", &web::View);
    function("menus", &web::Menus);
    function("review", &web::Review);
    function("reviewSteps", &web::ReviewSteps);
    function("reviewAt", &web::ReviewAt);
    function("statistics", &web::StatisticsText);
    function("words", &web::Words);
    function("typeRow", &web::TypeRow);
    function("partsWanted", &web::PartsWanted);
    function("partReady", &web::PartReady);
    function("makePart", &web::MakePart);
    function("installPart", &web::InstallPart);
    emscripten::class_<web::RowReader>("RowReader")
        .constructor<>()
        .function("read", &web::RowReader::Read)
        .function("decided", &web::RowReader::Decided)
        .function("finish", &web::RowReader::Finish)
        .function("message", &web::RowReader::Message)
        .function("offset", &web::RowReader::Offset);
}
