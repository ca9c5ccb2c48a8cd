// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_fields.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "game_screen.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

// Keeps the status bar's fields in step with the game screen. The constructor builds the move
// count, the distance and the rule between them, the last two hidden until Show finds a distance.
// Show can run after every change, since a label whose text is the same is left alone; a new text
// also becomes its accessible name.
void SetText(QLabel* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setAccessibleName(text);
}

}  // namespace

StatusFields::StatusFields(QMainWindow* window) : QObject(window), bar_(window->statusBar()) {
    bar_->setObjectName(QStringLiteral("StatusBar"));
    bar_->setSizeGripEnabled(false);
    moves_ = new QLabel(window);
    moves_->setObjectName(QStringLiteral("MovesField"));
    distance_ = new QLabel(window);
    distance_->setObjectName(QStringLiteral("DistanceField"));
    distance_->setAccessibleName(Words(words::DistanceFieldName));
    distance_->hide();
    // A rule between the two fields, so that they never read as one.
    rule_ = new QFrame(window);
    rule_->setObjectName(QStringLiteral("StatusRule"));
    rule_->setFrameShape(QFrame::VLine);
    rule_->setFrameShadow(QFrame::Sunken);
    rule_->hide();
    // Permanent widgets stand at the right, in the order added, and the menus' passing tips do not
    // cover them.
    bar_->addPermanentWidget(distance_);
    bar_->addPermanentWidget(rule_);
    bar_->addPermanentWidget(moves_);
}

void StatusFields::Show(const GameScreen& screen) {
    SetText(moves_, Words(screen.MovesField()));
    const std::optional<std::string> distance = screen.DistanceField();
    distance_->setVisible(distance.has_value());
    rule_->setVisible(distance.has_value());
    // Without a distance the hidden label keeps its old text.
    if (distance) SetText(distance_, Words(*distance));
}

}  // namespace quillot
