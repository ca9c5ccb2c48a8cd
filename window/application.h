// SPDX-License-Identifier: GPL-3.0-or-later
// What the game sets on the application before it opens its window.
#pragma once

#include <QFont>
#include <QTranslator>

#include <memory>

namespace quillot {

// The game's face at that size: Times New Roman, or else the face made to its metrics.
QFont SerifFont(qreal points);

// Sets the game's version and menu entry's name on the application, installs Qt's own texts
// in Bulgarian (Qt's when installed, and the game's own for those it shows), the game's style
// and its face as the application's font; Qt's context menus and tooltips keep the platform's. Call once, after the QApplication exists and before any
// window; keep the returned translator as long as the application.
std::unique_ptr<QTranslator> PrepareApplication();

// Scroll bars, check boxes and small icons at a zoom step in percent, in every window; nothing
// without the game's style.
void SetStyleZoom(int percent);

}  // namespace quillot
