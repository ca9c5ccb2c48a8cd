// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "candy_label.h"
#include "menus.h"
#include "palette.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

// Draws the presentation view with child widgets made once: the constructor creates the texts and
// a candy with its number label for each possible place, and Show only fills, moves and hides
// them. The layout comes from the game screen for the window's present size, so a resize asks for
// it again through the remembered screen. Input leaves as signals: a key found among the
// presentation keys becomes a command, a click on a candy its index.
QLabel* MakeText(QWidget* parent, const QString& name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The pixel size is kept at 1 or more, because QFont refuses zero and negative sizes. An empty
// text hides its label, and a later text brings it back.
void Place(QLabel* label, const PresentedText& text, bool bold = false) {
    label->setGeometry(ToQRect(text.rect));
    QFont font = label->font();
    font.setPixelSize(std::max(1, text.pixels));
    font.setBold(bold);
    label->setFont(font);
    label->setText(Words(text.text));
    label->setAccessibleName(Words(text.text));
    label->setVisible(!text.text.empty());
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it.
PresentationWindow::PresentationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Presentation"));
    setWindowTitle(Words(words::Title));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToColor(palette::Of("WindowFace")));
    colours.setColor(QPalette::WindowText, ToColor(palette::Of("Text")));
    setPalette(colours);
    code_ = MakeText(this, QStringLiteral("PresentationCode"), Qt::AlignCenter);
    headline_ = MakeText(this, QStringLiteral("PresentationHeadline"), Qt::AlignLeft | Qt::AlignTop);
    panel_ = MakeText(this, QStringLiteral("PresentationText"), Qt::AlignLeft | Qt::AlignTop);
    panel_->setWordWrap(true);
    help_ = MakeText(this, QStringLiteral("PresentationHelp"), Qt::AlignCenter);
    for (int i = 0; i < MaxRowSize; ++i) {
        auto* candy = new CandyLabel(i, this);
        candy->setObjectName(QStringLiteral("PresentationCandy_%1").arg(i));
        connect(candy, &CandyLabel::Clicked, this, &PresentationWindow::CandyClicked);
        candies_[static_cast<std::size_t>(i)] = candy;
        numbers_[static_cast<std::size_t>(i)] = MakeText(this, QString(), Qt::AlignCenter);
    }
    setFocusPolicy(Qt::StrongFocus);
}

void PresentationWindow::Show(const GameScreen& screen) {
    // Kept for resizes and for closing, so the screen must outlive this window. It is null until
    // the first Show, and a resize before then draws nothing.
    screen_ = &screen;
    const PresentationView view = screen.Presentation(FromQSize(size()));
    Place(code_, view.code, true);
    Place(headline_, view.headline, true);
    Place(panel_, view.panel);
    Place(help_, view.help);
    for (std::size_t i = 0; i < candies_.size(); ++i) {
        CandyLabel* candy = candies_[i];
        QLabel* number = numbers_[i];
        // With 5 candies in the view, indexes 0 to 4 are filled and the rest hidden. The view must
        // hold a number for each candy, as both are read at i.
        const bool shown = i < view.candies.size();
        candy->setVisible(shown);
        number->setVisible(shown);
        if (!shown) continue;
        candy->Show(screen.Candy(static_cast<int>(i)));
        candy->setGeometry(ToQRect(view.candies[i]));
        QFont font = candy->font();
        font.setPixelSize(std::max(1, view.digitPixels));
        candy->setFont(font);
        Place(number, view.numbers[i]);
    }
}

void PresentationWindow::keyPressEvent(QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (const MenuItem& item : PresentationKeys()) {
        for (const std::string& key : item.KeysOn(FrontEnd::Desktop)) {
            if (QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText) ==
                pressed) {
                emit Chosen(item.command);
                return;
            }
        }
    }
    // A key outside the list gets the plain widget handling.
    QWidget::keyPressEvent(event);
}

void PresentationWindow::closeEvent(QCloseEvent* event) {
    // Closed by the window manager while presenting: the view ends as Escape ends it.
    if (screen_ != nullptr && screen_->Presenting()) emit Chosen(Command::Presentation);
    QWidget::closeEvent(event);
}

// Before the first Show there is no screen to lay out.
void PresentationWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (screen_ != nullptr) Show(*screen_);
}

}  // namespace quillot
