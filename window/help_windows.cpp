// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_windows.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include "application.h"
#include "geometry.h"
#include "menus.h"
#include "qt_text.h"
#include "screen_place.h"
#include "words.h"

namespace quillot {

namespace {

// A window of plain text with a close button; the box is the window's name with "Text".
QPlainTextEdit* TextWindow(QWidget* parent, const QString& name, std::string_view title,
                           QSize size) {
    // The parent owns the dialog. Callers get the text box back and reach the dialog through its
    // window().
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(Words(title));
    dialog->setFont(parent->font());
    auto* box = new QPlainTextEdit(dialog);
    box->setObjectName(name + QStringLiteral("Text"));
    box->setReadOnly(true);
    box->setAccessibleName(Words(title));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(Words(words::Close));
    // The Close button has the reject role, so its click arrives as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(box);
    layout->addWidget(buttons);
    // The size at 100%, kept for every zoom step.
    dialog->setProperty("baseSize", size);
    dialog->resize(size);
    return box;
}

// A text that starts with its heading line, set in bold after what the box holds.
void AppendSection(QPlainTextEdit* box, std::string_view section) {
    const QString text = Words(section);
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // Taken at the end of the text, before anything bold goes in, so the body keeps the box's
    // ordinary type.
    QTextCharFormat plain = cursor.charFormat();
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(text.left(end), bold);
    // The line break goes in with the plain part: "Keys\nUp" has end 4, giving "Keys" in bold and
    // then "\nUp". With no line break end is -1, left returns the whole text and all of it is
    // bold.
    if (end >= 0) cursor.insertText(text.mid(end), plain);
    box->moveCursor(QTextCursor::Start);
}

// Shown at the top of its text, whatever was read last time.
void Raise(QWidget* window) {
    if (auto* box = window->findChild<QPlainTextEdit*>()) box->moveCursor(QTextCursor::Start);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

HelpWindows::HelpWindows(QWidget* parent) : QObject(parent), parent_(parent) {}

void HelpWindows::SetZoom(int percent) {
    percent_ = percent;
    for (QWidget* window : {rules_, solverPage_, statistics_.data()}) {
        // A window not made yet is null and skipped; it picks up percent_ when it is first shown.
        if (window != nullptr) Fit(window);
    }
}

// Works from the size at 100% and not the present one, so going from 100 to 200 and back does not
// add up rounding or growth.
void HelpWindows::Fit(QWidget* window) const {
    window->setFont(SerifFont(geometry::Points(geometry::WindowPoints, percent_)));
    FitOnScreen(*window, window->property("baseSize").toSize(), percent_);
}

// The window is built on the first call and kept, since closing only hides it; later calls just
// fit it to the current zoom and raise it. Fit comes before Raise so that it does not appear at
// the old size first.
void HelpWindows::ShowRules() {
    if (rules_ == nullptr) {
        QPlainTextEdit* text =
            TextWindow(parent_, QStringLiteral("RulesDialog"), words::RulesTitle, QSize(560, 420));
        // Replaces the name "RulesDialogText" that TextWindow gave the box.
        text->setObjectName(QStringLiteral("RulesText"));
        text->setAccessibleName(Words(words::RulesBox));
        const std::vector<std::string> sections = RulesHelp(FrontEnd::Desktop);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // The two line breaks leave one empty line between sections and none after the last.
            // The joined string is a temporary that lives until the call returns, long enough for
            // the view AppendSection takes.
            AppendSection(text, i + 1 < sections.size() ? sections[i] + "\n\n" : sections[i]);
        }
        rules_ = text->window();
    }
    Fit(rules_);
    Raise(rules_);
}

void HelpWindows::ShowSolverPage() {
    if (solverPage_ == nullptr) {
        QPlainTextEdit* text = TextWindow(parent_, QStringLiteral("SolverPage"),
                                          words::SolverTitle, QSize(600, 440));
        AppendSection(text, SolverHelp(FrontEnd::Desktop));
        solverPage_ = text->window();
    }
    Fit(solverPage_);
    Raise(solverPage_);
}

// Made anew at each call, because its text is fixed when built and the figures may have changed;
// it is deleted on closing instead of being kept like the rules.
void HelpWindows::ShowStatistics(const Statistics& stats) {
    QPlainTextEdit* text = TextWindow(parent_, QStringLiteral("StatisticsDialog"),
                                      words::StatisticsTitle, QSize(460, 380));
    text->setPlainText(Words(words::StatisticsText(stats)));
    text->window()->setAttribute(Qt::WA_DeleteOnClose);
    statistics_ = text->window();
    Fit(statistics_);
    Raise(statistics_);
}

void HelpWindows::ShowAbout() {
    auto* about = new QMessageBox(parent_);
    about->setObjectName(QStringLiteral("AboutBox"));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowTitle(Words(words::AboutTitle));
    // The message box works out its own size from its contents, so it takes only the font for the
    // zoom and does not go through Fit.
    about->setFont(SerifFont(geometry::Points(geometry::WindowPoints, percent_)));
    about->setIconPixmap(parent_->windowIcon().pixmap(64, 64));
    about->setText(
        Words(words::AboutVersion(QCoreApplication::applicationVersion().toStdString())));
    about->setInformativeText(Words(words::AboutText));
    about->setStandardButtons(QMessageBox::Close);
    about->button(QMessageBox::Close)->setText(Words(words::Close));
    // open returns at once instead of waiting for an answer; the box lives on by itself and is
    // deleted when closed.
    about->open();
}

}  // namespace quillot
