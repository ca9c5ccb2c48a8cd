/*
 * Loads the section on how to play from the resources and writes it after a story into a text box,
 * then moves the cursor back to the start.
 */
#include "help_text.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace quillot {

QString HowToPlayText() {
    QFile file(QStringLiteral(":/quillot/how_to_play.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

void WriteHelp(QPlainTextEdit* text, const QString& story) {
    const QString section = HowToPlayText();
    // Without a line break end is -1, and left(-1) returns the whole text, so it all becomes the
    // heading.
    const qsizetype end = section.indexOf(QLatin1Char('\n'));
    const QString heading = section.left(end);
    const QString lines = end < 0 ? QString() : section.mid(end + 1);

    text->setPlainText(story + QStringLiteral("\n\n"));
    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat plain = cursor.charFormat();
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(heading, bold);
    cursor.insertText(QStringLiteral("\n") + lines, plain);
    text->moveCursor(QTextCursor::Start);
}

}  // namespace quillot
