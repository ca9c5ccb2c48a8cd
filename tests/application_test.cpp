// SPDX-License-Identifier: GPL-3.0-or-later
// What the game sets on the application before it opens its window: the game's face for the
// application, while the windows that Qt opens on its own keep the platform's fonts.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "application.h"

namespace {

// The face and size that a font comes out as on this machine.
QString Shown(const QFont& font) {
    const QFontInfo info(font);
    return QStringLiteral("%1 %2pt").arg(info.family()).arg(info.pointSizeF());
}

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void qtWindowsKeepThePlatformFont();
    void textBoxesStartInTheGameFace();
    void setsTheBuiltVersion();
    void qtTextsAreBulgarianWithoutQtsTranslations();

  private:
    QString platformMenus_;
    QString platformTips_;
    std::unique_ptr<QTranslator> texts_;
};

void ApplicationTest::initTestCase() {
    platformMenus_ = Shown(QApplication::font("QMenu"));
    platformTips_ = Shown(QToolTip::font());
    QCoreApplication::setApplicationVersion(QString());
    texts_ = quillot::PrepareApplication();
}

// Regression: context menus and tooltips keep the platform's font under the game's own.
void ApplicationTest::qtWindowsKeepThePlatformFont() {
    QWidget window;
    window.setFont(quillot::SerifFont(12));
    const std::unique_ptr<QMenu> menus[] = {
        std::unique_ptr<QMenu>((new QPlainTextEdit(&window))->createStandardContextMenu()),
        std::unique_ptr<QMenu>((new QLineEdit(&window))->createStandardContextMenu()),
    };
    for (const auto& menu : menus) {
        menu->ensurePolished();  // as before it is shown
        QCOMPARE(Shown(menu->font()), platformMenus_);
    }
    QCOMPARE(Shown(QToolTip::font()), platformTips_);
}

// A text box lays out its empty page in the application's font while it is made, before it
// takes its window's: in the game's face, that needs no other face at start-up.
void ApplicationTest::textBoxesStartInTheGameFace() {
    QCOMPARE(Shown(QApplication::font()), Shown(quillot::SerifFont(12)));
    QPlainTextEdit rules;
    QCOMPARE(Shown(rules.document()->defaultFont()), Shown(quillot::SerifFont(12)));
}

// The version the build was made with (ctest passes it in QUILLOT_EXPECTED_VERSION) reaches the
// application, where the About box reads it.
void ApplicationTest::setsTheBuiltVersion() {
    const QString expected = qEnvironmentVariable("QUILLOT_EXPECTED_VERSION");
    QVERIFY2(!expected.isEmpty(), "QUILLOT_EXPECTED_VERSION is not set");
    QCOMPARE(QCoreApplication::applicationVersion(), expected);
}

// The texts Qt shows of its own are Bulgarian from the game's words, even where Qt's own
// translations are not installed (they are left out here), and the Enter key is "Enter".
void ApplicationTest::qtTextsAreBulgarianWithoutQtsTranslations() {
    QApplication::removeTranslator(texts_.get());
    QWidget window;
    const std::unique_ptr<QMenu> menus[] = {
        std::unique_ptr<QMenu>((new QPlainTextEdit(&window))->createStandardContextMenu()),
        std::unique_ptr<QMenu>((new QLineEdit(&window))->createStandardContextMenu()),
    };
    for (const auto& menu : menus) {
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            shown << text;
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(text));
        }
        QVERIFY2(shown.contains(QStringLiteral("&Копирайте")), qPrintable(shown.join(u'|')));
    }
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"),
             QStringLiteral("Превъртете дотук"));
    const auto native = [](const char* key) {
        return QKeySequence::fromString(QString::fromLatin1(key), QKeySequence::PortableText)
            .toString(QKeySequence::NativeText);
    };
    QCOMPARE(native("Ctrl+Return"), QStringLiteral("Ctrl+Enter"));
    QCOMPARE(native("Ctrl+Left"), QStringLiteral("Ctrl+Наляво"));
    QCOMPARE(native("Alt+Right"), QStringLiteral("Alt+Надясно"));
    QApplication::installTranslator(texts_.get());
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
