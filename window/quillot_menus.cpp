// The game window's menu bar and status bar: hints and the result of a game, redo and
// restart, typed rows, copying the row, keyboard play and help.
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "candy_label.h"
#include "help_text.h"
#include "quillot.h"
#include "row_entry_dialog.h"
#include "size_list.h"

namespace {

// Digit '0' is dark and any other digit is white. Either pick adds a suffix, so a picked '1' reads
// "бял шоколад, избран".
QString Kind(const quillot::CandyGame& game, int i) {
    QString kind = game.Digit(i) == '0' ? Quillot::tr("тъмен шоколад") : Quillot::tr("бял шоколад");
    if (i == game.FirstPick() || i == game.SecondPick()) kind += Quillot::tr(", избран");
    return kind;
}

// The key as a shortcut sees it: a key pressed on the keypad matches the same shortcut.
QKeySequence AsShortcut(const QKeyEvent& key) {
    // Qt marks keypad keys with an extra modifier, which would make the comparison fail. With it
    // removed, Ctrl with the keypad's Enter equals the Ctrl+Enter listed for picking at the
    // cursor.
    return QKeySequence(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
}

}  // namespace

// The window owns the action, and it is registered in three places: the menu shows it, the window
// itself carries its shortcut, and actions_ lets IsPlayShortcut find it. An empty key list means
// no shortcut. A null slot leaves the connection to the caller, as for the check marks in
// BuildCoach.
QAction* Quillot::AddAction(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                            void (Quillot::*slot)()) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    addAction(action);
    actions_.append(action);
    return action;
}

// The text boxes must exist before this runs, because its last lines install event filters on
// them. Entries appear in the order of the calls, so moving a call moves its entry.
void Quillot::BuildMenus() {
    menuBar()->setAccessibleName(tr("Меню"));
    QMenu* game = menuBar()->addMenu(tr("&Игра"));
    game->setObjectName(QStringLiteral("GameMenu"));
    game->setAccessibleName(tr("Игра"));
    // Menus and dialogs are windows of their own, which take no font from this one.
    game->setFont(font());
    AddAction(game, tr("&Нов ред"), {Qt::Key_F2, Qt::CTRL | Qt::Key_N}, &Quillot::NewRow);
    AddAction(game, tr("&Започнете отначало"), {Qt::CTRL | Qt::Key_R}, &Quillot::RestartRow);
    AddAction(game, tr("&Въведете ред…"), {Qt::CTRL | Qt::Key_E}, &Quillot::OpenRowEntry);
    copy_ = AddAction(game, tr("&Копирайте реда"), {Qt::CTRL | Qt::Key_C}, &Quillot::CopyRow);
    game->addSeparator();
    // Index 0 is left and 1 is right, the same order as in PlayButton.
    arrows_[0] =
        AddAction(game, tr("Двойката на&ляво"), {Qt::CTRL | Qt::Key_Left}, &Quillot::PressLeft);
    arrows_[1] =
        AddAction(game, tr("Двойката на&дясно"), {Qt::CTRL | Qt::Key_Right}, &Quillot::PressRight);
    undo_ = AddAction(game, tr("&Ход назад"), {Qt::CTRL | Qt::Key_Z}, &Quillot::PressUndo);
    redo_ =
        AddAction(game, tr("Ход на&пред"), {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
                  &Quillot::RedoPress);
    hint_ = AddAction(game, tr("Под&сказка"), {Qt::Key_H}, &Quillot::GiveHint);
    game->addSeparator();
    AddAction(game, tr("К&урсор наляво"), {Qt::ALT | Qt::Key_Left}, &Quillot::CursorLeft);
    AddAction(game, tr("Ку&рсор надясно"), {Qt::ALT | Qt::Key_Right}, &Quillot::CursorRight);
    AddAction(game, tr("Изберете &бонбона под курсора"),
              {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, &Quillot::PickAtCursor);
    game->addSeparator();

    QMenu* view = menuBar()->addMenu(tr("&Мащаб"));
    view->setObjectName(QStringLiteral("ZoomMenu"));
    view->setAccessibleName(tr("Мащаб"));
    view->setFont(font());
    BuildZoomMenu(view);

    QMenu* help = menuBar()->addMenu(tr("&Помощ"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->setAccessibleName(tr("Помощ"));
    help->setFont(font());
    AddAction(help, tr("&Правила"), {Qt::Key_F1}, &Quillot::ShowRules);
    // Called between the rules and the closing entries, so what it adds lands above "Изход" in the
    // game menu and above "За играта" in the help menu.
    BuildCoach(game, help);
    game->addSeparator();
    AddAction(game, tr("&Изход"), {Qt::CTRL | Qt::Key_Q}, &Quillot::Quit);
    AddAction(help, tr("&За играта"), {}, &Quillot::ShowAbout);

    // F10 opens the first menu, as on most desktops.
    auto* openMenu = new QAction(tr("Меню"), this);
    // Made without AddAction, so it stands in no menu and IsPlayShortcut does not count F10.
    openMenu->setShortcut(Qt::Key_F10);
    connect(openMenu, &QAction::triggered, this,
            [this, game] { menuBar()->setActiveAction(game->menuAction()); });
    addAction(openMenu);

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);

    // The read-only text boxes keep their own copy of a selection; every other shortcut of the
    // window works while they have the focus.
    text1_->installEventFilter(this);
    text2_->installEventFilter(this);
}

// Compares the key with the shortcuts of the actions made through AddAction. Whether an action is
// enabled plays no part, so the key of a greyed-out entry counts too.
bool Quillot::IsPlayShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed = AsShortcut(key);
    return std::any_of(actions_.begin(), actions_.end(), [&](const QAction* action) {
        return action->shortcuts().contains(pressed);
    });
}

// The two text boxes are of different classes and are asked in different ways; any other object
// counts as having no selection.
bool Quillot::TextBoxHasSelection(const QObject* box) const {
    if (box == text1_) return text1_->textCursor().hasSelection();
    if (box == text2_) return text2_->hasSelectedText();
    return false;
}

// Takes the same path as a click in the size list, so F2, the result panel and the list deal
// alike.
void Quillot::NewRow() {
    List1_Click(0);
}

void Quillot::RestartRow() {
    session_.Restart();
    ShowModel();
    // Asked after the restart: if there are presses to repeat, the message tells the player how;
    // otherwise the shorter one is enough.
    Say(Game().CanRedo() ? tr("Редът е започнат отначало. Ходовете се повтарят с „Ход напред“.")
                        : tr("Редът е започнат отначало."));
}

// A shortcut can arrive while the matching button is disabled, and is then ignored.
void Quillot::PressButton(PlayButton button) {
    if (!command1_[static_cast<std::size_t>(button)]->isEnabled()) return;
    // Worked out before the click, because the click changes the game. An undo that empties the
    // history would otherwise be reported as having had nothing to undo.
    const bool applies = button == UndoButton ? Game().CanUndo() : Game().CanMovePair();
    // The click is passed on even when no pair can move, since such a press is still recorded and
    // can be undone.
    Command1_Click(button);
    // Presses that change nothing on the screen say why.
    if (applies) return;
    Say(button == UndoButton ? tr("Няма ход за връщане.") : tr("Изберете два съседни бонбона."));
}

void Quillot::RedoPress() {
    if (!session_.CanPlay()) return;
    if (!Game().CanRedo()) {
        Say(tr("Няма ход за повтаряне."));
        return;
    }
    session_.Redo();
    ShowModel();
    // The press just repeated is the last in the history. If it moved no pair the row looks the
    // same as before, so the message explains why.
    if (!Game().History().back().moved) Say(tr("Повторено е натискане, което не премести двойка."));
}

// Without advice nothing changes. The message speaks of the chosen pair and gives no position, so
// the row is drawn before it is shown.
void Quillot::GiveHint() {
    const std::optional<quillot::Advice> advice = session_.GiveHint();
    if (!advice) return;
    ShowModel();
    const QString where =
        advice->move.direction == quillot::Direction::Left ? tr("наляво") : tr("надясно");
    // A single remaining move has its own wording; 4 remaining gives "Остават най-малко 4 хода."
    const QString left = advice->remaining == 1
                             ? tr("Остава най-малко 1 ход.")
                             : tr("Остават най-малко %1 хода.").arg(advice->remaining);
    Say(tr("Подсказка: преместете избраната двойка %1. %2").arg(where, left));
}

void Quillot::OpenRowEntry() {
    auto* dialog = new quillot::RowEntryDialog(this);
    dialog->setFont(font());
    // open() returns at once, so the row comes back later through this signal. The answer of
    // LoadRow is not needed, as a refused row leaves the game as it was.
    connect(dialog, &quillot::RowEntryDialog::RowEntered, this,
            [this](const QString& row) { LoadRow(row.toStdString()); });
    dialog->open();
}

bool Quillot::LoadRow(const std::string& row) {
    // Must be read before Load, which replaces the game. A refused row returns before the list,
    // the drawing or the status bar is touched.
    const bool replacing = session_.InProgress();
    if (!session_.Load(row)) return false;
    // The size follows the row; showing it must not deal another.
    list1_->ShowSize(Game().Size());
    ShowModel();
    if (replacing) SayPutAside();
    return true;
}

void Quillot::CopyRow() {
    const QString row = QString::fromStdString(Game().Row());
    QGuiApplication::clipboard()->setText(row);
    Say(tr("Редът %1 е копиран.").arg(row));
}

// The dialog is built at the first request and kept in rules_. Closing only hides it, so the text
// is written once and the window opens again as it was left.
void Quillot::ShowRules() {
    if (rules_ == nullptr) {
        auto* dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("RulesDialog"));
        dialog->setWindowTitle(tr("Правила"));
        dialog->setFont(font());
        auto* text = new QPlainTextEdit(dialog);
        text->setObjectName(QStringLiteral("RulesText"));
        text->setReadOnly(true);
        text->setAccessibleName(tr("Правила на играта"));
        quillot::WriteHelp(text, RulesText());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        buttons->button(QDialogButtonBox::Close)->setText(tr("Затворете"));
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(text);
        layout->addWidget(buttons);
        dialog->resize(560, 420);
        rules_ = dialog;
    }
    rules_->show();
    rules_->raise();
    rules_->activateWindow();
}

void Quillot::ShowAbout() {
    auto* about = new QMessageBox(this);
    about->setObjectName(QStringLiteral("AboutBox"));
    // Each request makes a new box, so it has to delete itself on closing; otherwise the boxes
    // would pile up as children of the window. open() does not wait for the answer, which is why
    // the box is not a local variable.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowTitle(tr("За играта"));
    about->setFont(font());
    about->setIconPixmap(windowIcon().pixmap(64, 64));
    about->setText(tr("Quillot, версия %1").arg(QCoreApplication::applicationVersion()));
    about->setInformativeText(
        tr("Игра-пъзел за часовете по информатика: бонбоните от тъмен и "
           "бял шоколад се подреждат, като се местят по два наведнъж."));
    about->setStandardButtons(QMessageBox::Close);
    about->button(QMessageBox::Close)->setText(tr("Затворете"));
    about->open();
}

// The first press only shows the cursor where it stands; later ones move it. The clamp stops it at
// the ends of the row: with last index 9, a step right from 9 stays at 9.
void Quillot::MoveCursor(int step) {
    if (cursorShown_) cursor_ = std::clamp(cursor_ + step, 0, Game().LastIndex());
    ShowCursor();
}

// With the cursor still hidden, the first press shows it and picks nothing, so the player sees
// which candy is meant before choosing it.
void Quillot::PickAtCursor() {
    if (!cursorShown_) {
        ShowCursor();
        return;
    }
    // The keyboard pick goes through the mouse click's handler and follows the same rules.
    Label1_Click(cursor_);
}

// The row is drawn before the message, which names the candy by its place counted from 1: cursor 0
// on a dark, unpicked candy reads "Курсорът е на бонбон 1: тъмен шоколад."
void Quillot::ShowCursor() {
    cursorShown_ = true;
    ShowModel();
    Say(tr("Курсорът е на бонбон %1: %2.").arg(cursor_ + 1).arg(Kind(Game(), cursor_)));
}

// During play this wipes the status message, so a handler with something to tell must call Say
// after the redraw, not before it. Once the game is over, the result takes the message's place.
void Quillot::ShowStatus() {
    ShowCoach();
    if (session_.CanPlay()) {
        statusBar()->clearMessage();
        return;
    }
    Say(ResultText());
}

void Quillot::Say(const QString& message) {
    // No timeout is given, so the message stays until another replaces it or ShowStatus clears it.
    statusBar()->showMessage(message);
}
