// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_panel.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "game_screen.h"
#include "qt_text.h"
#include "wrapped_text.h"
#include "words.h"

namespace quillot {

namespace {

// Each face colour pairs with a text colour: paintEvent fills with the face that won_ selects, and
// Paint gives the labels the matching text colour.
const QColor PlayFace = ToColor(palette::Of("PlayFace"));
const QColor PlayText = ToColor(palette::Of("PlayText"));
const QColor WinFace = ToColor(palette::Of("WinFace"));
const QColor WinText = ToColor(palette::Of("WinText"));

// The lines of text the panel keeps room for during play.
constexpr int TextLines = 2;

}  // namespace

// Builds the headline, the text and the button row from top to bottom. Paint and Refit come last
// because they use the labels, the buttons and the layout; Paint(false) matches the initial won_,
// so the panel starts in its play colours.
ResultPanel::ResultPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ResultPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(Words(words::Result));

    headline_ = new QLabel(this);
    headline_->setObjectName(QStringLiteral("ResultHeadline"));
    headline_->setTextFormat(Qt::PlainText);
    headline_->setAccessibleName(Words(words::Result));
    headline_->hide();
    text_ = new WrappedText(this);
    text_->setObjectName(QStringLiteral("ResultText"));
    text_->setAccessibleName(Words(words::Result));

    buttonRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttonRow_);
    row->setContentsMargins(0, 0, 0, 0);
    code_ = new QLabel(buttonRow_);
    code_->setObjectName(QStringLiteral("ResultCode"));
    code_->setTextFormat(Qt::PlainText);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    code_->setAccessibleName(Words(words::CodeCaption));
    row->addWidget(code_);
    row->addStretch();
    for (const PanelButton& button : PanelButtons()) {
        auto* shown = new QPushButton(Words(button.text), buttonRow_);
        // The name is passed with its length, so it needs no terminating zero.
        shown->setObjectName(QString::fromLatin1(button.objectName.data(),
                                                 static_cast<qsizetype>(button.objectName.size())));
        shown->setAutoDefault(false);
        shown->setAccessibleName(Words(button.text));
        row->addWidget(shown);
        buttons_[button.command] = shown;
        // The command is copied into the lambda because the loop's reference ends with the loop.
        // The panel only emits Chosen and leaves running the command to whoever is connected.
        connect(shown, &QPushButton::clicked, this,
                [this, command = button.command] { emit Chosen(command); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(headline_);
    // The text takes the spare height, which keeps the button row at the foot whether or not the
    // headline is shown.
    layout->addWidget(text_, 1);
    layout->addWidget(buttonRow_);
    Paint(false);
    Refit();
}

ResultPanel* ResultPanel::AddTo(QMainWindow* window) {
    auto* panel = new ResultPanel(window);
    auto* bar = new QToolBar(Words(words::Result), window);
    bar->setObjectName(QStringLiteral("ResultBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The main window's context menu offers this action for each bar; hidden, it gives the player
    // no way to put the panel away.
    bar->toggleViewAction()->setVisible(false);
    bar->setAccessibleName(Words(words::Result));
    // The bar becomes the panel's parent here. As the bar cannot float, window() in Refit still
    // reaches the main window and its font.
    bar->addWidget(panel);
    // The panel always fits, so the bar's overflow button never shows; it still needs a name.
    for (QWidget* button : bar->findChildren<QToolButton*>()) {
        button->setAccessibleName(Words(words::More));
    }
    window->addToolBar(Qt::BottomToolBarArea, bar);
    return panel;
}

// Fills first and lets QFrame draw second, so that the frame lies on top of the face.
void ResultPanel::paintEvent(QPaintEvent* event) {
    // The bar's style paints over a palette's background, so the face is painted here.
    QPainter(this).fillRect(rect(), won_ ? WinFace : PlayFace);
    QFrame::paintEvent(event);
}

// Recolours the labels and queues a repaint rather than drawing. The face is read later from won_,
// not from this argument, so Show sets won_ to the same value before calling.
void ResultPanel::Paint(bool won) {
    update();
    for (QWidget* label : {static_cast<QWidget*>(headline_), static_cast<QWidget*>(text_),
                           static_cast<QWidget*>(code_)}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, won ? WinText : PlayText);
        label->setPalette(colours);
    }
}

// Works the fixed height out from the window's font, so it must run again after that font changes;
// the zoom sets the window's font first and then calls this.
void ResultPanel::Refit() {
    // The window's font: as large as the rules text, whatever the zoom.
    const QFont font = window()->font();
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 1.5);
    large.setBold(true);
    headline_->setFont(large);
    text_->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    code_->setFont(bold);
    const QFontMetrics metrics(font);
    // The headline's lines are one and a half of the text's: worked out, so that the large
    // face is read only when a win shows it.
    const int headlineHeight = (3 * metrics.lineSpacing() + 1) / 2 + 1;
    // Buttons a finger or a projector's pointer can hit.
    for (const auto& [command, button] : buttons_) {
        button->setFont(font);
        button->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * 8,
                               metrics.lineSpacing() * 2);
    }
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const QMargins margins = layout()->contentsMargins() + contentsMargins();
    const int play = TextLines * metrics.lineSpacing();
    // With a line spacing of 20 the headline takes (60 + 1) / 2 + 1 = 31, so a win needs 31 + 40 +
    // 2 = 73 against 40 for play. The panel is then 73 + 2 plus the button row and the margins,
    // even while no headline shows.
    const int win = headlineHeight + TextLines * metrics.lineSpacing() + layout()->spacing();
    setFixedHeight(std::max(play, win) + layout()->spacing() + buttonRow_->sizeHint().height() +
                   margins.top() + margins.bottom());
}

// Buttons and code are brought up to date on every call, the headline and text only when something
// in them or the won state changed. Only the step from play to a win is announced.
void ResultPanel::Show(const PanelView& view) {
    for (const auto& [command, button] : buttons_) {
        button->setVisible(std::find(view.buttons.begin(), view.buttons.end(), command) !=
                           view.buttons.end());
        // During play the tab chain holds the game's own controls; the buttons' keys are in the
        // menus. At a win its next steps join the chain.
        button->setFocusPolicy(view.won ? Qt::StrongFocus : Qt::ClickFocus);
    }
    const QString code = Words(view.code);
    if (code_->text() != code) {
        code_->setText(code);
        // An empty code falls back to the caption, so the label keeps a name for a screen reader.
        code_->setAccessibleName(code.isEmpty() ? Words(words::CodeCaption) : code);
    }
    const QString headline = Words(view.headline);
    const QString text = Words(view.text);
    // The won state is compared too, since the same words in the other state still need other
    // colours.
    if (headline == headline_->text() && text == text_->Text() && view.won == won_) return;
    // Must be read before won_ is overwritten below. A second view of the same win with new text
    // is drawn but raises no second alert.
    const bool newWin = view.won && !won_;
    headline_->setText(headline);
    headline_->setAccessibleName(headline.isEmpty() ? Words(words::Result) : headline);
    headline_->setVisible(!headline.isEmpty());
    text_->SetText(text);
    won_ = view.won;
    Paint(view.won);
    const QString whole = Words(view.Whole());
    const QString name = whole.isEmpty() ? Words(words::Result) : whole;
    text_->setAccessibleName(name);
    setAccessibleName(name);
    if (!newWin) return;
    // Sent after the names are set, so a screen reader that answers the alert by asking for the
    // name gets the win's words.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent named(text_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

// Without a headline the text stands alone, with no leading space.
QString ResultPanel::Text() const {
    const QString headline = headline_->text();
    return headline.isEmpty() ? text_->Text() : headline + QLatin1Char(' ') + text_->Text();
}

}  // namespace quillot
