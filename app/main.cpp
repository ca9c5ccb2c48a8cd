// Quillot: opens the game window and runs until it is closed.
#include <QApplication>

#include "application.h"
#include "quillot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto texts = quillot::PrepareApplication();
    Quillot window;
    window.show();
    return QApplication::exec();
}
