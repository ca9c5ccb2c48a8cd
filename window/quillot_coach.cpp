// What the solver knows, shown to the player: every press judged, the solution step by step,
// the review of a game, rows by difficulty, a deal taken back and the run's statistics.
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "quillot.h"
#include "result_panel.h"
#include "review_window.h"
#include "size_list.h"
#include "wording.h"

namespace {

using quillot::MovesText;

// One remaining move takes the singular verb, so it has its own string. Other counts fill the
// place in the plural one: Left(3) gives "остават 3".
QString Left(int count) {
    return count == 1 ? Quillot::tr("остава 1") : Quillot::tr("остават %1").arg(count);
}

QString Where(quillot::Direction direction) {
    return direction == quillot::Direction::Left ? Quillot::tr("наляво") : Quillot::tr("надясно");
}

// A window of plain text, made once and shown again.
QWidget* TextWindow(QWidget* parent, const QString& name, const QString& title,
                    const QString& text) {
    // The parent owns the dialog. Closing a QDialog only hides it unless WA_DeleteOnClose is set,
    // so the caller chooses between a window kept for reuse and one built afresh each time.
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    // A dialog is a window and takes no font from its parent by itself, so the font in use at this
    // moment, zoom included, is copied.
    dialog->setFont(parent->font());
    auto* box = new QPlainTextEdit(dialog);
    // The text box's name derives from the dialog's: "SolverPage" gives "SolverPageText".
    box->setObjectName(name + QStringLiteral("Text"));
    box->setReadOnly(true);
    box->setAccessibleName(title);
    box->setPlainText(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(Quillot::tr("Затвори"));
    // The standard Close button has the reject role, so pressing it emits rejected and not
    // accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(box);
    layout->addWidget(buttons);
    dialog->resize(600, 440);
    return dialog;
}

// show() alone does nothing for a window that is already open behind the main one. raise() then
// brings it to the front and activateWindow() asks for the keyboard focus.
void Raise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// BuildMenus calls this in the middle of its own work, and the order of calls here is the order of
// the entries in the menus. ShowCoach uses the actions, the panel and the two status fields made
// here without a null check, so this must run before the first ShowCoach or ShowStatus.
void Quillot::BuildCoach(QMenu* game, QMenu* help) {
    QMenu* byDifficulty = game->addMenu(tr("Нов ред по &трудност"));
    byDifficulty->setObjectName(QStringLiteral("DifficultyMenu"));
    byDifficulty->setAccessibleName(tr("Нов ред по трудност"));
    byDifficulty->setFont(font());
    AddAction(byDifficulty, tr("&лесен"), {}, &Quillot::NewEasyRow);
    AddAction(byDifficulty, tr("&среден"), {}, &Quillot::NewMediumRow);
    AddAction(byDifficulty, tr("&труден"), {}, &Quillot::NewHardRow);
    // SayPutAside names this shortcut in its text, so the two must change together.
    takeBack_ = AddAction(game, tr("&Върни играта отпреди новия ред"),
                          {Qt::CTRL | Qt::SHIFT | Qt::Key_N}, &Quillot::TakeBackDeal);
    game->addSeparator();
    stepForward_ = AddAction(game, tr("Решението: стъпка на&пред"), {Qt::CTRL | Qt::Key_Period},
                             &Quillot::SolutionForward);
    stepBack_ = AddAction(game, tr("Решението: стъпка на&зад"), {Qt::CTRL | Qt::Key_Comma},
                          &Quillot::SolutionBack);
    AddAction(game, tr("Прегледай &играта"), {Qt::CTRL | Qt::Key_G}, &Quillot::ShowReview);
    // No slot is connected, because checking the entry draws nothing by itself. SayVerdict reads
    // the check mark when it has a press to judge. The entry starts unchecked, so judging is off
    // until the player asks for it.
    judge_ = AddAction(game, tr("&Оценявай ходовете"), {}, nullptr);
    judge_->setCheckable(true);
    showDistance_ = AddAction(game, tr("Показвай &разстоянието до решението"), {}, nullptr);
    showDistance_->setCheckable(true);
    // Redraws at once, so the distance field appears or goes with the check mark and does not wait
    // for the next move.
    connect(showDistance_, &QAction::toggled, this, [this] { ShowCoach(); });
    AddAction(game, tr("С&татистика"), {}, &Quillot::ShowStatistics);

    AddAction(help, tr("&Как компютърът намира решението"), {}, &Quillot::ShowSolverPage);

    result_ = new quillot::ResultPanel(this);
    auto* bar = new QToolBar(tr("Резултат"), this);
    bar->setObjectName(QStringLiteral("ResultBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // A main window's context menu lists the toggle actions of its toolbars. Hiding this one keeps
    // the player from switching the result panel off there.
    bar->toggleViewAction()->setVisible(false);
    bar->setAccessibleName(tr("Резултат"));
    bar->addWidget(result_);
    // The panel always fits, so the bar's overflow button never shows; it still needs a name.
    for (QWidget* button : bar->findChildren<QToolButton*>()) {
        button->setAccessibleName(tr("Още"));
    }
    addToolBar(Qt::BottomToolBarArea, bar);
    // The panel's buttons lead to the same methods as the menu entries, so both ways behave alike.
    connect(result_, &quillot::ResultPanel::NewRowAsked, this, &Quillot::NewRow);
    connect(result_, &quillot::ResultPanel::RestartAsked, this, &Quillot::RestartRow);
    connect(result_, &quillot::ResultPanel::ReviewAsked, this, &Quillot::ShowReview);

    // Both fields are permanent widgets of the status bar, so the temporary messages shown by Say
    // do not cover them.
    movesField_ = new QLabel(this);
    movesField_->setObjectName(QStringLiteral("MovesField"));
    distanceField_ = new QLabel(this);
    distanceField_->setObjectName(QStringLiteral("DistanceField"));
    distanceField_->setAccessibleName(tr("До решението"));
    // Hidden to match the unchecked menu entry; from then on ShowCoach sets the visibility from
    // the check mark.
    distanceField_->hide();
    statusBar()->addPermanentWidget(distanceField_);
    statusBar()->addPermanentWidget(movesField_);
}

// The help part has a sentence for hints and one for solution steps, each left out when its count
// is 0. With 1 hint and 2 steps it reads "С 1 подсказка. С 2 стъпки от решението."; with neither
// it reads "Без подсказки."
QString Quillot::ResultText() const {
    const int hints = session_.HintsUsed();
    const int steps = session_.StepsShown();
    QString help = hints == 0 && steps == 0 ? tr("Без подсказки.") : QString();
    if (hints > 0) {
        help += hints == 1 ? tr("С 1 подсказка.") : tr("С %1 подсказки.").arg(hints);
    }
    if (steps > 0) {
        if (!help.isEmpty()) help += QLatin1Char(' ');
        help += steps == 1 ? tr("С 1 стъпка от решението.")
                           : tr("С %1 стъпки от решението.").arg(steps);
    }
    // One arg call with three strings fills the places in a single pass, so text already inserted
    // is not searched for further places.
    return tr("Подредено с %1. Най-краткото решение: %2. %3")
        .arg(MovesText(Game().MoveCount()), MovesText(session_.Par()), help);
}

void Quillot::ShowCoach() {
    // An open review follows the game.
    if (auto* review = findChild<quillot::ReviewWindow*>(QString(), Qt::FindDirectChildrenOnly);
        review != nullptr && review->isVisible()) {
        review->Refresh();
    }
    const quillot::CandyGame& game = Game();
    const QString moves = tr("Ходове: %1").arg(game.MoveCount());
    // This method also runs when no move was made; the field and its accessible name are then left
    // as they are.
    if (movesField_->text() != moves) {
        movesField_->setText(moves);
        movesField_->setAccessibleName(moves);
    }
    distanceField_->setVisible(showDistance_->isChecked());
    // The distance is asked of the session only while the field is shown.
    if (showDistance_->isChecked()) {
        const int distance = session_.Distance();
        const QString text =
            distance == 0 ? tr("Подредено") : tr("До решението: %1").arg(MovesText(distance));
        distanceField_->setText(text);
        distanceField_->setAccessibleName(text);
    }
    takeBack_->setEnabled(session_.CanTakeBackDeal());
    stepForward_->setEnabled(session_.CanPlay());
    stepBack_->setEnabled(session_.CanPlay());

    // The finished game is tested first, so a row that was dealt sorted and then completed shows
    // its result and not the note. The last branch passes an empty note, so the text of an earlier
    // state is replaced once play goes on.
    if (!session_.CanPlay()) {
        result_->ShowResult(ResultText());
    } else if (session_.DealtSorted()) {
        result_->ShowNote(tr("Редът е подреден още при раздаването: едно натискане на стрелка го "
                             "завършва, а „Нов ред“ (F2) раздава друг."));
    } else {
        result_->ShowNote(QString());
    }
}

// Speaks only while judging is on and the game is unfinished; at the end the status bar belongs to
// the result. Call it after the status has been drawn, since ShowStatus clears the message during
// play.
void Quillot::SayVerdict() {
    if (!judge_->isChecked() || !session_.CanPlay()) return;
    const std::optional<quillot::PressRecord> press = session_.LastPress();
    if (!press) return;
    // There is no default case, so a compiler that checks enum switches can report a new Verdict
    // that has no wording here.
    switch (press->Judged()) {
        case quillot::Verdict::None:
            return;
        case quillot::Verdict::Best:
            Say(tr("Отличен ход: %1.").arg(Left(press->after)));
            return;
        case quillot::Verdict::NoProgress:
            Say(tr("Без напредък: %1.").arg(Left(press->after)));
            return;
        // A mistake tells how much longer the solution became, while the other two spoken verdicts
        // tell how much is left.
        case quillot::Verdict::Mistake:
            Say(tr("Грешка: решението се удължи с %1.").arg(MovesText(press->Cost())));
            return;
    }
}

void Quillot::SayPutAside() {
    Say(tr("Започнат е нов ред. Предишната игра се връща с Ctrl+Shift+N."));
}

void Quillot::NewRowOf(quillot::Difficulty difficulty) {
    // Read before Deal replaces the game; afterwards it would describe the new row.
    const bool replacing = session_.InProgress();
    session_.Deal(list1_->ChosenSize(), difficulty);
    ShowModel();
    if (replacing) SayPutAside();
}

void Quillot::TakeBackDeal() {
    if (!session_.TakeBackDeal()) {
        Say(tr("Няма игра за връщане."));
        return;
    }
    // The returned row may have another size than the one now selected, so the list is made to
    // follow it.
    list1_->ShowSize(Game().Size());
    ShowModel();
    Say(tr("Играта отпреди новия ред е върната."));
}

// StepForward returns the move it made, or nothing, in which case the window stays as it is. The
// distance in the message is read after the step, so it counts what still remains.
void Quillot::SolutionForward() {
    const std::optional<quillot::Move> move = session_.StepForward();
    if (!move) return;
    ShowModel();
    if (!session_.CanPlay()) return;  // the result says the rest
    // Positions count from 0 and the player's candies from 1. A move at position 4 to the left
    // with 3 left reads "Решението: бонбони 5 и 6 наляво; остават 3."
    const int first = move->position + 1;
    Say(tr("Решението: бонбони %1 и %2 %3; %4.")
            .arg(first)
            .arg(first + 1)
            .arg(Where(move->direction), Left(session_.Distance())));
}

void Quillot::SolutionBack() {
    if (!session_.CanPlay()) return;
    // The menu entry stays enabled at the start of a game, so an empty history is answered with a
    // message here.
    if (!Game().CanUndo()) {
        Say(tr("Няма ход за връщане."));
        return;
    }
    session_.StepBack();
    ShowModel();
    Say(tr("Стъпка назад: %1.").arg(Left(session_.Distance())));
}

void Quillot::ShowReview() {
    // The qualified name calls the free function; inside the class the bare name would find this
    // method, which takes no arguments.
    quillot::ShowReview(this, session_);
}

void Quillot::ShowStatistics() {
    const quillot::Statistics& stats = session_.Stats();
    QStringList lines;
    lines << tr("Раздадени и въведени редове: %1").arg(stats.dealt)
          << tr("Подредени: %1").arg(stats.solved);
    // The move totals cover sorted rows only, so they are left out until there is one.
    if (stats.solved > 0) {
        lines << tr("Ходове в подредените: %1 при най-кратко възможни %2")
                     .arg(stats.moves)
                     .arg(stats.fewest);
    }
    lines << tr("Подсказки: %1").arg(stats.hints)
          << tr("Стъпки от решението: %1").arg(stats.steps) << QString()
          << tr("Най-добър резултат по брой бонбони:");
    bool any = false;
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
        // The table is indexed by the row size itself, not by its distance from MinRowSize, so it
        // must reach index MaxRowSize. Sizes without a sorted row hold no value and are skipped.
        const std::optional<quillot::SizeBest>& best = stats.best[static_cast<std::size_t>(n)];
        if (!best) continue;
        any = true;
        lines << tr("  %1 бонбона: %2 при най-кратко %3")
                     .arg(n)
                     .arg(MovesText(best->moves), MovesText(best->par));
    }
    if (!any) lines << tr("  още няма подреден ред");
    QWidget* window = TextWindow(this, QStringLiteral("StatisticsDialog"), tr("Статистика"),
                                 lines.join(QLatin1Char('\n')));
    // The figures are fixed when the text is built, so the window is deleted on closing and each
    // request builds a new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(460, 380);
    Raise(window);
}

// Built at the first request and kept, so later requests show the same window again. A resource
// that cannot be opened gives an empty page.
void Quillot::ShowSolverPage() {
    if (solverPage_ == nullptr) {
        QFile file(QStringLiteral(":/quillot/how_the_solver_works.txt"));
        const QString text =
            file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
        solverPage_ = TextWindow(this, QStringLiteral("SolverPage"),
                                 tr("Как компютърът намира решението"), text);
    }
    Raise(solverPage_);
}
