// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "qt_text.h"
#include "words.h"

namespace quillot {

// Builds a non-modal dialog with one code in large type that the mouse can select, a caption above
// it, and help and a close button below. ShowCode is the way in: it takes the window already open
// under parent or makes one, fills it through Show and brings it to the front. Closing only hides
// the dialog, as it is not set to delete itself, so the next call finds it again and replaces its
// text and type size.
CodeWindow::CodeWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CodeWindow"));
    setWindowTitle(Words(words::CodeTitle));
    setModal(false);
    auto* caption = new QLabel(Words(words::CodeCaption), this);
    code_ = new QLabel(this);
    code_->setObjectName(QStringLiteral("CodeText"));
    code_->setAlignment(Qt::AlignCenter);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    caption->setBuddy(code_);
    auto* help = new QLabel(Words(words::CodeHelp), this);
    help->setWordWrap(true);
    auto* close = new QPushButton(Words(words::Close), this);
    close->setObjectName(QStringLiteral("CodeClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(code_, 1);
    layout->addWidget(help);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void CodeWindow::Show(const std::string& code) {
    code_->setText(Words(code));
    code_->setAccessibleName(Words(words::CodeLine(code)));
    // Twelve characters across about half of the screen: legible from the back of a class.
    QFont large = font();
    large.setBold(true);
    // A screen 1920 pixels wide gives type of 120 pixels; below 384 the floor of 24 takes over.
    large.setPixelSize(std::max(24, screen()->availableGeometry().width() / 16));
    code_->setFont(large);
}

CodeWindow* ShowCode(QWidget* parent, const std::string& code) {
    // The null name matches a window of this type whatever it is called.
    auto* window = parent->findChild<CodeWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new CodeWindow(parent);
    window->Show(code);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace quillot
