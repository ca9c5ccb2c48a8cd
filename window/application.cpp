#include "application.h"

#include <QApplication>
#include <QCoreApplication>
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

std::unique_ptr<QTranslator> PrepareApplication() {
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOT_VERSION));
    QApplication::setStyle(new GameStyle);
    // Qt's own texts (the text boxes' context menus, key names) in Bulgarian, when installed.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts.get());
    }
    return qtTexts;
}

}  // namespace quillot
