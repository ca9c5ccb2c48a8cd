// What the game sets on the application before it opens its window.
#pragma once

#include <QTranslator>

#include <memory>

namespace quillot {

// Sets the game's version on the application, installs Qt's own texts in Bulgarian (when
// installed) and the game's style. Call once, after the QApplication exists; keep the returned
// translator as long as the application.
std::unique_ptr<QTranslator> PrepareApplication();

}  // namespace quillot
