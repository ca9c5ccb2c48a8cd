// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window opened exactly as the game opens it, ending at its first paint.
#include <QApplication>

#include "application.h"
#include "first_paint.h"
#include "quillot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto texts = quillot::PrepareApplication();
    Quillot window;
    new QuitAfterFirstPaint(&window);
    window.show();
    const int status = app.exec();
    ReportLoadedPlugins();
    return status;
}
