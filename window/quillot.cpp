#include "quillot.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "application.h"
#include "candy_label.h"
#include "geometry.h"
#include "pictures.h"
#include "play_button.h"
#include "screen_place.h"
#include "size_list.h"

using quillot::geometry::ObjectName;
using quillot::geometry::PixelRect;
using quillot::geometry::PlaceOf;
using quillot::Picture;
using quillot::SerifFont;

namespace {

const QColor WindowFace(192, 192, 255);
const QColor TitleFace(255, 192, 128);
const QColor UndoFace(255, 0, 0);

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

QLabel* MakeTitle(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    SetColour(label, QPalette::Window, TitleFace);
    label->setAccessibleName(text);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QColor& face, const QString& accessibleName) {
    auto* button = new quillot::PlayButton(face, parent);
    button->setAutoDefault(false);
    button->setAccessibleName(accessibleName);
    return button;
}

void SetIcon(QPushButton* button, const QString& name, QSize size) {
    button->setIcon(Picture(name));
    button->setIconSize(size);
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Quillot::Quillot(quillot::RandomSource random, QWidget* parent)
    : QMainWindow(parent),
      random_(std::move(random)),
      session_([this] { return random_ ? random_() : 0.0f; }) {
    setObjectName(QStringLiteral("Quillot"));
    setWindowTitle(QStringLiteral("https://quillot.bg  Quillot"));
    setWindowIcon(Picture(QStringLiteral("hamburger")));
    setFont(SerifFont(WindowPoints));
    BuildClientArea();
    BuildMenus();
    // The window takes the size of the client area and of its bars, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ShowModel();
    Form_Load();
    list1_->setFocus(Qt::OtherFocusReason);
    CentreOnScreen();
}

Quillot::~Quillot() {
    // The size list outlives the model while the window's children are deleted; it must not
    // reach the handlers then.
    text1_->removeEventFilter(this);
    text2_->removeEventFilter(this);
    list1_->disconnect(this);
}

void Quillot::BuildClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setAccessibleName(tr("Игрално поле"));
    client_->setFixedSize(PixelRect(PlaceOf("ClientArea")).size());
    client_->setAutoFillBackground(true);
    SetColour(client_, QPalette::Window, WindowFace);
    setCentralWidget(client_);

    // Created in focus order, which is also the order of the tab chain.
    list1_ = new quillot::SizeList(quillot::MinRowSize, quillot::MaxRowSize, client_);
    PlaceControl(list1_, PlaceOf("List1", 0));
    list1_->setAccessibleName(tr("Брой бонбони"));
    BuildButtons();
    BuildTexts();
    BuildTitles();
    MakeCandy(0);

    QWidget::setTabOrder(list1_, command1_[LeftButton]);
    QWidget::setTabOrder(command1_[LeftButton], command1_[RightButton]);
    QWidget::setTabOrder(command1_[RightButton], command1_[UndoButton]);
    QWidget::setTabOrder(command1_[UndoButton], text1_);
    QWidget::setTabOrder(text1_, text2_);

    for (const PlayButton button : {LeftButton, RightButton, UndoButton}) {
        connect(command1_[static_cast<std::size_t>(button)], &QPushButton::clicked, this,
                [this, button] { Command1_Click(button); });
    }
    connect(list1_, &quillot::SizeList::Chosen, this, [this] { List1_Click(0); });
}

void Quillot::BuildButtons() {
    command1_[LeftButton] = MakeButton(client_, TitleFace, tr("Наляво"));
    PlaceControl(command1_[LeftButton], PlaceOf("Command1", LeftButton));
    SetIcon(command1_[LeftButton], QStringLiteral("arrow_left"), QSize(73, 30));
    command1_[RightButton] = MakeButton(client_, TitleFace, tr("Надясно"));
    PlaceControl(command1_[RightButton], PlaceOf("Command1", RightButton));
    SetIcon(command1_[RightButton], QStringLiteral("arrow_right"), QSize(73, 29));
    command1_[UndoButton] = MakeButton(client_, UndoFace, tr("Undo - ход назад"));
    PlaceControl(command1_[UndoButton], PlaceOf("Command1", UndoButton));
    command1_[UndoButton]->setText(tr("Undo - ход назад"));
}

void Quillot::BuildTexts() {
    text1_ = new QPlainTextEdit(client_);
    PlaceControl(text1_, PlaceOf("Text1"));
    text1_->setReadOnly(true);
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1_->setTabChangesFocus(true);
    text1_->setUndoRedoEnabled(false);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setAccessibleName(tr("Правила на играта"));
    text1_->setPlainText(RulesText());

    text2_ = new QLineEdit(client_);
    PlaceControl(text2_, PlaceOf("Text2"));
    text2_->setReadOnly(true);
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setAccessibleName(tr("Брой опити"));
}

void Quillot::BuildTitles() {
    label2_[0] = MakeTitle(client_, QStringLiteral("Quillot"));
    PlaceControl(label2_[0], PlaceOf("Label2", 0));
    label2_[1] = MakeTitle(client_, tr("Брой опити"));
    PlaceControl(label2_[1], PlaceOf("Label2", 1));
    label2_[1]->setBuddy(text2_);
    label2_[2] = MakeTitle(client_, tr("Брой бонбони"));
    PlaceControl(label2_[2], PlaceOf("Label2", 2));
    label2_[2]->setBuddy(list1_);
    // The count box overlaps its caption by a pixel; its frame stays on top.
    text2_->raise();
}

void Quillot::PlaceControl(QWidget* widget, const quillot::geometry::Place& at) {
    widget->setObjectName(ObjectName(at.name, at.index));
    widget->setGeometry(PixelRect(at, zoom_));
    placed_.push_back({widget, at});
}

quillot::CandyLabel* Quillot::MakeCandy(int index) {
    auto* candy = new quillot::CandyLabel(index, client_);
    candy->setObjectName(ObjectName("Label1", index));
    // A copy of candy 0: its size and font, one candy width further right for each place.
    candy->setGeometry(PixelRect(quillot::geometry::CandyPlace(index), zoom_));
    candy->setFont(SerifFont(CandyPoints * zoom_ / 100.0));
    connect(candy, &quillot::CandyLabel::Clicked, this, &Quillot::Label1_Click);
    candy->show();
    label1_.push_back(candy);
    return candy;
}

void Quillot::CentreOnScreen() {
    layout()->activate();
    move(quillot::PlaceOnScreen(frameGeometry().size(), screen()->availableGeometry()));
}

bool Quillot::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == text1_ || watched == text2_) && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (copy_->shortcuts().contains(QKeySequence(key->keyCombination())) &&
            TextBoxHasSelection(watched)) {
            key->accept();  // the box copies its selection on the key press that follows
            return true;
        }
        if (IsPlayShortcut(*key)) {
            key->ignore();  // the window's shortcut takes the key
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Quillot::Form_Load() {
    session_.PrepareStartUp();
    if (!random_) random_ = quillot::SeededRandom(ClockSeed());
    // Selecting the first size deals the first row, exactly as a click on it would.
    if (list1_->currentRow() == 0) {
        List1_Click(0);
    } else {
        list1_->setCurrentRow(0);
    }
    session_.FinishStartUp();
    ShowModel();
}

void Quillot::List1_Click(int index) {
    if (index != 0) return;
    const int size = list1_->ChosenSize();
    if (size == 0) return;
    const bool replacing = session_.InProgress();
    session_.Deal(size);
    ShowModel();
    if (replacing) SayPutAside();
}

void Quillot::Label1_Click(int index) {
    session_.Pick(index);
    ShowModel();
}

void Quillot::Command1_Click(int index) {
    switch (index) {
        case LeftButton:
            session_.Press(quillot::Direction::Left);
            break;
        case RightButton:
            session_.Press(quillot::Direction::Right);
            break;
        case UndoButton:
            session_.Undo();
            ShowModel();
            return;
        default:
            return;
    }
    ShowModel();
    SayVerdict();
}

QString Quillot::RulesText() {
    QFile file(QStringLiteral(":/quillot/rules.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

void Quillot::ShowRowLength() {
    const auto size = static_cast<std::size_t>(Game().Size());
    while (label1_.size() < size) MakeCandy(static_cast<int>(label1_.size()));
    while (label1_.size() > size) {
        delete label1_.back();
        label1_.pop_back();
    }
}

void Quillot::ShowModel() {
    ShowRowLength();
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        const int at = static_cast<int>(i);
        label1_[i]->Show(Game().Digit(at), Game().Face(at),
                         at == Game().FirstPick() || at == Game().SecondPick());
    }
    const QString count = QString::fromStdString(Game().CountText());
    if (text2_->text() != count) text2_->setText(count);

    const bool enabled = Game().PlayEnabled();
    // A play button about to be disabled hands the focus to the size list, where the next
    // step, a new row, is chosen.
    if (!enabled &&
        std::find(command1_.begin(), command1_.end(), focusWidget()) != command1_.end()) {
        list1_->setFocus(Qt::OtherFocusReason);
    }
    for (QPushButton* button : command1_) button->setEnabled(enabled);
    for (QAction* action : {arrows_[0], arrows_[1], undo_, redo_, hint_}) {
        if (action != nullptr) action->setEnabled(enabled);
    }

    cursor_ = std::clamp(cursor_, 0, Game().LastIndex());
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        label1_[i]->ShowCursor(cursorShown_ && static_cast<int>(i) == cursor_);
    }
    ShowStatus();
}
