// Quillot: opens the game window and runs until it is closed.
#include <QApplication>

#include "quillot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Quillot window;
    window.show();
    return QApplication::exec();
}
