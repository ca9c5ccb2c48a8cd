// Quillot: opens the game window and runs until it is closed.
#include <QApplication>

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

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay(argc, argv)) {
        std::fputs(quillot::words::NoDisplay.data(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    const auto texts = quillot::PrepareApplication();
    Quillot window;
    window.show();
    return QApplication::exec();
}
