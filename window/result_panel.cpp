#include "result_panel.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "game_screen.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

ResultPanel::ResultPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ResultPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 236, 204));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("ResultText"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setAccessibleName(Words(words::Result));
    setAccessibleName(Words(words::Result));

    actions_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(actions_);
    buttons->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        std::string_view text;
        Command command;
    } actions[] = {
        {"ResultNewRow", words::NewRowButton, Command::NewRow},
        {"ResultRestart", words::RestartButton, Command::Restart},
        {"ResultReview", words::ReviewButton, Command::Review},
    };
    for (const auto& action : actions) {
        auto* button = new QPushButton(Words(action.text), actions_);
        button->setObjectName(QString::fromLatin1(action.name));
        button->setAutoDefault(false);
        button->setAccessibleName(Words(action.text));
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, command = action.command] { emit Chosen(command); });
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(text_, 1);
    layout->addWidget(actions_);
    Refit();
    actions_->hide();
}

ResultPanel* ResultPanel::AddTo(QMainWindow* window) {
    auto* panel = new ResultPanel(window);
    auto* bar = new QToolBar(Words(words::Result), window);
    bar->setObjectName(QStringLiteral("ResultBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->setAccessibleName(Words(words::Result));
    bar->addWidget(panel);
    // The panel always fits, so the bar's overflow button never shows; it still needs a name.
    for (QWidget* button : bar->findChildren<QToolButton*>()) {
        button->setAccessibleName(Words(words::More));
    }
    window->addToolBar(Qt::BottomToolBarArea, bar);
    return panel;
}

void ResultPanel::Refit() {
    // The panel keeps the height it has with its buttons, so the window never changes size
    // when they come and go.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const int twoLines = 2 * text_->fontMetrics().lineSpacing();
    const QMargins margins = layout()->contentsMargins() + contentsMargins();
    setFixedHeight(std::max(twoLines, actions_->sizeHint().height()) + margins.top() +
                   margins.bottom());
}

void ResultPanel::Show(const PanelView& view) {
    const QString text = Words(view.text);
    if (text == text_->text() && view.actions == ShowsResult()) return;
    text_->setText(text);
    const QString name = text.isEmpty() ? Words(words::Result) : text;
    text_->setAccessibleName(name);
    setAccessibleName(name);
    actions_->setVisible(view.actions);
    if (!view.actions) return;
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent named(text_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

QString ResultPanel::Text() const {
    return text_->text();
}

bool ResultPanel::ShowsResult() const {
    return actions_->isVisibleTo(this);
}

}  // namespace quillot
