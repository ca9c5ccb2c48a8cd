// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the game's size: the yardstick for the game's start-up.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(713, 353);
    window.setWindowTitle(QStringLiteral("Quillot"));
    new QuitAfterFirstPaint(&window);
    window.show();
    const int status = app.exec();
    ReportLoadedPlugins();
    return status;
}
