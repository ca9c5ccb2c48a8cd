#include "application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>

namespace quillot {
namespace {

// The platform's style, less the menu bar's overflow arrow: the game's two menus always fit,
// and reading that arrow's picture would load every image plugin at start-up.
class GameStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

// Only families that the font database holds are asked for: a missing one would make
// fontconfig substitute it and sort its fallbacks.
QFont SerifFont(int points) {
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& family :
         {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}) {
        if (installed.contains(family)) families << family;
    }
    if (families.isEmpty()) families << QStringLiteral("Times New Roman");
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setStyleHint(QFont::Serif);
    return font;
}

std::unique_ptr<QTranslator> PrepareApplication() {
    QApplication::setStyle(new GameStyle);
    // Every text box lays out its first, empty page in the application's font before it takes
    // the window's; in the game's face that costs nothing, in the platform's it costs a font
    // lookup for a face the window never shows. The windows that Qt opens on its own keep the
    // platform's fonts.
    const QFont menus = QApplication::font("QMenu");
    const QFont tips = QApplication::font("QTipLabel");
    QGuiApplication::setFont(SerifFont(12));
    QApplication::setFont(menus, "QMenu");
    QApplication::setFont(tips, "QTipLabel");
    // Qt's own texts (the text boxes' context menus, key names) in Bulgarian, when installed.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts.get());
    }
    return qtTexts;
}

}  // namespace quillot
