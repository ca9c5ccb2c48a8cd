// What the game sets on the application before its window opens.
#include <QApplication>
#include <QTest>

#include "application.h"

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void setsTheBuiltVersion();
};

// The version the build was made with (ctest passes it in QUILLOT_EXPECTED_VERSION) reaches the
// application, where the About box reads it.
void ApplicationTest::setsTheBuiltVersion() {
    const QString expected = qEnvironmentVariable("QUILLOT_EXPECTED_VERSION");
    QVERIFY2(!expected.isEmpty(), "QUILLOT_EXPECTED_VERSION is not set");
    QCoreApplication::setApplicationVersion(QString());
    const auto texts = quillot::PrepareApplication();
    QCOMPARE(QCoreApplication::applicationVersion(), expected);
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
