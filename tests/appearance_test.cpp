// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as the player sees it, checked on its rendered pixels: the play buttons'
// faces, bevels and focus mark, and the mark of the picked candies. Runs at the screen's
// scale; ctest runs it once at 1 and once with QT_SCALE_FACTOR=2.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "candy_game.h"
#include "candy_label.h"
#include "quillot.h"
#include "result_panel.h"
#include "support/session_runner.h"
#include "support/window_support.h"

namespace {

using namespace quillot::testing_support;

const QColor ArrowFace(255, 192, 128);
const QColor UndoFace(255, 0, 0);

const struct {
    const char* name;
    QColor face;
} PlayButtons[] = {
    {"Command1_0", ArrowFace},
    {"Command1_1", ArrowFace},
    {"Command1_2", UndoFace},
};

// The scale this run renders at.
qreal Scale() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// The widget as it paints itself, one image pixel per device pixel.
QImage Rendered(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

quillot::Rgb ToRgb(QColor colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

int Luminance(QRgb pixel) {
    return (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
}

// The contrast ratio of two colours as readability guidelines measure it, 1 to 21.
double Contrast(QColor a, QColor b) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto light = [&](QColor c) {
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double x = light(a) + 0.05;
    const double y = light(b) + 0.05;
    return x > y ? x / y : y / x;
}

// The share of the pixels in area that are exactly colour.
double Share(const QImage& image, const QRect& area, QColor colour) {
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            same += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return double(same) / double(area.width() * area.height());
}

// A button's inside: its image less a frame of three pixels (at scale 1) for the bevel.
QRect Inside(const QImage& image) {
    const int edge = qRound(3 * Scale());
    return image.rect().adjusted(edge, edge, -edge, -edge);
}

// The mean brightness of a band of rows of the image.
double RowsLuminance(const QImage& image, int top, int rows) {
    double sum = 0;
    for (int y = top; y < top + rows; ++y) {
        for (int x = 0; x < image.width(); ++x) sum += Luminance(image.pixel(x, y));
    }
    return sum / (rows * image.width());
}

int DarkestInside(const QImage& image) {
    const QRect inside = Inside(image);
    int darkest = 255;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            darkest = std::min(darkest, Luminance(image.pixel(x, y)));
        }
    }
    return darkest;
}

// The pixels where after differs from before; the images have one size.
QList<QPoint> Changed(const QImage& before, const QImage& after) {
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) changed.append(QPoint(x, y));
        }
    }
    return changed;
}

// How many of the points show a colour of at least the contrast given against face.
qsizetype Standing(const QImage& image, const QList<QPoint>& points, QColor face, double contrast) {
    return std::count_if(points.begin(), points.end(), [&](QPoint at) {
        return Contrast(image.pixelColor(at), face) >= contrast;
    });
}

}  // namespace

class AppearanceTest : public QObject {
    Q_OBJECT
  private slots:
    void playButtonFaces_data();
    void playButtonFaces();
    void playButtonFocusMark();
    void picksStayMarkedAfterUndo();
    void pickMarkStandsOut_data();
    void pickMarkStandsOut();
    void winPanelStandsOut();
    void candyNumbersShowUnderTheRow();
};

void AppearanceTest::playButtonFaces_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("raised: light top edge, dark bottom edge") << "raised";
    QTest::newRow("pressed: sunken, dark top edge") << "pressed";
    QTest::newRow("disabled by a win: the face stays, its contents grey") << "disabled";
}

// The bulk of each play button's face is exactly its colour in every state, whatever the style
// would paint.
void AppearanceTest::playButtonFaces() {
    QFETCH(QString, state);
    Dealer dealer(QStringLiteral("1100000111"));
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;

    QList<QImage> enabled;
    for (const auto& button : PlayButtons) {
        enabled << Rendered(Find<QPushButton>(window, QString::fromLatin1(button.name)));
    }
    if (state == QLatin1String("disabled")) {
        PerformSteps(window, {"candy 0", "candy 1", "right"});
        QVERIFY(!window.Game().PlayEnabled());
    }
    for (std::size_t i = 0; i < std::size(PlayButtons); ++i) {
        const auto& expected = PlayButtons[i];
        auto* button = Find<QPushButton>(window, QString::fromLatin1(expected.name));
        QVERIFY2(button != nullptr, expected.name);
        QCOMPARE(button->isEnabled(), state != QLatin1String("disabled"));
        if (state == QLatin1String("pressed")) button->setDown(true);
        const QImage image = Rendered(button);
        button->setDown(false);

        QCOMPARE(image.size(), (button->size() * Scale()));
        const double share = Share(image, Inside(image), expected.face);
        QVERIFY2(share > 0.5, qPrintable(QStringLiteral("%1: %2 of the inside is the face")
                                             .arg(QLatin1String(expected.name))
                                             .arg(share)));
        const int band = qRound(2 * Scale());
        const double top = RowsLuminance(image, 0, band);
        const double bottom = RowsLuminance(image, image.height() - band, band);
        if (state == QLatin1String("raised")) {
            QVERIFY2(top > bottom + 40, expected.name);
        } else if (state == QLatin1String("pressed")) {
            QVERIFY2(top + 10 < bottom, expected.name);
            QVERIFY2(image != enabled[static_cast<qsizetype>(i)], expected.name);
        } else {
            // The picture or caption loses its dark ink; the face keeps its colour.
            QVERIFY2(DarkestInside(image) >= DarkestInside(enabled[static_cast<qsizetype>(i)]) + 30,
                     expected.name);
        }
    }
}

// The focused play button shows a mark that stands out on its face, and keeps the face.
void AppearanceTest::playButtonFocusMark() {
    Dealer dealer(QStringLiteral("1011001001"));
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    for (const auto& expected : PlayButtons) {
        auto* button = Find<QPushButton>(window, QString::fromLatin1(expected.name));
        Find<QWidget>(window, QStringLiteral("List1_0"))->setFocus(Qt::TabFocusReason);
        const QImage unfocused = Rendered(button);
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage focused = Rendered(button);

        const QList<QPoint> mark = Changed(unfocused, focused);
        // A line around the inside, dotted at the least: a quarter of its length in pixels.
        const QRect inside = Inside(focused);
        const qsizetype around = 2 * (inside.width() + inside.height());
        QVERIFY2(mark.size() >= around / 4, expected.name);
        QVERIFY2(Standing(focused, mark, expected.face, 3.0) >= around / 4, expected.name);
        QVERIFY2(Share(focused, inside, expected.face) > 0.5, expected.name);
    }
}

// After an undo the faces are normal again, but the picks stay and the next press moves them:
// the picked candies carry a mark of their own.
void AppearanceTest::picksStayMarkedAfterUndo() {
    const QString row = QStringLiteral("1011001001");
    Dealer dealer(row);
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    RunSteps(window, {"candy 4", "candy 5", "right", "candy 3", "candy 4", "undo"},
             VerifyShowsModel);
    if (QTest::currentTestFailed()) return;

    const quillot::CandyGame& game = window.Game();
    QCOMPARE(QString::fromStdString(game.Row()), row);
    QCOMPARE(Picked(window), QList<int>{});  // no candy shows the picked face
    QCOMPARE(game.FirstPick(), 3);
    QCOMPARE(game.SecondPick(), 4);
    const auto candy = [&](int i) {
        return Find<quillot::CandyLabel>(window, QStringLiteral("Label1_%1").arg(i));
    };
    for (int i = 0; i < game.Size(); ++i) {
        const bool picked = i == 3 || i == 4;
        QCOMPARE(candy(i)->PickShown(), picked);
        QCOMPARE(candy(i)->accessibleDescription().contains(QStringLiteral("избран")), picked);
    }
    // On screen: a picked candy differs from an unpicked one of the same digit and face by a
    // mark that stands out, and keeps its face colour in the bulk.
    const struct {
        int picked;
        int plain;
    } pairs[] = {{3, 2}, {4, 1}};  // '1' beside '1', '0' beside '0'
    for (const auto& pair : pairs) {
        QCOMPARE(game.Digit(pair.picked), game.Digit(pair.plain));
        const QColor face = ToColor(game.Face(pair.picked));
        const QImage picked = Rendered(candy(pair.picked));
        const QList<QPoint> mark = Changed(Rendered(candy(pair.plain)), picked);
        QVERIFY2(Standing(picked, mark, face, 4.5) >= 3 * picked.width(),
                 qPrintable(QString::number(pair.picked)));
        QVERIFY(Share(picked, picked.rect(), face) > 0.5);
    }

    Perform(window, QStringLiteral("right"));
    QCOMPARE(QString::fromStdString(game.Row()), QStringLiteral("1010100110"));
    for (int i = 0; i < game.Size(); ++i) QVERIFY(!candy(i)->PickShown());
}

void AppearanceTest::pickMarkStandsOut_data() {
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QColor>("face");
    QTest::newRow("dark chocolate") << "0" << ToColor(quillot::DarkFace);
    QTest::newRow("white chocolate") << "1" << ToColor(quillot::LightFace);
    QTest::newRow("the picked face") << "1" << ToColor(quillot::PickedFace);
}

// On every face the pick mark has parts of strong contrast and keeps the face in the bulk; it
// is not the keyboard cursor's outline: it lies at the foot, leaving the top half as it was,
// and shares no colour with the outline.
void AppearanceTest::pickMarkStandsOut() {
    QFETCH(QString, digit);
    QFETCH(QColor, face);
    QWidget parent;
    parent.resize(100, 100);
    quillot::CandyLabel candy(3, &parent);
    candy.setGeometry(0, 0, 27, 40);
    QFont font(QStringLiteral("Times New Roman"), 24);
    candy.setFont(font);
    parent.show();

    const auto render = [&](bool picked, bool cursor) {
        candy.Show(digit.front().toLatin1(), ToRgb(face), picked);
        candy.ShowCursor(cursor);
        return Rendered(&candy);
    };
    const QImage plain = render(false, false);
    const QImage picked = render(true, false);
    const QImage cursor = render(false, true);
    const QImage both = render(true, true);

    const QList<QPoint> mark = Changed(plain, picked);
    QVERIFY(Standing(picked, mark, face, 4.5) >= 3 * picked.width());
    QVERIFY(Share(picked, picked.rect(), face) > 0.5);
    const QList<QPoint> outline = Changed(plain, cursor);
    QVERIFY(!outline.isEmpty());
    const auto inTopHalf = [&](QPoint at) { return at.y() < picked.height() / 2; };
    QVERIFY(std::none_of(mark.begin(), mark.end(), inTopHalf));
    QVERIFY(std::any_of(outline.begin(), outline.end(), inTopHalf));
    QSet<QRgb> outlineColours;
    for (const QPoint at : outline) outlineColours.insert(cursor.pixel(at));
    for (const QPoint at : mark) QVERIFY(!outlineColours.contains(picked.pixel(at)));
    // Both at once: each still shows.
    QVERIFY(both != picked && both != cursor);
}

// A win is unmistakable on a projector: a face of its own, a headline in large bold type on
// one line, and buttons a finger can hit.
void AppearanceTest::winPanelStandsOut() {
    Dealer dealer(QStringLiteral("1100000111"));
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    auto* panel = Find<QWidget>(window, QStringLiteral("ResultPanel"));
    const auto faceOf = [&] {
        const QImage image = Rendered(panel);
        return QColor(image.pixel(image.width() / 2, image.height() - 4 * int(Scale())));
    };
    QCOMPARE(faceOf(), QColor(255, 236, 204));
    const int height = panel->height();
    PerformSteps(window, {"candy 0", "candy 1", "right"});
    QCOMPARE(faceOf(), QColor(190, 235, 190));
    QCOMPARE(panel->height(), height);  // the window keeps its size
    const auto* headline = Find<QLabel>(window, QStringLiteral("ResultHeadline"));
    const auto* text = Find<QWidget>(window, QStringLiteral("ResultText"));
    QVERIFY(headline->isVisible() && headline->font().bold());
    QCOMPARE(headline->font().pointSizeF(), 1.5 * text->font().pointSizeF());
    QVERIFY(headline->sizeHint().width() <= headline->width());
    QCOMPARE(Find<quillot::ResultPanel>(window, QStringLiteral("ResultPanel"))->Text(),
             QStringLiteral("Подредено с 1 ход. Най-краткото решение: 1 ход. Без подсказки и без готовото решение."));
    for (const char* name : {"ResultNewRow", "ResultRestart", "ResultReview"}) {
        const auto* button = Find<QPushButton>(window, QString::fromLatin1(name));
        QVERIFY2(button->isVisible(), name);
        QVERIFY2(button->height() >= 2 * button->fontMetrics().lineSpacing(), name);
    }
    QVERIFY(!Find<QPushButton>(window, QStringLiteral("ResultHint"))->isVisible());
}

// Every candy's number stands under it in the band no control covers, and goes when hidden.
void AppearanceTest::candyNumbersShowUnderTheRow() {
    Dealer dealer(QStringLiteral("10110010011100011011010010"));
    Quillot window(dealer.Source());
    Show(window);
    if (QTest::currentTestFailed()) return;
    PerformSteps(window, {"size 26"});
    auto* numbers = Find<QWidget>(window, QStringLiteral("CandyNumbers"));
    const auto inked = [&](int i) {
        const QImage image = Rendered(numbers);
        const QRect candy =
            Find<QWidget>(window, QStringLiteral("Label1_%1").arg(i))->geometry();
        const qreal scale = image.devicePixelRatio();
        int count = 0;
        for (int x = int((candy.left() - numbers->x()) * scale);
             x < int((candy.right() + 1 - numbers->x()) * scale); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                count += Luminance(image.pixel(x, y)) < 120 ? 1 : 0;
            }
        }
        return count;
    };
    QCOMPARE(numbers->geometry().top(), Find<QWidget>(window, QStringLiteral("Label1_0"))->geometry().bottom() + 1);
    QVERIFY(numbers->geometry().bottom() <
            Find<QWidget>(window, QStringLiteral("Label2_2"))->geometry().top());
    for (int i = 0; i < 26; ++i) QVERIFY2(inked(i) >= 4 * Scale() * Scale(), qPrintable(QString::number(i)));
    // A two-digit number takes more ink than a one-digit one of the same digit.
    QVERIFY(inked(10) > inked(0));
    PerformSteps(window, {"menu Номера на бонбоните"});
    for (int i = 0; i < 26; ++i) QCOMPARE(inked(i), 0);
}

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
