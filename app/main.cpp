// Quillot: opens the game window and runs until it is closed.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "quillot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's own texts (the text boxes' context menus, key names) in Bulgarian, when installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    Quillot window;
    window.show();
    return QApplication::exec();
}
