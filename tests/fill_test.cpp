// SPDX-License-Identifier: GPL-3.0-or-later
// The game filling its screen: maximised and full screen on a projector of 1024x768 and a
// monitor of 1920x1080, the game scaled as large as fits, centred with the window's face around
// it, checked by pixel; leaving goes back to the window at 100%. ctest runs this on an
// offscreen platform with those two screens side by side; a window moved between them takes
// the room of the one it is on.
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "qt_text.h"
#include "quillot.h"
#include "support/window_support.h"

using namespace quillot::testing_support;

namespace {

const QColor WindowFace(192, 192, 255);
const QColor TitleFace(255, 192, 128);

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

}  // namespace

class FillTest : public QObject {
    Q_OBJECT
  private slots:
    void fillsAndComesBack_data();
    void fillsAndComesBack();
    void anotherScreenAnotherRoom();
};

void FillTest::fillsAndComesBack_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("projector maximised") << QStringLiteral("projector") << false;
    QTest::newRow("projector full screen") << QStringLiteral("projector") << true;
    QTest::newRow("monitor maximised") << QStringLiteral("monitor") << false;
    QTest::newRow("monitor full screen") << QStringLiteral("monitor") << true;
}

void FillTest::fillsAndComesBack() {
    QFETCH(QString, screen);
    QFETCH(bool, fullScreen);
    QScreen* on = ScreenNamed(screen);
    QVERIFY(on != nullptr);
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    window.setScreen(on);
    window.move(on->availableGeometry().topLeft() + QPoint(20, 20));
    Show(window);
    QWidget* client = window.centralWidget();
    const QSize windowed = window.size();
    QCOMPARE(client->size(), QSize(713, 353));

    if (fullScreen) {
        TypeKey(QStringLiteral("F11"));
    } else {
        window.showMaximized();
    }
    const QRect room = fullScreen ? on->geometry() : on->availableGeometry();
    QVERIFY(QTest::qWaitFor([&] {
        return window.frameGeometry().size() == room.size() || window.size() == room.size();
    }));
    QTRY_VERIFY(window.Zoom() > 125);
    // The bars take their size at the new zoom, and the game refits to what they leave.
    const auto settled = [&] {
        const quillot::geometry::Rect area =
            quillot::geometry::PixelRect(quillot::geometry::PlaceOf("ClientArea"), window.Zoom());
        return area.width <= client->width() && area.height <= client->height() &&
               (area.width * 100 >= client->width() * 85 ||
                area.height * 100 >= client->height() * 85);
    };
    QTRY_VERIFY(settled());
    QCOMPARE(window.Screen().Filling(), true);
    QCOMPARE(window.Screen().FullScreen(), fullScreen);

    // The game as large as fits: at least 85% of one side of the client area, all of it inside,
    // centred within a pixel.
    using quillot::geometry::PixelRect;
    using quillot::geometry::PlaceOf;
    const int zoom = window.Zoom();
    const QWidget* title = Find<QWidget>(window, QStringLiteral("Label2_0"));
    const QWidget* candy = Find<QWidget>(window, QStringLiteral("Label1_0"));
    const quillot::geometry::Rect table = PixelRect(PlaceOf("ClientArea"), zoom);
    const quillot::geometry::Rect titleAt = PixelRect(PlaceOf("Label2", 0), zoom);
    const QRect game(title->pos() - QPoint(titleAt.left, titleAt.top),
                     QSize(table.width, table.height));
    QVERIFY(client->rect().contains(game));
    for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(game.contains(control->geometry()), qPrintable(control->objectName()));
    }
    const double wide = 1.0 * game.width() / client->width();
    const double high = 1.0 * game.height() / client->height();
    QVERIFY2(wide >= 0.85 || high >= 0.85, qPrintable(QStringLiteral("%1 %2").arg(wide).arg(high)));
    QVERIFY(qAbs(game.left() - (client->width() - game.width()) / 2) <= 1);
    QVERIFY(qAbs(game.top() - (client->height() - game.height()) / 2) <= 1);
    // The bars fill the window's width, and the window lies on its screen.
    QCOMPARE(window.menuBar()->width(), window.width());
    QVERIFY(room.contains(window.geometry()));
    QCOMPARE(candy->size(),
             quillot::ToQRect(PixelRect(quillot::geometry::CandyPlace(0), zoom)).size());

    // By pixel: the window's face around the game, the title's and the candies' faces.
    const QImage shot = window.grab().toImage();
    const QPoint origin = client->mapTo(&window, QPoint(0, 0));
    QCOMPARE(shot.pixelColor(origin + QPoint(2, 2)), WindowFace);
    QCOMPARE(shot.pixelColor(origin + QPoint(client->width() - 3, client->height() - 3)),
             WindowFace);
    QCOMPARE(shot.pixelColor(origin + title->geometry().topLeft() + QPoint(3, 3)), TitleFace);
    const QColor face = shot.pixelColor(origin + candy->geometry().topLeft() + QPoint(3, 3));
    QVERIFY2(face == QColor(100, 60, 0) || face == QColor(240, 210, 160), qPrintable(face.name()));

    // Back: the window as it was, at 100%.
    if (fullScreen) {
        TypeKey(QStringLiteral("F11"));
    } else {
        window.showNormal();
    }
    QTRY_COMPARE(window.Zoom(), 100);
    QTRY_COMPARE(client->size(), QSize(713, 353));
    QTRY_COMPARE(window.size(), windowed);
    QCOMPARE(window.Screen().Filling(), false);
    VerifyShowsModel(window);
}

// A window moved to the monitor is offered the monitor's steps; moved back to the projector at
// a zoom too large for it, it comes down to the projector's largest.
void FillTest::anotherScreenAnotherRoom() {
    QScreen* projector = ScreenNamed(QStringLiteral("projector"));
    QScreen* monitor = ScreenNamed(QStringLiteral("monitor"));
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    window.move(projector->availableGeometry().topLeft() + QPoint(20, 20));
    Show(window);
    TypeKey(QStringLiteral("Ctrl++"));
    TypeKey(QStringLiteral("Ctrl++"));
    const int projectorFit = window.Zoom();
    QVERIFY(projectorFit > 125 && projectorFit < 150);
    QVERIFY(!window.Screen().Shown(quillot::Command::ZoomTo, 150));

    window.move(monitor->availableGeometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(window.screen(), monitor);
    QTRY_VERIFY(window.Screen().Shown(quillot::Command::ZoomTo, 200));
    window.SetZoom(200);
    QCOMPARE(window.Zoom(), 200);

    window.move(projector->availableGeometry().topLeft());
    QTRY_COMPARE(window.screen(), projector);
    QTRY_COMPARE(window.Zoom(), projectorFit);
    QVERIFY(projector->availableGeometry().contains(window.frameGeometry()));
}

QTEST_MAIN(FillTest)
#include "fill_test.moc"
