// A bare Qt window of the game's size: the yardstick for the game's start-up. Built with
// QUILLOT_WITH_TEXT it also shows one line of text, which pays for the font database.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(713, 353);
    window.setWindowTitle(QStringLiteral("Quillot"));
#ifdef QUILLOT_WITH_TEXT
    auto* text = new QLabel(QStringLiteral("Quillot"), &window);
    text->move(104, 0);
#endif
    new QuitAfterFirstPaint(&window);
    window.show();
    const int status = app.exec();
    ReportLoadedPlugins();
    return status;
}
