// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_line_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game_notation.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

// Asks for one line of text and passes it to the open callback when the user confirms. accept()
// closes the dialog only if the callback returns nothing; a returned reason appears under the box,
// and the text stays there to be corrected. The dialog deletes itself once closed, so a caller
// must not keep a plain pointer to it.
GameLineDialog::GameLineDialog(QWidget* parent, Opener open)
    : QDialog(parent), open_(std::move(open)) {
    setObjectName(QStringLiteral("OpenGameDialog"));
    setWindowTitle(Words(words::OpenGameTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* prompt = new QLabel(Words(words::OpenGamePrompt()), this);
    prompt->setWordWrap(true);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("GameLineBox"));
    text_->setAccessibleName(Words(words::OpenGameBox));
    // One more than a line may hold, so that a longer text is refused as too long rather
    // than cut to a length that might read.
    text_->setMaxLength(static_cast<int>(MaxGameLineLength) + 1);
    prompt->setBuddy(text_);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("GameLineMessage"));
    message_->setWordWrap(true);
    // Hidden until the first refusal, so that the empty label takes no room in the layout.
    message_->hide();
    auto* buttons = new QDialogButtonBox(this);
    auto* confirm = buttons->addButton(Words(words::OpenGameConfirm), QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("OpenGameConfirm"));
    buttons->addButton(Words(words::Cancel), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("OpenGameCancel"));
    // accept is virtual, so this connection reaches the override below and the callback runs
    // before anything closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(text_);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    // Forty widths of a capital M, measured in the dialog's own font, so the box widens with
    // larger type.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);
}

void GameLineDialog::accept() {
    const std::optional<QString> refused = open_(text_->text());
    if (!refused) {
        QDialog::accept();
        return;
    }
    message_->setText(*refused);
    message_->setAccessibleName(*refused);
    message_->show();
    // Focus may be on the confirm button by now; back in the box, the user can correct the line at
    // once.
    text_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quillot
