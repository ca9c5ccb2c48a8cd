// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the game shows, in Bulgarian, UTF-8: the one home of the game's texts. Commands in
// menus and on buttons take the polite form ("Затворете"); a number of moves is "ход/хода", the
// distance to the solution "до подреждане".
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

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
// "наляво", "надясно".
std::string_view Where(Direction direction);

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
inline constexpr std::string_view Close = "Затворете";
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
inline constexpr std::string_view RedoneNothing = "Повторен е ход, който не премести двойка.";
inline constexpr std::string_view Restarted = "Редът е започнат отначало.";
inline constexpr std::string_view RestartedWithRedo =
    "Редът е започнат отначало. Ходовете се повтарят с „Ход напред“.";
inline constexpr std::string_view PutAside =
    "Започнат е нов ред. Предишната игра се връща с Ctrl+Shift+N.";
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

// The panel under the row: how to play, until the first press of a game; the result of a won
// game, its headline and the rest; the note on a row that came sorted; the panel's buttons.
inline constexpr std::string_view HowToPlayLine =
    "Щракнете два съседни бонбона и натиснете стрелка: двойката отива в единия край. Целта: "
    "всички тъмни от едната страна, всички светли от другата.";
std::string WonHeadline(long long moves);
std::string WonDetails(int par, int hints, int steps);
// The headline and the rest, as one line.
std::string WonText(long long moves, int par, int hints, int steps);
inline constexpr std::string_view DealtSorted =
    "Редът е подреден още при раздаването. Изберете първите два бонбона и натиснете стрелката "
    "наляво: редът остава същият и играта завършва.";
inline constexpr std::string_view TypedSorted =
    "Въведеният ред вече е подреден. Изберете първите два бонбона и натиснете стрелката "
    "наляво: редът остава същият и играта завършва.";
inline constexpr std::string_view NewRowButton = "Нов ред";
inline constexpr std::string_view RestartButton = "Отначало";
inline constexpr std::string_view ReviewButton = "Прегледайте играта";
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
    "Изберете действие от списъка или от графиката, за да видите реда след него. Върнатите "
    "ходове са в сиво.";
// The moves, the mistakes, the help and what was taken back, in a few sentences.
std::string ReviewSummary(const GameReview& review);
// A step of the list: "0. начало: 3", "3. бонбони 5 и 6 надясно: 6 → 5, отличен ход",
// "4. ход без двойка", "5. ход назад: 5 → 6", "6. ход напред: бонбони 5 и 6 надясно: 6 → 5",
// "7. отначало: 6". A press after a hint or by the solution says so instead of its verdict;
// the first mistake says so, and a press taken back ends in "върнат". Empty outside the review.
std::string ReviewStep(const GameReview& review, int step);
// The caption over the row at a step, which names a solution step's marked pair.
std::string ReviewRowCaption(const GameReview& review, int step);
// The chart: its name, the legend, the axes, and the text alternative of what it draws.
inline constexpr std::string_view ChartName = "Графика на разстоянието до подреждане";
inline constexpr std::string_view ChartDistance = "до подреждане";
inline constexpr std::string_view ChartShortest = "най-кратък път";
inline constexpr std::string_view ChartMistake = "грешка";
inline constexpr std::string_view ChartFirstMistake = "първа грешка";
inline constexpr std::string_view ChartDistanceAxis = "ходове до подреждане";
inline constexpr std::string_view ChartStepAxis = "действие (0 е началото)";
std::string ChartDescription(const GameReview& review, int described);

// The run's statistics, one line each.
inline constexpr std::string_view StatisticsTitle = "Статистика";
std::string StatisticsText(const Statistics& stats);

// The typed-row dialog.
inline constexpr std::string_view RowDialogTitle = "Въведете ред";
std::string RowPrompt();
inline constexpr std::string_view RowBox = "Ред";
inline constexpr std::string_view RowExample = "например 1011001001";
inline constexpr std::string_view RowConfirm = "Започнете";
// What is wrong with a typed row; empty for a good row.
std::string RowEntryMessage(const RowEntry& entry);
// A pasted or dropped text that stopped coming before its end.
inline constexpr std::string_view RowTextLost =
    "Текстът не пристигна докрай: програмата, от която идва, спря да го изпраща. "
    "Опитайте отново.";

// The help windows: the story of the game, how to play it with every key (its first line is
// its heading), how the computer finds the shortest solution (likewise), and the About box.
std::string_view RulesStory();
std::string_view HowToPlay();
std::string_view HowTheSolverWorks();
inline constexpr std::string_view RulesTitle = "Правила";
inline constexpr std::string_view SolverTitle = "Как компютърът намира решението";
inline constexpr std::string_view AboutTitle = "За играта";
std::string AboutVersion(std::string_view version);
inline constexpr std::string_view AboutText =
    "Игра-пъзел за часовете по информатика: бонбоните от тъмен и бял шоколад се подреждат, "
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

// Started with no display to show the window on, or one named that does not answer.
inline constexpr std::string_view NoDisplay =
    "quillot: няма графичен екран (DISPLAY и WAYLAND_DISPLAY не са зададени или не отговарят) / "
    "no graphical display (DISPLAY and WAYLAND_DISPLAY are not set or do not answer)\n";

}  // namespace quillot::words
