// SPDX-License-Identifier: GPL-3.0-or-later
#include "quillot.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <utility>

#include "application.h"
#include "candy_label.h"
#include "candy_numbers.h"
#include "code_window.h"
#include "game_line_dialog.h"
#include "game_menus.h"
#include "help_windows.h"
#include "pictures.h"
#include "play_button.h"
#include "presentation_window.h"
#include "qt_text.h"
#include "result_panel.h"
#include "review_window.h"
#include "row_entry_dialog.h"
#include "screen_place.h"
#include "size_list.h"
#include "status_fields.h"
#include "text_fit.h"
#include "window_zoom.h"
#include "words.h"
#include "worksheet_dialog.h"

using quillot::geometry::PlaceOf;
using quillot::Words;
namespace words = quillot::words;

namespace {

// Joins the game screen, which holds the state, to the widgets of the main window. Clicks,
// commands and dialogs call the screen and then ShowScreen, which brings the widgets in line with
// it; a command also returns an effect, which Do carries out as a dialog, a clipboard copy or a
// change of window. The window either has its own size, given by the zoom, or is stretched, and
// then Refit measures the room and shows the zoom that the screen settles on. While refitting_ is
// set, resizes made here start no further refit.
const QColor WindowFace = quillot::ToColor(quillot::palette::Of("WindowFace"));
const QColor TitleFace = quillot::ToColor(quillot::palette::Of("TitleFace"));
const QColor UndoFace = quillot::ToColor(quillot::palette::Of("UndoFace"));

// The palette is copied, changed in one role and set back, so the widget's other colours stay.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

QLabel* MakeTitle(QWidget* parent, std::string_view text) {
    auto* label = new QLabel(Words(text), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    SetColour(label, QPalette::Window, TitleFace);
    label->setAccessibleName(Words(text));
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QColor& face, std::string_view accessibleName) {
    auto* button = new quillot::PlayButton(face, parent);
    button->setAutoDefault(false);
    button->setAccessibleName(Words(accessibleName));
    return button;
}

}  // namespace

// The order counts: the client area comes first, since FitTexts reads its widgets, and the menus,
// result panel, status fields and help windows must all exist before the first ShowScreen, which
// uses them.
Quillot::Quillot(quillot::RandomSource random, QWidget* parent)
    : QMainWindow(parent), screen_(std::move(random)) {
    setObjectName(QStringLiteral("Quillot"));
    setWindowTitle(Words(words::Caption));
    setWindowIcon(quillot::Picture(QStringLiteral("hamburger")));
    setFont(quillot::SerifFont(quillot::geometry::WindowPoints));
    BuildClientArea();
    FitTexts();
    menus_ = new quillot::GameMenus(this);
    connect(menus_, &quillot::GameMenus::Chosen, this,
            [this](quillot::Command command, int value) { Run(command, value); });
    // Measured at each opening, so that the menus are filled for the room there is now.
    connect(menus_, &quillot::GameMenus::Opening, this, [this] {
        MeasureRoom();
        menus_->Show(screen_);
    });
    result_ = quillot::ResultPanel::AddTo(this);
    connect(result_, &quillot::ResultPanel::Chosen, this,
            [this](quillot::Command command) { Run(command); });
    status_ = new quillot::StatusFields(this);
    // The window's edges resize it; a grip would take room from the status bar at one zoom
    // and not give it back at the next.
    statusBar()->setSizeGripEnabled(false);
    help_ = new quillot::HelpWindows(this);
    // The read-only text boxes keep their own copy of a selection; every other shortcut of the
    // window works while they have the focus.
    text1_->installEventFilter(this);
    text2_->installEventFilter(this);
    // The window takes the size of the client area and of its bars; larger, the game refits.
    client_->installEventFilter(this);
    ShowScreen();
    Form_Load();
    list1_->setFocus(Qt::OtherFocusReason);
    CentreOnScreen();
}

Quillot::~Quillot() {
    // The size list outlives the screen while the window's children are deleted; it must not
    // reach the handlers then.
    text1_->removeEventFilter(this);
    text2_->removeEventFilter(this);
    list1_->disconnect(this);
}

void Quillot::BuildClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setAccessibleName(Words(words::ClientArea));
    client_->setAutoFillBackground(true);
    SetColour(client_, QPalette::Window, WindowFace);
    setCentralWidget(client_);
    // Made before the first widget, because each one is handed to it to be placed.
    zoom_ = std::make_unique<quillot::WindowZoom>(this, client_);

    // Created in focus order, which is also the order of the tab chain.
    list1_ = new quillot::SizeList(quillot::MinRowSize, quillot::MaxRowSize, client_);
    zoom_->Place(list1_, PlaceOf("List1", 0));
    list1_->setAccessibleName(Words(words::SizeCaption));
    BuildButtons();
    BuildTexts();
    BuildTitles();
    numbers_ = new quillot::CandyNumbers(client_);
    zoom_->Place(numbers_, PlaceOf("CandyNumbers"));
    // One candy to begin with; ShowRowLength adds and removes the others to match the row.
    MakeCandy(0);

    QWidget::setTabOrder(list1_, command1_[LeftButton]);
    QWidget::setTabOrder(command1_[LeftButton], command1_[RightButton]);
    QWidget::setTabOrder(command1_[RightButton], command1_[UndoButton]);
    QWidget::setTabOrder(command1_[UndoButton], text1_);
    QWidget::setTabOrder(text1_, text2_);

    // The lambda takes button by value, because the loop variable is gone by the time of a click.
    for (const PlayButton button : {LeftButton, RightButton, UndoButton}) {
        connect(command1_[static_cast<std::size_t>(button)], &QPushButton::clicked, this,
                [this, button] { Command1_Click(button); });
    }
    connect(list1_, &quillot::SizeList::Chosen, this, [this] { List1_Click(0); });
}

// The arrows get no caption, so the accessible name is what tells a screen reader which is which.
// Undo has its word both as caption and as name.
void Quillot::BuildButtons() {
    command1_[LeftButton] = MakeButton(client_, TitleFace, words::LeftArrow);
    command1_[RightButton] = MakeButton(client_, TitleFace, words::RightArrow);
    command1_[UndoButton] = MakeButton(client_, UndoFace, words::UndoButton);
    zoom_->Place(command1_[LeftButton], PlaceOf("Command1", LeftButton));
    zoom_->Place(command1_[RightButton], PlaceOf("Command1", RightButton));
    zoom_->Place(command1_[UndoButton], PlaceOf("Command1", UndoButton));
    command1_[UndoButton]->setText(Words(words::UndoButton));
    command1_[LeftButton]->setToolTip(Words(quillot::Tooltip(quillot::Command::Left)));
    command1_[RightButton]->setToolTip(Words(quillot::Tooltip(quillot::Command::Right)));
    command1_[UndoButton]->setToolTip(Words(quillot::Tooltip(quillot::Command::Undo)));
    zoom_->SetArrows({command1_[LeftButton], command1_[RightButton]});
}

void Quillot::BuildTexts() {
    text1_ = new QPlainTextEdit(client_);
    zoom_->Place(text1_, PlaceOf("Text1"));
    text1_->setReadOnly(true);
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without this the box could keep the Tab key for itself and hold up the focus chain.
    text1_->setTabChangesFocus(true);
    text1_->setUndoRedoEnabled(false);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setAccessibleName(Words(words::RulesBox));
    text1_->setPlainText(Words(words::RulesStory()));

    text2_ = new QLineEdit(client_);
    zoom_->Place(text2_, PlaceOf("Text2"));
    text2_->setReadOnly(true);
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setAccessibleName(Words(words::CountCaption));
}

// Runs after the list and the count box are made, since two titles take them as buddies. The buddy
// ties the caption to its widget for accessibility.
void Quillot::BuildTitles() {
    label2_[0] = MakeTitle(client_, words::Title);
    label2_[1] = MakeTitle(client_, words::CountCaption);
    label2_[1]->setBuddy(text2_);
    label2_[2] = MakeTitle(client_, words::SizeCaption);
    label2_[2]->setBuddy(list1_);
    zoom_->Place(label2_[0], PlaceOf("Label2", 0));
    zoom_->Place(label2_[1], PlaceOf("Label2", 1));
    zoom_->Place(label2_[2], PlaceOf("Label2", 2));
    // The count box overlaps its caption by a pixel; its frame stays on top.
    text2_->raise();
}

// The index must be the present length of label1_: ShowScreen fills candies by their position
// there, and a click reports the index given here.
quillot::CandyLabel* Quillot::MakeCandy(int index) {
    auto* candy = new quillot::CandyLabel(index, client_);
    zoom_->PlaceCandy(candy, index);
    connect(candy, &quillot::CandyLabel::Clicked, this, &Quillot::Label1_Click);
    // A child added to a window already on the screen stays hidden until it is shown.
    candy->show();
    label1_.push_back(candy);
    return candy;
}

// Fits each widget to the texts it can hold, not only to the present one. The list is fitted to
// every size and the count box to the highest count, so the fonts stay put while the game goes on.
void Quillot::FitTexts() {
    for (QLabel* title : label2_) quillot::FitTexts(*title, {title->text()});
    quillot::FitTexts(*command1_[UndoButton], {command1_[UndoButton]->text()});
    QStringList sizes;
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) sizes << QString::number(n);
    quillot::FitTexts(*list1_, sizes);
    // The count box holds the counter, up to its top.
    quillot::FitTexts(*text2_, {QString::number(quillot::MaxMoveCount)});
}

void Quillot::CentreOnScreen() {
    // Finishes a pending layout first, so that the size read for centring is the current one.
    layout()->activate();
    move(quillot::PlaceOnScreen(frameGeometry().size(), screen()->availableGeometry()));
}

// Tells the screen how much space there is and what the bars and the frame take of it. Stretched,
// the space is the window itself: a height of 900 with a client area of 830 leaves 70 for the
// bars. At its own size the space is the free part of the monitor, and the bars are the minimum
// height less the game's area: 560 less 500 gives 60.
void Quillot::MeasureRoom() {
    quillot::fit::Room room;
    room.barsZoom = zoom_->Percent();
    if (zoom_->Stretched()) {
        room.space = quillot::FromQSize(size());
        room.bars = {0, height() - client_->height()};
    } else {
        layout()->activate();
        room.space = quillot::FromQSize(screen()->availableGeometry().size());
        room.bars = {0, minimumHeight() - zoom_->AreaSize().height()};
        // Until the window manager has reported a frame both sizes are equal, and fixed keeps its
        // default.
        if (frameGeometry().size() != size()) {
            room.fixed = quillot::FromQSize(frameGeometry().size() - size());
        }
    }
    screen_.SetRoom(room);
}

void Quillot::Refit() {
    // Applying a zoom resizes the client area, which leads back here through eventFilter; the flag
    // ends that loop.
    if (refitting_ || !isVisible()) return;
    // Larger than the game: maximised, full screen or dragged so. A client area smaller than
    // the game only waits for the window to grow to its new zoom.
    const QSize area = zoom_->AreaSize();
    // For a game area of 800 by 600, a client area of 800 by 640 counts as larger and starts the
    // stretch, while 780 by 600 does not.
    const bool larger = client_->width() > area.width() || client_->height() > area.height();
    if (!isMaximized() && !isFullScreen() && !zoom_->Stretched() && !larger) return;
    refitting_ = true;
    // Switched before MeasureRoom, which chooses its way of measuring by Stretched().
    if (!zoom_->Stretched()) {
        zoom_->SetStretched(true);
        screen_.Fill(true);
    }
    MeasureRoom();
    ShowScreen();
    // Comes after ShowScreen, which may have changed both the zoom and the number of candies.
    zoom_->Centre(label1_);
    refitting_ = false;
}

void Quillot::TakeOwnSize() {
    // The bars measure their new fonts first; the window then shrinks to them as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    resize(minimumSize());
}

// The way back from Refit: the stretch is ended in zoom_ and in the screen before anything is
// shown, so that ShowScreen works with the window's own size.
void Quillot::LeaveStretch() {
    if (!zoom_->Stretched()) return;
    refitting_ = true;
    zoom_->SetStretched(false);
    screen_.Fill(false);
    ShowScreen();
    zoom_->Centre(label1_);
    // ShowScreen takes the own size only when the zoom has changed; at an unchanged zoom the
    // window would stay large without this call.
    TakeOwnSize();
    refitting_ = false;
    // Last, because the bars are measured from the minimum height that the new layout gives. The
    // menus are then shown for the new room.
    MeasureRoom();
    menus_->Show(screen_);
}

void Quillot::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Set from the window's real state, so that a change made through the window manager reaches
    // the screen as well as one made by command.
    screen_.SetFullScreen(isFullScreen());
    if (isMaximized() || isFullScreen()) {
        // Told here as well as in Refit, which returns early while the window is hidden.
        screen_.Fill(true);
        Refit();
    } else {
        LeaveStretch();
    }
    menus_->Show(screen_);
}

// The base class handles the event first; the checks below then read the window as the event has
// left it.
bool Quillot::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Centred again with the frame, the first time the window manager tells its size.
    if (!framed_ && event->type() == QEvent::Move && isVisible() &&
        frameGeometry().size() != size()) {
        // Set before centring, since that move sends another Move event. As it is never cleared
        // here, later moves by the player are left alone.
        framed_ = true;
        CentreOnScreen();
    }
    // On another screen the room is another: a zoom too large for it comes down, and the menu
    // offers what fits there.
    if (event->type() == QEvent::ScreenChangeInternal && isVisible() && !refitting_) {
        // Refit measures and shows by itself. At its own size the window needs only the new room
        // and a fresh show.
        if (zoom_->Stretched()) {
            Refit();
        } else {
            MeasureRoom();
            ShowScreen();
        }
    }
    return handled;
}

// Qt offers a key to the focused widget as ShortcutOverride before it tries the shortcuts:
// accepted, it arrives as a key press; ignored, the shortcut gets it. Returning true keeps the box
// from deciding for itself. The copy key with text selected goes to the box; with nothing selected
// it falls to the second test and copies as the window's shortcut does. A resize is only noticed
// here and still goes on to the client area.
bool Quillot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) Refit();
    if ((watched == text1_ || watched == text2_) && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (menus_->IsCopy(*key) && TextBoxHasSelection(watched)) {
            key->accept();  // the box copies its selection on the key press that follows
            return true;
        }
        if (menus_->IsShortcut(*key)) {
            key->ignore();  // the window's shortcut takes the key
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Quillot::TextBoxHasSelection(const QObject* box) const {
    if (box == text1_) return text1_->textCursor().hasSelection();
    if (box == text2_) return text2_->hasSelectedText();
    return false;
}

void Quillot::Form_Load() {
    // The first deal has to fall between PrepareStartUp and FinishStartUp, so the list is selected
    // in between.
    screen_.PrepareStartUp();
    // Selecting the first size deals the first row, exactly as a click on it would.
    if (list1_->currentRow() == 0) {
        // When row 0 is current already, setting it again changes nothing and sends no signal, so
        // the handler is called directly.
        List1_Click(0);
    } else {
        list1_->setCurrentRow(0);
    }
    screen_.FinishStartUp();
    ShowScreen();
}

void Quillot::List1_Click(int index) {
    // There is one list, with index 0; other indexes do nothing.
    if (index != 0) return;
    screen_.ChooseSize(list1_->ChosenSize());
    ShowScreen();
}

// Serves the candies of this window and those of the presentation view, as both report a place in
// the row.
void Quillot::Label1_Click(int index) {
    screen_.ClickCandy(index);
    ShowScreen();
}

void Quillot::Command1_Click(int index) {
    if (index == UndoButton) {
        screen_.ClickUndo();
    } else {
        screen_.ClickArrow(index == LeftButton ? quillot::Direction::Left : quillot::Direction::Right);
    }
    ShowScreen();
}

// A zoom step needs the room as it is now, so that is measured before the screen takes the
// command. The window is shown before the effect is carried out, so a dialog opens over the new
// state and at the new zoom.
void Quillot::Run(quillot::Command command, int value) {
    if (command == quillot::Command::ZoomIn || command == quillot::Command::ZoomOut) MeasureRoom();
    const quillot::Effect effect = screen_.Run(command, value);
    ShowScreen();
    Do(effect);
}

// Shows the screen whether or not the row was accepted, and returns which it was.
bool Quillot::LoadRow(const std::string& row) {
    const bool loaded = screen_.TypeRow(row);
    ShowScreen();
    return loaded;
}

// Has no default case, so that a compiler can warn when an effect is added without a branch.
void Quillot::Do(quillot::Effect effect) {
    using quillot::Effect;
    switch (effect) {
        case Effect::None:
            return;
        case Effect::OpenRowDialog:
            OpenRowEntry();
            return;
        case Effect::CopyRow:
            QGuiApplication::clipboard()->setText(QString::fromStdString(Game().Row()));
            return;
        case Effect::OpenReview:
            quillot::ShowReview(this, Session(), screen_.Zoom());
            return;
        case Effect::OpenStatistics:
            help_->ShowStatistics(screen_.Play().Stats());
            return;
        case Effect::OpenRules:
            help_->ShowRules();
            return;
        case Effect::OpenSolverPage:
            help_->ShowSolverPage();
            return;
        case Effect::OpenAbout:
            help_->ShowAbout();
            return;
        case Effect::OpenMenu:
            menus_->OpenFirst();
            return;
        case Effect::Quit:
            close();
            return;
        case Effect::ShowCode:
            quillot::ShowCode(this, screen_.StartCode());
            return;
        case Effect::CopyGame:
            QGuiApplication::clipboard()->setText(QString::fromStdString(screen_.GameText()));
            return;
        case Effect::OpenGameDialog:
            OpenGameLine();
            return;
        case Effect::OpenWorksheet:
            OpenWorksheet();
            return;
        case Effect::Presentation:
            ShowPresentation();
            return;
        case Effect::FullScreen:
            // The screen's flag already holds the wanted state here; the window follows it, and
            // changeEvent then refits the game or takes back the own size.
            if (screen_.FullScreen()) {
                showFullScreen();
            } else {
                showNormal();
            }
            return;
    }
}

// The callback returns no value when the line opened the game, and otherwise the message for the
// dialog. OpenGame must run first, because the screen's line is read after it.
void Quillot::OpenGameLine() {
    auto* dialog = new quillot::GameLineDialog(this, [this](const QString& line) {
        if (!OpenGame(line.toStdString())) return std::optional<QString>(Words(screen_.Line()));
        return std::optional<QString>();
    });
    dialog->setFont(font());
    // open() returns at once, so the dialog lives on the heap with this window as its parent, and
    // its callback runs later.
    dialog->open();
}

bool Quillot::OpenGame(const std::string& line) {
    const bool opened = screen_.OpenGame(line);
    ShowScreen();
    // The handed-in work is looked at only after a successful opening, and the window shows the
    // opened game before it appears.
    if (opened && screen_.HandedIn() != nullptr) {
        quillot::ShowHandedIn(this, *screen_.HandedIn(), screen_.HandedInCode(), screen_.Zoom());
    }
    return opened;
}

void Quillot::OpenWorksheet() {
    auto* dialog = new quillot::WorksheetDialog(
        this, screen_.ChosenSize(), [this](int size, quillot::Difficulty difficulty, int count) {
            auto sheet = screen_.MakeSheet(size, difficulty, count);
            // The sheet is made first and returned after the window has been brought up to date
            // with the screen.
            ShowScreen();
            return sheet;
        });
    dialog->setFont(font());
    dialog->open();
}

void Quillot::OpenRowEntry() {
    auto* dialog = new quillot::RowEntryDialog(this);
    dialog->setFont(font());
    // Multiplied before dividing, to keep the fraction: 300 at 150 percent gives 450, whereas 150
    // / 100 in whole numbers would be 1 and leave 300.
    dialog->setMinimumWidth(dialog->minimumWidth() * screen_.Zoom() / 100);
    connect(dialog, &quillot::RowEntryDialog::RowEntered, this,
            [this](const QString& row) { LoadRow(row.toStdString()); });
    dialog->open();
}

// Adds or removes at the end only, so the remaining candies keep their indexes. Going from 5 to 7
// makes 5 and 6; going back deletes 6, then 5.
void Quillot::ShowRowLength() {
    const auto size = static_cast<std::size_t>(Game().Size());
    while (label1_.size() < size) MakeCandy(static_cast<int>(label1_.size()));
    while (label1_.size() > size) {
        delete label1_.back();
        label1_.pop_back();
    }
}

// Can be called at any time, as it reads the screen and deals nothing. The zoom comes first, so
// that candies added by ShowRowLength are placed at the new one, and the row length comes before
// the loop that fills the candies.
void Quillot::ShowScreen() {
    auto* review =
        findChild<quillot::ReviewWindow*>(QStringLiteral("Review"), Qt::FindDirectChildrenOnly);
    if (zoom_->Percent() != screen_.Zoom()) {
        // The sizes this passes through on the way are not the player's resizes.
        const bool refitting = std::exchange(refitting_, true);
        zoom_->Apply(screen_.Zoom(), label1_);
        quillot::SetStyleZoom(screen_.Zoom());
        // In the style's measures at the zoom.
        FitTexts();
        result_->Refit();
        menus_->SetFont(font());
        help_->SetZoom(screen_.Zoom());
        if (review != nullptr) review->SetZoom(screen_.Zoom());
        // A stretched window keeps the size it was given, and a hidden one is centred by the
        // constructor.
        if (isVisible() && !zoom_->Stretched()) {
            TakeOwnSize();
            CentreOnScreen();
        }
        // Put back, not cleared: called from Refit or LeaveStretch, the flag was set already and
        // must stay so until they end.
        refitting_ = refitting;
    }
    ShowRowLength();
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        label1_[i]->Show(screen_.Candy(static_cast<int>(i)));
    }
    // The size follows the row, whether dealt, typed or taken back; showing it deals nothing.
    if (Game().Size() >= quillot::MinRowSize && list1_->ChosenSize() != screen_.ChosenSize()) {
        list1_->ShowSize(screen_.ChosenSize());
    }
    const QString count = QString::fromStdString(screen_.CountText());
    // Setting the same text again would drop the player's selection in the box.
    if (text2_->text() != count) text2_->setText(count);

    const bool enabled = screen_.PlayEnabled();
    // A play button about to be disabled hands the focus to the size list, where the next
    // step, a new row, is chosen.
    if (!enabled &&
        std::find(command1_.begin(), command1_.end(), focusWidget()) != command1_.end()) {
        list1_->setFocus(Qt::OtherFocusReason);
    }
    // Only after the focus has moved, because Qt passes the focus on by itself when the widget
    // holding it is disabled.
    for (QPushButton* button : command1_) button->setEnabled(enabled);
    numbers_->Show(screen_.NumberRects());
    menus_->Show(screen_);
    status_->Show(screen_);
    result_->Show(screen_.Panel());
    if (auto* view = findChild<quillot::PresentationWindow*>(QString(), Qt::FindDirectChildrenOnly);
        view != nullptr && screen_.Presenting()) {
        view->Show(screen_);
    }
    // An open review follows the game.
    if (review != nullptr && review->isVisible()) review->Refresh();
}

// Brings the view in line with the screen's Presenting(), which the command has already changed:
// it is made or reused while that is true, and removed otherwise.
void Quillot::ShowPresentation() {
    auto* view = findChild<quillot::PresentationWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!screen_.Presenting()) {
        // Deleted later, not at once, because the command may come from the view's own key or
        // close handler, which still has to return.
        if (view != nullptr) view->deleteLater();
        activateWindow();
        return;
    }
    if (view == nullptr) {
        view = new quillot::PresentationWindow(this);
        connect(view, &quillot::PresentationWindow::Chosen, this,
                [this](quillot::Command command) { Run(command); });
        connect(view, &quillot::PresentationWindow::CandyClicked, this, &Quillot::Label1_Click);
        // The menus' shortcuts work there as well, as they do on the page.
        view->addActions(actions());
    }
    // Puts the view on the monitor that the game is on before it goes full screen.
    view->setGeometry(screen()->geometry());
    view->showFullScreen();
    // Needed after showing: a new view has no screen yet, so its first resizes draw nothing.
    view->Show(screen_);
    view->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
}
