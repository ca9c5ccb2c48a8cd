// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the game shows, in Bulgarian, UTF-8: the one home of the game's texts. Menu entries
// and buttons are named by nouns ("Затваряне", "Преглед на играта"); the two kinds are "тъмен
// шоколад" and "бял шоколад", and a pair goes "в левия край" or "в десния край", as the story
// says; every count is named as Quantity names it. Texts that name an entry, a key or a
// control hold placeholders that Filled (menus.h) fills in from the menus' data.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "difficulty.h"
#include "game_notation.h"
#include "row_code.h"
#include "row_entry.h"
#include "row_rules.h"

namespace quillot {
struct GameReview;
struct Statistics;
}

namespace quillot::words {

// Counted things: "1 ход", "5 хода"; "1 цифра", "5 цифри".
std::string Moves(long long count);
std::string Digits(std::size_t count);
// Where a pair goes: "в левия край", "в десния край".
std::string_view Where(Direction direction);

// The game's quantities, each with the one name that the status bar, the panel, the review,
// the statistics and the help give it.
enum class Quantity {
    Moves,      // the moves the row on show took from the start, as the count box counts them
    Presses,    // every press of an arrow button: those that moved nothing and those taken back
    TakenBack,  // presses whose move the row on show no longer holds
    Distance,   // the fewest moves left to a sorted row
    Shortest,   // the fewest moves that sort the starting row
    Hints,      // hints given
    Steps,      // solution steps shown
    Solved,     // rows sorted in the run; of those, without and with solution steps
    SolvedAlone,
    SolvedWithSteps,
};
std::string_view NameOf(Quantity quantity);
// "Ходове: 4", "До подреждане: 3 хода": the name and the value, a number of moves counted.
std::string Field(Quantity quantity, long long value);

// The window.
inline constexpr std::string_view Caption = "https://quillot.bg  Quillot";
inline constexpr std::string_view Title = "Quillot";
inline constexpr std::string_view ClientArea = "Игрално поле";
inline constexpr std::string_view CountCaption = "Брой опити";
inline constexpr std::string_view SizeCaption = "Брой бонбони";
inline constexpr std::string_view LeftArrow = "Наляво";
inline constexpr std::string_view RightArrow = "Надясно";
inline constexpr std::string_view UndoButton = "Undo - ход назад";
inline constexpr std::string_view RulesBox = "Правила на играта";
inline constexpr std::string_view MenuBar = "Меню";
inline constexpr std::string_view More = "Още";
inline constexpr std::string_view Result = "Резултат";
inline constexpr std::string_view Close = "Затваряне";
inline constexpr std::string_view Cancel = "Отказ";
// "Бонбон 3: 0", counted from 1; its description "тъмен шоколад, избран, под курсора".
std::string CandyName(int index, char digit);
std::string CandyDescription(char digit, bool picked, bool underCursor);

// The status bar's fields: "Ходове: 4"; "До подреждане: 3 хода", or "Подредено".
std::string MovesField(long long count);
inline constexpr std::string_view DistanceFieldName = "До подреждане";
std::string DistanceField(int distance);
// While the solver still works out the row (the web page makes its table in parts).
inline constexpr std::string_view DistancePending = "До подреждане: …";
inline constexpr std::string_view SolverNotReady =
    "Компютърът още пресмята решенията за този ред. Опитайте след миг.";

// What is said after an action.
inline constexpr std::string_view PickAPair = "Изберете два съседни бонбона.";
inline constexpr std::string_view NothingToUndo = "Няма ход за връщане.";
inline constexpr std::string_view NothingToRedo = "Няма ход за повтаряне.";
inline constexpr std::string_view RedoneNothing =
    "Повторено е натискане на стрелка без двойка: редът не се промени.";
inline constexpr std::string_view Restarted = "Редът е започнат отначало.";
inline constexpr std::string_view RestartedWithRedo =
    "Редът е започнат отначало. Ходовете се повтарят с „{entry:Redo}“{withkey:Redo}.";
inline constexpr std::string_view PutAside =
    "Започнат е нов ред. Предишната игра се връща с „{entry:TakeBack}“{withkey:TakeBack}.";
inline constexpr std::string_view NoGameAside = "Няма игра за връщане.";
inline constexpr std::string_view GameTakenBack = "Играта отпреди новия ред е върната.";
inline constexpr std::string_view ZoomTooLarge = "По-голям мащаб не се побира на екрана.";
inline constexpr std::string_view ZoomSmallest = "Мащабът е най-малкият.";
std::string Zoomed(int percent);
// The button that shows and folds away the rules text and the status fields on a small screen.
inline constexpr std::string_view Unfold = "Правила";
// On a phone held upright where the candies would be too small to touch.
std::string_view TurnThePhone();
std::string Copied(std::string_view row);
std::string CursorAt(int index, char digit, bool picked);
// A hint, with the distance left after its move.
std::string Hint(Direction direction, int after);
// A solution step (the pair from position, counted from 0), and a step back.
std::string SolutionStep(Move move, int after);
std::string StepBack(int after);
// Judged presses: a move of a shortest solution, one that gains nothing, a mistake.
std::string Best(int after);
std::string NoProgress(int after);
std::string Mistake(int cost, int after);

// The panel under the row: how to play, until the first press of a game that moved a pair, and
// what to do after it; the result of a won game, its headline and the rest; the note on a row
// that came sorted; the panel's buttons.
inline constexpr std::string_view HowToPlayLine =
    "Щракнете два съседни бонбона и натиснете стрелка: двойката отива в левия или в десния край. "
    "Целта: от едната страна само тъмен шоколад, от другата само бял.";
inline constexpr std::string_view WhatToDoLine =
    "Щракнете следващите два съседни бонбона и натиснете стрелка.";
std::string WonHeadline(long long moves);
std::string WonDetails(int par, int hints, int steps);
// The headline and the rest, as one line.
std::string WonText(long long moves, int par, int hints, int steps);
inline constexpr std::string_view DealtSorted =
    "Редът е подреден още при раздаването. Щракнете първите два бонбона и ги изпратете в левия "
    "край: редът остава същият и играта завършва.";
inline constexpr std::string_view TypedSorted =
    "Въведеният ред вече е подреден. Щракнете първите два бонбона и ги изпратете в левия край: "
    "редът остава същият и играта завършва.";
inline constexpr std::string_view NewRowButton = "Нов ред";
inline constexpr std::string_view RestartButton = "Отначало";
inline constexpr std::string_view ReviewButton = "Преглед на играта";
inline constexpr std::string_view HintButton = "Подсказка";

// A key as it is written on the keyboard, from its portable name: "Ctrl+Left" is
// "Ctrl+Наляво", "Ctrl+Return" "Ctrl+Enter".
std::string KeyName(std::string_view portable);

// The review of a game.
inline constexpr std::string_view ReviewTitle = "Преглед на играта";
inline constexpr std::string_view NoGameYet = "Още няма игра.";
inline constexpr std::string_view ReviewRow = "Редът при избраното действие";
inline constexpr std::string_view ReviewList = "Действията в играта";
inline constexpr std::string_view ReviewHelp =
    "Изберете действие в списъка или в графиката, за да видите реда след него. Върнатите "
    "натискания са в сиво.";
// The moves, the mistakes, the help and what was taken back, in a few sentences.
std::string ReviewSummary(const GameReview& review);
// A step of the list: "0. начало, до подреждане: 3",
// "3. бонбони 5 и 6 в десния край, до подреждане: 6 → 5, отличен ход",
// "4. натискане на стрелка без двойка: нищо не се премести", "5. ход назад, до подреждане: 5 → 6",
// "6. ход напред: бонбони 5 и 6 в десния край, до подреждане: 6 → 5",
// "7. отначало, до подреждане: 6". A press after a hint or by the solution says so instead of its verdict;
// the first mistake says so, and a press taken back ends in "върнато". Empty outside the review.
std::string ReviewStep(const GameReview& review, int step);
// The caption over the row at a step, which names a solution step's marked pair.
std::string ReviewRowCaption(const GameReview& review, int step);
// The chart: its name, the legend, the axes, and the text alternative of what it draws.
inline constexpr std::string_view ChartName = "Графика на разстоянието до подреждане";
inline constexpr std::string_view ChartDistance = "до подреждане";
inline constexpr std::string_view ChartShortest = "най-краткото решение";
inline constexpr std::string_view ChartMistake = "грешка";
inline constexpr std::string_view ChartFirstMistake = "първа грешка";
inline constexpr std::string_view ChartDistanceAxis = "ходове до подреждане";
inline constexpr std::string_view ChartStepAxis = "действие (0 е началото)";
std::string ChartDescription(const GameReview& review, int described);

// The run's statistics, one line each.
inline constexpr std::string_view StatisticsTitle = "Статистика";
std::string StatisticsText(const Statistics& stats);

// The typed-row dialog.
inline constexpr std::string_view RowDialogTitle = "Въвеждане на ред";
std::string RowPrompt();
inline constexpr std::string_view RowBox = "Ред";
inline constexpr std::string_view RowExample = "например 1011001001 или 502-636-8399";
inline constexpr std::string_view RowConfirm = "Започване";
// What is wrong with a typed row; empty for a good row.
std::string RowEntryMessage(const RowEntry& entry);
// A pasted or dropped text that stopped coming before its end.
inline constexpr std::string_view RowTextLost =
    "Текстът не пристигна докрай: програмата, от която идва, спря да го изпраща. "
    "Опитайте отново.";

// The help windows: the rules of play, the story of the game (the rules text of the window),
// how to play it with every key, how the computer finds the shortest solution, and the About
// box. Each but the story starts with its heading line; the story's heading is StoryHeading.
// They name entries and keys by placeholders; RulesHelp and SolverHelp (menus.h) fill them in.
std::string_view RulesOfPlay();
std::string_view RulesStory();
inline constexpr std::string_view StoryHeading = "Историята на играта";
std::string_view HowToPlay();
std::string_view HowTheSolverWorks();
inline constexpr std::string_view RulesTitle = "Правила";
inline constexpr std::string_view SolverTitle = "Как компютърът намира решението";
inline constexpr std::string_view AboutTitle = "За играта";
std::string AboutVersion(std::string_view version);
inline constexpr std::string_view AboutText =
    "Игра-пъзел за часовете по информатика: бонбоните от тъмен и от бял шоколад се подреждат, "
    "като се местят по два наведнъж.\n\n"
    "Quillot е свободен софтуер: можете да го разпространявате и променяте според GNU General "
    "Public License, версия 3 или (по ваш избор) всяка по-нова версия (GPL-3.0-or-later). "
    "Програмата се предоставя без каквато и да е гаранция.";

// The toolkit's own texts that the game shows, in Bulgarian: the text boxes' and the scroll
// bars' menus and the names of keys, by the toolkit's context and its source text. They hold
// on an install without the toolkit's own translations.
struct ToolkitText {
    std::string_view context;
    std::string_view source;
    std::string_view text;
};
std::span<const ToolkitText> ToolkitTexts();

// The row's code: its caption, the line that shows it, the window that shows it large, and what
// is wrong with a typed code; empty for a good one.
inline constexpr std::string_view CodeCaption = "Код на реда";
std::string CodeLine(std::string_view code);
inline constexpr std::string_view CodeTitle = "Кодът на реда";
inline constexpr std::string_view CodeHelp =
    "Въведете кода с „Въвеждане на ред…“ (Ctrl+E), за да играете същия ред.";
std::string RowCodeMessage(const RowCodeEntry& entry);

// A game handed in as a line of text: copied, too long to copy; the dialog that opens one and
// what is wrong with a line; empty for a good one.
inline constexpr std::string_view GameCopied =
    "Играта е копирана като един ред текст: поставете го в съобщение, а учителят го отваря с "
    "„Отваряне на игра…“.";
std::string GameTooLong();
inline constexpr std::string_view OpenGameTitle = "Отваряне на игра";
std::string OpenGamePrompt();
inline constexpr std::string_view OpenGameBox = "Игра";
inline constexpr std::string_view OpenGameConfirm = "Отваряне";
std::string GameLineMessage(const GameLineEntry& entry);
// The review of a game opened from its line.
std::string HandedInTitle(std::string_view code);

// The worksheet: its dialog, and the texts on its pages.
inline constexpr std::string_view WorksheetTitle = "Работен лист";
inline constexpr std::string_view WorksheetSize = "&Брой бонбони";
inline constexpr std::string_view WorksheetDifficulty = "&Трудност";
inline constexpr std::string_view WorksheetCount = "Брой &редове";
inline constexpr std::string_view WorksheetPrint = "&Печат…";
std::string_view DifficultyName(Difficulty difficulty);
std::string WorksheetHeading(int size, Difficulty difficulty, int count);
inline constexpr std::string_view WorksheetNameLine = "Име: ______________________   Клас: ______";
inline constexpr std::string_view WorksheetTask =
    "Подредете всеки ред с възможно най-малко ходове. Запишете всеки ход като номерата на "
    "двойката и посоката, например „3 и 4 →“.";
std::string WorksheetRowHeading(int number, std::string_view code);
inline constexpr std::string_view WorksheetMoves = "Ходове:";
inline constexpr std::string_view WorksheetAnswers = "Отговори";
// "Ред 2 (502-636-8399): 3 хода. 2 и 3 ←, 6 и 7 ←, 4 и 5 →"
std::string WorksheetAnswer(int number, std::string_view code, int distance,
                            std::span<const Move> solution);
std::string PageNumber(int page, int pages);

// The presentation view: how to step through the solution and leave it.
inline constexpr std::string_view PresentationHelp =
    "Презентация: стрелка надясно — стъпка от решението, стрелка наляво — стъпка назад, "
    "Escape — изход.";

// Started with no display to show the window on, or one named that does not answer.
inline constexpr std::string_view NoDisplay =
    "quillot: няма графичен екран (DISPLAY и WAYLAND_DISPLAY не са зададени или не отговарят) / "
    "no graphical display (DISPLAY and WAYLAND_DISPLAY are not set or do not answer)\n";

}  // namespace quillot::words
