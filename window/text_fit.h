// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that must fit a fixed rectangle whatever face the machine draws them in: another serif
// face than the game's may be wider or taller.
#pragma once

#include <QStringList>
#include <QWidget>

namespace quillot {

// Sets on the control the font of its parent, made smaller half a point at a time (to half its
// size at most) until every one of the texts fits the control's room for text: a label's or a
// text box's inside, a button's face, a list's entry. A text that fits in the parent's font
// keeps it.
void FitTexts(QWidget& control, const QStringList& texts);

// Whether the text fits the control's room for text in the control's own font.
bool TextFits(const QWidget& control, const QString& text);

}  // namespace quillot
