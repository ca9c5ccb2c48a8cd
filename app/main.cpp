// SPDX-License-Identifier: GPL-3.0-or-later
// Quillot: opens the game window and runs until it is closed.
#include <QApplication>

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "application.h"
#include "quillot.h"
#include "words.h"

namespace {

// Whether Qt has somewhere to open the window: a display named in the environment, or a
// platform chosen with QT_QPA_PLATFORM or -platform. Without one Qt would abort.
bool HasDisplay(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") return true;
    }
    return false;
}

void SayNoDisplay() {
    std::fputs(quillot::words::NoDisplay.data(), stderr);
}

// While the application connects to the display: what Qt says is held back, and a display
// named but not answering, which Qt would abort on, gets the game's own message instead.
QList<QByteArray>* heldBack = nullptr;
QtMessageHandler qtHandler = nullptr;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    (void)context;
    if (type == QtFatalMsg) {
        // Mid-way through Qt's start: nothing more of the program may run.
        SayNoDisplay();
        std::_Exit(1);
    }
    heldBack->append(message.toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay(argc, argv)) {
        SayNoDisplay();
        return 1;
    }
    QList<QByteArray> messages;
    heldBack = &messages;
    qtHandler = qInstallMessageHandler(HoldBack);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QByteArray& message : messages) std::fprintf(stderr, "%s\n", message.constData());
    const auto texts = quillot::PrepareApplication();
    Quillot window;
    window.show();
    return QApplication::exec();
}
