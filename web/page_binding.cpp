// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the game: the screen layer (GameScreen) behind a handful of functions
// that the page's script calls. Every answer is plain data, mostly JSON text: what to draw, the
// menus, the review, the words. The page keeps no game state of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_notation.h"
#include "game_screen.h"
#include "json_writer.h"
#include "menus.h"
#include "palette.h"
#include "review_screen.h"
#include "row_code.h"
#include "solver_parts.h"
#include "typed_row.h"
#include "words.h"
#include "worksheet.h"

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

// A colour as a style sheet writes it.
std::string Css(Rgb colour) {
    return "rgb(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + ")";
}

void Write(JsonWriter& json, Rgb face) {
    json.Value(Css(face));
}

void Write(JsonWriter& json, const CandyView& candy) {
    json.Begin().Field("digit", std::string(1, candy.digit)).Key("face");
    Write(json, candy.face);
    json.Key("ink");
    Write(json, candy.ink);
    json.Field("picked", candy.picked).Field("cursor", candy.underCursor);
    json.Field("lastMoved", candy.lastMoved).Key("rect");
    Write(json, candy.rect);
}

void WriteItems(JsonWriter& json, const std::vector<MenuItem>& items) {
    json.BeginList();
    for (const MenuItem& item : items) {
        json.Begin().Field("kind", static_cast<int>(item.kind)).Field("text", item.text);
        json.Field("command", static_cast<int>(item.command)).Field("value", item.value);
        json.Field("checkable", item.checkable).Field("objectName", item.objectName);
        json.Field("access", AccessLetter(item.text)).Field("plain", WithoutAccess(item.text));
        json.Key("keys").BeginList();
        for (const std::string& key : item.KeysOn(FrontEnd::Page)) json.Value(key);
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

}  // namespace

// Start-up, as the window's: the size list's first entry chosen deals the first row.
void Start(double seed) {
    Current() = std::make_unique<GameScreen>(SeededRandom(static_cast<std::uint64_t>(seed)));
    GameScreen& screen = Screen();
    screen.SetFrontEnd(FrontEnd::Page);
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
// A click on play button 0 (left), 1 (right) or 2 (undo).
void ClickButton(int index) {
    if (index == 2) {
        Screen().ClickUndo();
    } else {
        Screen().ClickArrow(index == 0 ? Direction::Left : Direction::Right);
    }
}

const char* EffectName(Effect effect) {
    static constexpr std::array names{"None",          "OpenRowDialog",  "CopyRow",
                                      "OpenReview",    "OpenStatistics", "OpenRules",
                                      "OpenSolverPage", "OpenAbout",     "OpenMenu",
                                      "Quit",          "ShowCode",       "CopyGame",
                                      "OpenGameDialog", "OpenWorksheet", "Presentation",
                                      "FullScreen"};
    return names[static_cast<std::size_t>(effect)];
}
// A command of the menus, a shortcut or the result panel; the answer names what is left for the
// page to do (Effect): "None", "OpenReview", ...
std::string Run(int command, int value) {
    return EffectName(Screen().Run(static_cast<Command>(command), value));
}
// After a solver's part arrived: the action held for it, run now.
std::string Resume() {
    return EffectName(Screen().Resume());
}
bool HasPlay() {
    return Screen().HasPlay();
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
    const int zoom = screen.Zoom();
    const std::string& row = screen.Game().Row();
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
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        const CandyView candy = screen.Candy(i);
        Write(json, candy);
        json.Field("name", words::CandyName(i, candy.digit));
        json.Field("description",
                   words::CandyDescription(candy.digit, candy.picked, candy.underCursor));
        json.End();
    }
    json.EndList();
    json.Field("playEnabled", screen.PlayEnabled()).Field("count", screen.CountText());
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
    json.Field("whole", panel.Whole()).Field("won", panel.won).Field("code", panel.code);
    json.Key("buttons").BeginList();
    for (const Command command : panel.buttons) json.Value(static_cast<int>(command));
    json.EndList().End();
    json.Key("states").BeginList();
    for (const Menu& menu : MenuBar()) WriteStates(json, screen, menu.items);
    json.EndList();
    json.Key("numbers").BeginList();
    for (const g::Rect& rect : screen.NumberRects()) Write(json, rect);
    json.EndList();
    json.Field("numberPixels", GameScreen::NumberPixels(g::PixelRect(g::PlaceOf("CandyNumbers"), zoom)));
    json.Field("row", row).Field("solverReady", screen.SolverReady());
    json.Field("waiting", screen.Waiting()).Field("pressHeld", screen.PressHeld());
    json.Field("startCode", screen.StartCode()).Field("presenting", screen.Presenting());
    json.Key("waitsFor");
    if (const std::optional<int> k = screen.DealWaitsFor()) {
        json.Value(*k);
    } else {
        json.Null();
    }
    json.End();
    return json.Text();
}

void Write(JsonWriter& json, const PresentedText& text) {
    json.Begin().Field("text", text.text).Key("rect");
    Write(json, text.rect);
    json.Field("pixels", text.pixels).End();
}

// The presentation view on a viewport of width x height CSS pixels.
std::string Presentation(int width, int height) {
    const GameScreen& screen = Screen();
    const PresentationView view = screen.Presentation({width, height});
    JsonWriter json;
    json.Begin().Key("code");
    Write(json, view.code);
    json.Key("headline");
    Write(json, view.headline);
    json.Key("panel");
    Write(json, view.panel);
    json.Key("help");
    Write(json, view.help);
    json.Field("digitPixels", view.digitPixels).Key("candies").BeginList();
    for (std::size_t i = 0; i < view.candies.size(); ++i) {
        const CandyView candy = screen.Candy(static_cast<int>(i));
        json.Begin().Field("digit", std::string(1, candy.digit)).Key("face");
        Write(json, candy.face);
        json.Key("ink");
        Write(json, candy.ink);
        json.Field("picked", candy.picked).Field("lastMoved", candy.lastMoved).Key("rect");
        Write(json, view.candies[i]);
        json.Key("number");
        Write(json, view.numbers[i]);
        json.End();
    }
    json.EndList().End();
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
    // The letter keys by place: the Latin letter and the Cyrillic one of each.
    json.Key("latin").Begin();
    for (const LetterKey& key : LetterKeys()) {
        if (key.latin != 0) json.Field(key.code, std::string(1, key.latin));
    }
    json.End().Key("cyrillic").Begin();
    for (const LetterKey& key : LetterKeys()) json.Field(key.code, key.cyrillic);
    json.End().End();
    return json.Text();
}

// The review of the game on show, or of the game opened last from its line, read when the page
// opens or refreshes it.
std::unique_ptr<ReviewScreen>& ShownReview() {
    static std::unique_ptr<ReviewScreen> review;
    return review;
}
bool& ShownHandedIn() {
    static bool handedIn = false;
    return handedIn;
}

// Reads the game again into the review and says what the review's window shows at the game's
// zoom: its summary, its size and type, and the step chosen. handedIn: the game opened last
// from its line, read afresh.
std::string Review(bool handedIn) {
    std::unique_ptr<ReviewScreen>& review = ShownReview();
    const GameSession* session = handedIn ? Screen().HandedIn() : &Screen().Session();
    if (session == nullptr) return {};
    if (!review || handedIn || ShownHandedIn()) {
        review = std::make_unique<ReviewScreen>(*session);
    } else {
        review->Refresh();
    }
    ShownHandedIn() = handedIn;
    const int zoom = Screen().Zoom();
    const g::Size window = ReviewScreen::WindowSize(zoom);
    const g::Size strip = ReviewScreen::StripSize(zoom);
    JsonWriter json;
    json.Begin().Field("summary", review->Summary()).Field("steps", review->Steps());
    json.Field("chosen", review->Chosen()).Field("zoom", zoom);
    json.Field("width", window.width).Field("height", window.height);
    json.Field("points", ReviewScreen::TextPoints(zoom));
    json.Field("candyPoints", g::Points(g::CandyPoints, zoom));
    json.Field("rowHeight", ReviewScreen::ListRowHeight(zoom));
    json.Field("chartHeight", ReviewScreen::ChartRoom(zoom).height);
    json.Field("listHeight", ReviewScreen::ListHeight(zoom));
    json.Field("stripWidth", strip.width).Field("stripHeight", strip.height);
    json.Field("code", words::CodeLine(RowCode(session->Game().History().front().row)));
    json.Field("title", handedIn ? words::HandedInTitle(Screen().HandedInCode())
                                 : std::string(words::ReviewTitle));
    json.End();
    return json.Text();
}

// The list's rows, steps first to last - 1, as the review writes and colours them.
std::string ReviewRows(int first, int last) {
    static constexpr std::array kinds{"start", "press", "mistake", "first", "hint", "step"};
    const ReviewScreen& review = *ShownReview();
    JsonWriter json;
    json.BeginList();
    for (int step = std::max(0, first); step < std::min(last, review.Steps()); ++step) {
        const ReviewRow row = review.Row(step);
        json.Begin().Field("text", row.text).Field("kind", kinds[static_cast<std::size_t>(row.kind)]);
        json.Field("takenBack", row.takenBack).Key("ink");
        Write(json, row.ink);
        json.Field("bold", row.bold).Field("italic", row.italic).End();
    }
    json.EndList();
    return json.Text();
}

// Chooses a step: false when it is the one chosen or outside the review.
bool ReviewChoose(int step) {
    return ShownReview()->Choose(step);
}

// The step a key leads to: 0 previous, 1 next, 2 a page back, 3 a page on, 4 first, 5 last.
int ReviewStepAfter(int key, int page) {
    return ShownReview()->StepAfter(static_cast<ReviewKey>(key), page);
}

// The chosen step's row: the caption over it, its candies and their numbers.
std::string ReviewStrip() {
    const ReviewScreen& review = *ShownReview();
    const int zoom = Screen().Zoom();
    JsonWriter json;
    json.Begin().Field("caption", review.Caption()).Field("row", review.StripText());
    json.Key("candies").BeginList();
    for (const CandyView& candy : review.Strip(zoom)) {
        Write(json, candy);
        json.End();
    }
    json.EndList().Key("numbers").BeginList();
    for (const g::Rect& rect : review.StripNumbers(zoom)) Write(json, rect);
    json.EndList();
    json.Field("numberPixels", GameScreen::NumberPixels(g::PixelRect(g::PlaceOf("CandyNumbers"), zoom)));
    json.End();
    return json.Text();
}

void Write(JsonWriter& json, const ChartBox& box) {
    json.BeginList().Value(box.left).Value(box.top).Value(box.width).Value(box.height).EndList();
}

// The chart as shapes to paint in order, for a canvas of width × height CSS pixels.
std::string ReviewChart(double width, double height, double ratio) {
    static constexpr std::array kinds{"line", "bars", "mark", "ring", "polygon", "text"};
    static constexpr std::array roles{"grid",     "axis",     "tick",    "label",
                                      "legend",   "shortest", "chosen",  "distance",
                                      "mistake",  "firstMistake"};
    const ReviewScreen& review = *ShownReview();
    const ChartView view = review.Chart(width, height, Screen().Zoom(), ratio);
    JsonWriter json;
    json.Begin().Key("background");
    Write(json, view.background);
    json.Key("plot");
    Write(json, view.plot);
    json.Field("lastStep", view.lastStep).Field("description", view.description);
    json.Key("shapes").BeginList();
    for (const ChartShape& shape : view.shapes) {
        json.Begin().Field("kind", kinds[static_cast<std::size_t>(shape.kind)]);
        json.Field("role", roles[static_cast<std::size_t>(shape.role)]).Key("colour");
        Write(json, shape.colour);
        json.Key("points").BeginList();
        for (const ChartPoint& point : shape.points) json.Value(point.x).Value(point.y);
        json.EndList();
        if (!shape.boxes.empty()) {
            json.Key("boxes").BeginList();
            for (const ChartBox& box : shape.boxes) Write(json, box);
            json.EndList();
        }
        json.Field("width", shape.width).Field("radius", shape.radius);
        json.Field("dashed", shape.dashed);
        if (shape.kind == ChartShape::Kind::Text) {
            json.Field("text", shape.text).Field("size", shape.size).Key("box");
            Write(json, shape.box);
        }
        json.End();
    }
    json.EndList().End();
    return json.Text();
}

// The step under x on a chart of that size.
int ReviewStepAt(double x, double width, double height) {
    const ReviewScreen& review = *ShownReview();
    return review.Chart(width, height, Screen().Zoom()).StepAt(x, review.Steps());
}

// Every colour of the game by name, as a style sheet writes it: the page sets each as a
// custom property (--Name) at start.
std::string Palette() {
    JsonWriter json;
    json.Begin();
    for (const palette::NamedColour& colour : palette::Colours) {
        json.Field(colour.name, Css(colour.rgb));
    }
    json.End();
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
    json.Field("CodeTitle", words::CodeTitle).Field("CodeCaption", words::CodeCaption);
    json.Field("CodeHelp", words::CodeHelp).Field("SolverNotReady", words::SolverNotReady);
    json.Field("OpenGameTitle", words::OpenGameTitle).Field("OpenGamePrompt", words::OpenGamePrompt());
    json.Field("OpenGameBox", words::OpenGameBox).Field("OpenGameConfirm", words::OpenGameConfirm);
    json.Field("MaxGameLineLength", static_cast<int>(MaxGameLineLength));
    json.Field("WorksheetTitle", words::WorksheetTitle).Field("WorksheetSize", words::WorksheetSize);
    json.Field("WorksheetDifficulty", words::WorksheetDifficulty);
    json.Field("WorksheetCount", words::WorksheetCount).Field("WorksheetPrint", words::WorksheetPrint);
    json.Key("Difficulties").BeginList();
    for (const Difficulty d : {Difficulty::Any, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        json.Value(words::DifficultyName(d));
    json.EndList();
    json.Field("MinWorksheetRows", MinWorksheetRows).Field("MaxWorksheetRows", MaxWorksheetRows);
    json.Key("PresentationKeys");
    WriteItems(json, PresentationKeys());
    json.Field("RowBox", words::RowBox).Field("RowExample", words::RowExample);
    json.Field("RowConfirm", words::RowConfirm);
    std::string rules;
    for (const std::string& section : RulesHelp(FrontEnd::Page)) {
        rules += (rules.empty() ? "" : "\n\n") + section;
    }
    json.Field("RulesStory", words::RulesStory()).Field("RulesHelp", rules);
    json.Field("HowTheSolverWorks", SolverHelp(FrontEnd::Page));
    json.Field("RulesTitle", words::RulesTitle).Field("SolverTitle", words::SolverTitle);
    json.Field("AboutTitle", words::AboutTitle);
    json.Field("AboutVersion", words::AboutVersion(QUILLOT_VERSION));
    json.Field("AboutText", words::AboutText);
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

// Parts that an opened game or a worksheet waits for, (n, k), wanted before all others.
std::vector<std::array<int, 2>>& Awaited() {
    static std::vector<std::array<int, 2>> awaited;
    return awaited;
}

// The game on show as one line, as "copy the game" copies it.
std::string GameText() {
    return Screen().GameText();
}

// A game's line pasted in: "" when its review can open, else what is wrong ("Wait" when the
// solver's part for its row is not made yet).
std::string OpenGame(const std::string& line) {
    if (Screen().OpenGame(line)) return {};
    if (Screen().Line() != words::SolverNotReady) return Screen().Line();
    if (const std::optional<std::string> row = GameLineRow(line)) {
        const solver_parts::PartKey key = solver_parts::KeyOf(*row);
        Awaited().push_back({key.n, key.k});
    }
    return "Wait";
}

// A worksheet as JSON: its pages' items, in millimetres; "" while the solver cannot answer for
// every row of the size at once.
std::string Worksheet(int size, int difficulty, int count) {
    const std::optional<quillot::Worksheet> sheet =
        Screen().MakeSheet(size, static_cast<Difficulty>(difficulty), count);
    if (!sheet) {
        for (int k = size / 2; k >= 0; --k) Awaited().push_back({size, k});
        return {};
    }
    JsonWriter json;
    json.Begin().Field("width", SheetWidth).Field("height", SheetHeight).Key("pages").BeginList();
    for (const SheetPage& page : sheet->pages) {
        json.BeginList();
        for (const SheetItem& item : page.items) {
            json.Begin().Field("kind", static_cast<int>(item.kind)).Key("box").BeginList();
            json.Value(item.box.left).Value(item.box.top).Value(item.box.width)
                .Value(item.box.height).EndList();
            json.Field("text", item.text).Field("points", item.points).Field("bold", item.bold);
            json.Field("centred", item.centred).Key("face");
            Write(json, item.face);
            json.Key("ink");
            Write(json, item.ink);
            json.End();
        }
        json.EndList();
    }
    json.EndList().End();
    return json.Text();
}

// A confirmed typed row: true when a game on it began.
bool TypeRow(const std::string& row) {
    return Screen().TypeRow(row);
}

// The solver's parts the screen wants, most wanted first, as [n, k, urgent]: a worker makes
// them and the page installs them.
std::string PartsWanted() {
    const GameScreen& screen = Screen();
    JsonWriter json;
    json.BeginList();
    // An opened game's or a worksheet's first, urgent.
    std::vector<std::array<int, 2>>& awaited = Awaited();
    std::erase_if(awaited, [](const std::array<int, 2>& part) {
        return solver_parts::Ready({part[0], part[1]});
    });
    for (const std::array<int, 2>& part : awaited) {
        json.BeginList().Value(part[0]).Value(part[1]).Value(true).EndList();
    }
    const std::vector<int> wanted = screen.PartsWanted();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        json.BeginList().Value(screen.Game().Size()).Value(wanted[i]);
        json.Value(static_cast<int>(i) < screen.UrgentParts()).EndList();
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
    function("hasPlay", &web::HasPlay);
    function("fill", &web::Fill);
    function("setFullScreen", &web::SetFullScreen);
    function("view", &web::View);
    function("presentation", &web::Presentation);
    function("menus", &web::Menus);
    function("resume", &web::Resume);
    function("review", &web::Review);
    function("reviewRows", &web::ReviewRows);
    function("reviewChoose", &web::ReviewChoose);
    function("reviewStepAfter", &web::ReviewStepAfter);
    function("reviewStrip", &web::ReviewStrip);
    function("reviewChart", &web::ReviewChart);
    function("reviewStepAt", &web::ReviewStepAt);
    function("palette", &web::Palette);
    function("statistics", &web::StatisticsText);
    function("words", &web::Words);
    function("typeRow", &web::TypeRow);
    function("gameText", &web::GameText);
    function("openGame", &web::OpenGame);
    function("worksheet", &web::Worksheet);
    function("partsWanted", &web::PartsWanted);
    function("partReady", &web::PartReady);
    function("makePart", &web::MakePart);
    function("installPart", &web::InstallPart);
    emscripten::class_<quillot::TypedRow>("RowReader")
        .constructor<>()
        .function("read", &quillot::TypedRow::Read)
        .function("decided", &quillot::TypedRow::Decided)
        .function("finish", &quillot::TypedRow::Finish)
        .function("message", &quillot::TypedRow::Message)
        .function("offset", &quillot::TypedRow::Offset);
}
