// The rules window's text: the story of the game, then how to play it.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace quillot {

// The section on the controls and every key, from the resources; its first line is its
// heading.
QString HowToPlayText();

// Fills text with the story, an empty line and the section, its heading in bold.
void WriteHelp(QPlainTextEdit* text, const QString& story);

}  // namespace quillot
