// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QWidget>

#include "toolkit_translator.h"

namespace quillot {
namespace {

// The platform's style, less the menu bar's overflow arrow: the game's menus always fit, and
// reading that arrow's picture would load every image plugin at start-up. Scroll bars, check
// boxes and small icons grow with the game's zoom, as its text does.
class GameStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_SmallIconSize:
            case PM_ButtonIconSize:
                return (size * percent + 50) / 100;
            default:
                return size;
        }
    }

    int percent = 100;
};

}  // namespace

// Only families that the font database holds are asked for: a missing one would make
// fontconfig substitute it and sort its fallbacks.
QFont SerifFont(qreal points) {
    static const QStringList families = [] {
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const QString& family :
             {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}) {
            if (installed.contains(family)) found << family;
        }
        if (found.isEmpty()) found << QStringLiteral("Times New Roman");
        return found;
    }();
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::Serif);
    return font;
}

void SetStyleZoom(int percent) {
    auto* style = dynamic_cast<GameStyle*>(QApplication::style());
    if (style == nullptr || style->percent == percent) return;
    style->percent = percent;
    // Every widget measures its parts again, as after a change of style.
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &changed);
        widget->updateGeometry();
    }
}

std::unique_ptr<QTranslator> PrepareApplication() {
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOT_VERSION));
    // The menu entry's name, which desktop shells match the window with (on Wayland its id).
    QGuiApplication::setDesktopFileName(QStringLiteral("bg.quillot.Quillot"));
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
    // Qt's own texts (the text boxes' context menus, key names) in Bulgarian: Qt's, when they
    // are installed, and the game's own for those it shows.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts.get());
    }
    // The game's own, installed last so that they are asked first.
    QApplication::installTranslator(new ToolkitTranslator(QCoreApplication::instance()));
    return qtTexts;
}

}  // namespace quillot
