#include "result_panel.h"

#include <QAccessible>

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillot {

namespace {

QPushButton* AddButton(QWidget* parent, QLayout* layout, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    layout->addWidget(button);
    return button;
}

}  // namespace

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
    text_->setAccessibleName(tr("Резултат"));
    setAccessibleName(tr("Резултат"));

    actions_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(actions_);
    buttons->setContentsMargins(0, 0, 0, 0);
    connect(AddButton(actions_, buttons, QStringLiteral("ResultNewRow"), tr("Нов ред")),
            &QPushButton::clicked, this, &ResultPanel::NewRowAsked);
    connect(AddButton(actions_, buttons, QStringLiteral("ResultRestart"), tr("Отначало")),
            &QPushButton::clicked, this, &ResultPanel::RestartAsked);
    connect(AddButton(actions_, buttons, QStringLiteral("ResultReview"), tr("Прегледай играта")),
            &QPushButton::clicked, this, &ResultPanel::ReviewAsked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(text_, 1);
    layout->addWidget(actions_);
    Refit();
    actions_->hide();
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

void ResultPanel::SetText(const QString& text, bool result) {
    const bool changed = text != text_->text() || result != ShowsResult();
    if (!changed) return;
    text_->setText(text);
    const QString name = text.isEmpty() ? tr("Резултат") : text;
    text_->setAccessibleName(name);
    setAccessibleName(name);
    actions_->setVisible(result);
    if (!result) return;
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent named(text_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void ResultPanel::ShowResult(const QString& text) {
    SetText(text, true);
}

void ResultPanel::ShowNote(const QString& text) {
    SetText(text, false);
}

QString ResultPanel::Text() const {
    return text_->text();
}

bool ResultPanel::ShowsResult() const {
    return actions_->isVisibleTo(this);
}

}  // namespace quillot
