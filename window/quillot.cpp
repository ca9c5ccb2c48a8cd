#include "quillot.h"

#include <QAction>
#include <QEvent>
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
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    SetColour(button, QPalette::Button, face);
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
      game_([this] { return random_ ? random_() : 0.0f; }) {
    setObjectName(QStringLiteral("Quillot"));
    setWindowTitle(QStringLiteral("https://quillot.bg  Quillot"));
    setWindowIcon(Picture(QStringLiteral("hamburger")));
    setFont(SerifFont(12));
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
    list1_->viewport()->removeEventFilter(this);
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

    const auto place = [](QWidget* widget, const quillot::geometry::Place& at) {
        widget->setObjectName(ObjectName(at.name, at.index));
        widget->setGeometry(PixelRect(at));
    };

    // Created in focus order, which is also the order of the tab chain.
    list1_ = new QListWidget(client_);
    place(list1_, PlaceOf("List1", 0));
    for (int n = quillot::MinRowSize; n <= quillot::MaxRowSize; ++n) {
        list1_->addItem(QString::number(n));
    }
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list1_->setUniformItemSizes(true);
    list1_->setAccessibleName(tr("Брой бонбони"));

    command1_[0] = MakeButton(client_, TitleFace, tr("Наляво"));
    place(command1_[0], PlaceOf("Command1", 0));
    SetIcon(command1_[0], QStringLiteral("arrow_left"), QSize(73, 30));
    command1_[1] = MakeButton(client_, TitleFace, tr("Надясно"));
    place(command1_[1], PlaceOf("Command1", 1));
    SetIcon(command1_[1], QStringLiteral("arrow_right"), QSize(73, 29));
    command1_[2] = MakeButton(client_, UndoFace, tr("Undo - ход назад"));
    place(command1_[2], PlaceOf("Command1", 2));
    command1_[2]->setText(tr("Undo - ход назад"));

    text1_ = new QPlainTextEdit(client_);
    place(text1_, PlaceOf("Text1"));
    text1_->setReadOnly(true);
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1_->setTabChangesFocus(true);
    text1_->setUndoRedoEnabled(false);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setAccessibleName(tr("Правила на играта"));
    text1_->setPlainText(
        tr("Известна бизнесдама дава прием. Двамата ѝ пораснали синове се въртят около нея и горят "
           "от желание да помогнат. За да се освободи изящно от усърдието им, тя им възлага "
           "задача.\n"
           "Задачата: шоколадовите бонбони от една кутия, които са в два цвята, да се подредят в "
           "една права линия – от едната страна само тъмен шоколад, от другата само бял. Броят на "
           "бонбоните е строго отчетен и трябва да е един и същ преди и след подреждането.\n"
           "Трудността е, че бонбоните се местят само по два наведнъж – в лявата или в дясната "
           "част на реда, затова познатите методи за сортиране не вършат работа. N бонбона (N е "
           "от 10 до 30) лежат в случаен ред и всеки е отбелязан с 0 или 1.\n"
           "Местата са N + 2, така че свободни са само две. Избраната двойка съседни бонбони може "
           "да отиде само в края на реда, а останалите бонбони се изместват и запълват мястото ѝ. "
           "Двата вида може да са поравно, но не е задължително. Бонбоните от един вид са "
           "еднакви. Пощадете децата – напишете проект!\n"
           "Заданието: проект, който показва връзки между темите в информатиката.\n"
           "Тема на проекта: „Quillot“.\n"
           "В примерния проект подреждането се управлява от потребителя: той щраква върху два "
           "съседни бонбона и с бутоните със стрелки мести двойката наляво или надясно, а с "
           "бутона „Undo - ход назад“ може да върне ход назад."));

    text2_ = new QLineEdit(client_);
    place(text2_, PlaceOf("Text2"));
    text2_->setReadOnly(true);
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setAccessibleName(tr("Брой опити"));

    label2_[0] = MakeTitle(client_, QStringLiteral("Quillot"));
    place(label2_[0], PlaceOf("Label2", 0));
    label2_[1] = MakeTitle(client_, tr("Брой опити"));
    place(label2_[1], PlaceOf("Label2", 1));
    label2_[1]->setBuddy(text2_);
    label2_[2] = MakeTitle(client_, tr("Брой бонбони"));
    place(label2_[2], PlaceOf("Label2", 2));
    label2_[2]->setBuddy(list1_);
    // The count box overlaps its caption by a pixel; its frame stays on top.
    text2_->raise();

    MakeCandy(0);

    QWidget::setTabOrder(list1_, command1_[0]);
    QWidget::setTabOrder(command1_[0], command1_[1]);
    QWidget::setTabOrder(command1_[1], command1_[2]);
    QWidget::setTabOrder(command1_[2], text1_);
    QWidget::setTabOrder(text1_, text2_);

    for (int i = 0; i < static_cast<int>(command1_.size()); ++i) {
        connect(command1_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    }
    // A change of the selection deals, whether by mouse, keyboard or program. A click on the
    // entry already selected changes nothing, so it deals on its own; a click that changed
    // the selection has dealt already.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List1_Click(0);
    });
    connect(list1_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == list1RowAtPress_) List1_Click(0);
    });
    // The chosen size stays shown, even after a control-click on it.
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem* current = list1_->currentItem(); current && !current->isSelected()) {
            current->setSelected(true);
        }
    });
    list1_->viewport()->installEventFilter(this);
}

quillot::CandyLabel* Quillot::MakeCandy(int index) {
    auto* candy = new quillot::CandyLabel(index, client_);
    const auto& first = PlaceOf("Label1", 0);
    candy->setObjectName(ObjectName(first.name, index));
    if (index == 0) {
        candy->setGeometry(PixelRect(first));
        candy->setFont(SerifFont(24));
    } else {
        // A copy of candy 0, one candy width further right for each place.
        const quillot::CandyLabel* zero = label1_.front();
        candy->setFont(zero->font());
        candy->setGeometry(zero->geometry().translated(index * zero->width(), 0));
    }
    connect(candy, &quillot::CandyLabel::Clicked, this, &Quillot::Label1_Click);
    candy->show();
    label1_.push_back(candy);
    return candy;
}

void Quillot::CentreOnScreen() {
    layout()->activate();
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

bool Quillot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list1_->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                          event->type() == QEvent::MouseButtonDblClick)) {
        list1RowAtPress_ = list1_->currentRow();
    }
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
    game_.PrepareStartUp();
    if (!random_) random_ = quillot::SeededRandom(ClockSeed());
    // Selecting the first size deals the first row, exactly as a click on it would.
    if (list1_->currentRow() == 0) {
        List1_Click(0);
    } else {
        list1_->setCurrentRow(0);
    }
    game_.FinishStartUp();
    ShowModel();
}

void Quillot::List1_Click(int index) {
    if (index != 0) return;
    const QListWidgetItem* chosen = list1_->currentItem();
    if (chosen == nullptr) return;
    hints_ = 0;
    game_.ResetGame();
    game_.DealRow(chosen->text().toInt());
    ShowModel();
}

void Quillot::Label1_Click(int index) {
    game_.PickCandy(index);
    ShowModel();
}

void Quillot::Command1_Click(int index) {
    switch (index) {
        case 0:
            game_.MovePairLeft();
            game_.RecordSnapshot();
            break;
        case 1:
            game_.MovePairRight();
            game_.RecordSnapshot();
            break;
        case 2:
            game_.UndoMove();
            break;
        default:
            return;
    }
    ShowModel();
}

void Quillot::ShowRowLength() {
    const auto size = static_cast<std::size_t>(game_.Size());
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
        label1_[i]->Show(game_.Digit(at), game_.Face(at));
    }
    const QString count = QString::fromStdString(game_.CountText());
    if (text2_->text() != count) text2_->setText(count);

    const bool enabled = game_.PlayEnabled();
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

    cursor_ = std::clamp(cursor_, 0, game_.LastIndex());
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        label1_[i]->ShowCursor(cursorShown_ && static_cast<int>(i) == cursor_);
    }
    ShowStatus();
}
