// SPDX-License-Identifier: GPL-3.0-or-later
// The review window on a known game: its list, its chart, the row shown for a chosen step, what
// was taken back and the help set apart, its names for screen readers, its zoom on a screen of
// 1366×768, and a game of 32,767 presses. Run at scale 1 and 2.
#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "candy_label.h"
#include "distance_chart.h"
#include "game_review.h"
#include "game_session.h"
#include "geometry.h"
#include "qt_text.h"
#include "quillot.h"
#include "review_window.h"
#include "support/session_games.h"

using namespace quillot;

// QTest::addColumn and QFETCH pass table values through Qt's meta-type system, and the decimation
// table has columns of these two vector types. The declarations have to stand outside any
// namespace and ahead of the tables that use them.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<quillot::ColumnSpan>)

namespace {

using testing_support::PlayTwoMistakes;
using testing_support::SessionOn;
// init() starts the shared game on this row. Tests that need another game replace session_ before
// they open the review.
constexpr const char* Row = testing_support::TwoMistakesRow;

// A press of candies a and b.
void Press(GameSession& session, int a, int b, Direction direction) {
    // Positions count from 0 here, while the list's texts count candies from 1: pressing 1 and 2
    // in refreshFollowsTheSession is listed as candies 2 and 3.
    testing_support::PressPair(session, a, b, direction);
}

const QStringList TwoMistakesTexts{
    QStringLiteral("0. начало, до подреждане: 3"),
    QStringLiteral("1. бонбони 2 и 3 в левия край, до подреждане: 3 → 2, отличен ход"),
    QStringLiteral("2. бонбони 6 и 7 в левия край, до подреждане: 2 → 4, грешка (+2), първа грешка"),
    QStringLiteral("3. натискане на стрелка без двойка: нищо не се премести"),
    QStringLiteral("4. бонбони 4 и 5 в десния край, до подреждане: 4 → 3, отличен ход"),
    QStringLiteral("5. бонбони 1 и 2 в левия край, до подреждане: 3 → 3, без напредък"),
    QStringLiteral("6. бонбони 5 и 6 в десния край, до подреждане: 3 → 4, грешка (+1)"),
};

// Looks a widget up by object name at any depth below the window. A missing one ends the whole
// test program through qFatal, which is why callers use the result without a null check. Renaming
// a widget in the window therefore breaks these tests.
template <typename Widget>
Widget* Find(const QWidget& window, const QString& name) {
    Widget* widget = window.findChild<Widget*>(name);
    if (widget == nullptr) qFatal("no %s", qPrintable(name));
    return widget;
}

// An object without an accessible interface gives an empty string, which then fails the comparison
// with the expected text.
QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(text) : QString();
}

// Whether a pixel within radius (device-independent pixels) of at passes the test.
bool Near(const QImage& image, QPointF at, double radius,
          const std::function<bool(QColor)>& passes) {
    // Positions and radii come in device-independent pixels, but a grabbed image is addressed in
    // device pixels, so both are multiplied by the ratio. The area searched is a square, and its
    // reach is cut to a whole number: radius 1.5 gives 1 at scale 1 (3 by 3 pixels) and 3 at scale
    // 2 (7 by 7).
    const double ratio = image.devicePixelRatio();
    const QPoint centre = (at * ratio).toPoint();
    const int reach = static_cast<int>(radius * ratio);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            // Near the chart's edge the square can stick out of the image; valid() skips those
            // positions before a colour is read.
            if (image.valid(p) && passes(image.pixelColor(p))) return true;
        }
    }
    return false;
}

// The chart's colours, as a pixel close to one of them; a pixel where two blend is neither.
std::function<bool(QColor)> Like(QColor reference) {
    // The reference is captured by value, since the returned function outlives this call's
    // parameter.
    return [reference](QColor c) {
        return std::abs(c.red() - reference.red()) <= 35 &&
               std::abs(c.green() - reference.green()) <= 35 &&
               std::abs(c.blue() - reference.blue()) <= 35;
    };
}
// Any two of these four differ by more than 70 in at least one channel, twice the tolerance of
// Like(), so no pixel can match two of them. The closest pair is Mark and Ring, 90 apart in red. A
// new colour has to keep that distance.
const QColor Line(0, 80, 190);
const QColor Mark(210, 0, 0);
const QColor Ring(120, 0, 0);
const QColor Path(0, 130, 60);

// With QUILLOT_REVIEW_SHOTS set to a folder, saves the picture there as name@<scale>x.png.
void SaveShot(const QImage& shot, const QString& name) {
    const QString folder = qEnvironmentVariable("QUILLOT_REVIEW_SHOTS");
    if (folder.isEmpty()) return;
    const QString path =
        QDir(folder).filePath(QStringLiteral("%1@%2x.png").arg(name).arg(shot.devicePixelRatio()));
    QVERIFY2(shot.save(path), qPrintable(path));
}

// The game's own face constants are used, so a change of the palette needs no change here.
QColor Face(char digit) {
    const Rgb face = digit == '0' ? DarkFace : LightFace;
    return QColor(face.r, face.g, face.b);
}

// The candies the strip shows, as digits, checked against their faces on screen.
QString ShownRow(const ReviewWindow& window) {
    QString row;
    for (int i = 0; i < MaxRowSize; ++i) {
        auto* candy = Find<CandyLabel>(window, QStringLiteral("ReviewCandy_%1").arg(i));
        if (!candy->isVisible()) continue;
        row += candy->text();
        const QImage face = candy->grab().toImage();
        // The left edge halfway down: clear of the digit and of the marks at top and foot.
        const QColor corner = face.pixelColor(2, face.height() / 2);
        if (corner != Face(candy->text() == QLatin1String("0") ? '0' : '1')) return {};
    }
    return row;
}

}  // namespace

class ReviewTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void decimationKeepsEachColumnsExtremes_data();
    void decimationKeepsEachColumnsExtremes();
    void ticksLeaveRoomForTheirLabels_data();
    void ticksLeaveRoomForTheirLabels();

    void listsEveryStepWithItsVerdict();
    void chartMarksTheGame_data();
    void chartMarksTheGame();
    void linesKeepTheirWidthAtEveryScale();
    void choosingAStepShowsItsRow();
    void namesEverythingForScreenReaders();
    void refreshFollowsTheSession();
    void takenBackAndHelpStandApart();
    void aSolutionStepMarksItsPair();
    void followsTheZoom_data();
    void followsTheZoom();
    void aFinishedGameOnScreen();
    void aLongGameOpensAndDraws();
    void theGameWindowMayCloseWithItsReviewOpen();

  private:
    void Open();

    // Declared before parent_, so that it is destroyed after it even without cleanup(): the review
    // below parent_ was given a reference to this session.
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<QWidget> parent_;
    // Not owned: the window is a child of parent_ and is deleted with it.
    ReviewWindow* review_ = nullptr;
};

// The parent is never shown. It stands in for the game window as the review's owner and tells
// followsTheZoom which screen is in use.
void ReviewTest::init() {
    session_ = SessionOn(Row);
    PlayTwoMistakes(*session_);
    parent_ = std::make_unique<QWidget>();
}

// The parent goes first and takes the review with it, while the session the review refers to is
// still alive. Clearing review_ keeps the next test from holding a dangling pointer.
void ReviewTest::cleanup() {
    parent_.reset();
    review_ = nullptr;
    session_.reset();
}

// Waits until the window is on screen, because the tests that follow read visibility, focus and
// laid-out positions. The zoom is left at its default; followsTheZoom calls ShowReview itself to
// choose one.
void ReviewTest::Open() {
    review_ = ShowReview(parent_.get(), *session_);
    QVERIFY(QTest::qWaitForWindowExposed(review_));
}

using Spans = std::vector<ColumnSpan>;

// A span lists its column, then the first, last, lowest and highest value among the steps that
// fall into it. First and last let neighbouring columns be joined, lowest and highest keep short
// peaks visible.
void ReviewTest::decimationKeepsEachColumnsExtremes_data() {
    QTest::addColumn<std::vector<int>>("values");
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<int>("columns");
    QTest::addColumn<Spans>("spans");

    // Three steps over ten columns land on columns 0, 5 and 9. With one step to a column, all four
    // values of a span are equal.
    QTest::newRow("fewer steps than columns: one span each, the last at the edge")
        << std::vector<int>{3, 2, 4} << 2 << 10
        << Spans{{0, 3, 3, 3, 3}, {5, 2, 2, 2, 2}, {9, 4, 4, 4, 4}};
    // Ten steps over two columns split five and five. The first half, 5 1 7 4 2, starts at 5, ends
    // at 2 and ranges from 1 to 7; the second, 6 6 0 3 8, gives 6, 8, 0 and 8.
    QTest::newRow("many steps to a column: first, last, lowest and highest")
        << std::vector<int>{5, 1, 7, 4, 2, 6, 6, 0, 3, 8} << 9 << 2
        << Spans{{0, 5, 2, 1, 7}, {1, 6, 8, 0, 8}};
    // The axis runs to step 5 though only steps 0 and 1 have values, so columns 2 to 4 get no span
    // at all.
    QTest::newRow("a shortest path longer than the game leaves the right empty")
        << std::vector<int>{5, 4} << 5 << 5 << Spans{{0, 5, 5, 5, 5}, {1, 4, 4, 4, 4}};
    QTest::newRow("nothing to draw") << std::vector<int>{} << 1 << 10 << Spans{};
}

void ReviewTest::decimationKeepsEachColumnsExtremes() {
    QFETCH(std::vector<int>, values);
    QFETCH(int, lastStep);
    QFETCH(int, columns);
    QFETCH(Spans, spans);
    QVERIFY(DecimateColumns(values, lastStep, columns) == spans);
}

// The expected step is the smallest of the 1, 2, 5, 10, 20, 50 series whose ticks lie at least the
// spacing apart.
void ReviewTest::ticksLeaveRoomForTheirLabels_data() {
    QTest::addColumn<int>("largest");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("step");

    QTest::newRow("a short game, every press") << 10 << 600.0 << 40.0 << 1;
    // 150 / 18 is about 8.3 pixels per unit: a step of 2 gives 17, short of 28, and a step of 5
    // gives 42.
    QTest::newRow("distances on a low chart") << 18 << 150.0 << 28.0 << 5;
    // Each unit takes 20 pixels, so a step of 2 gives exactly 40. Being equal to the spacing is
    // enough.
    QTest::newRow("just room for every other") << 20 << 400.0 << 40.0 << 2;
    // At about 0.019 pixels per press, 2000 presses take 38 pixels, less than 55, while 5000 take
    // 95.
    QTest::newRow("the longest game") << 32767 << 620.0 << 55.0 << 5000;
    QTest::newRow("one step is never split") << 1 << 600.0 << 40.0 << 1;
    // With nothing to divide the length by, the step still has to be 1, so that a loop over ticks
    // can advance.
    QTest::newRow("no axis at all") << 0 << 0.0 << 40.0 << 1;
}

void ReviewTest::ticksLeaveRoomForTheirLabels() {
    QFETCH(int, largest);
    QFETCH(double, length);
    QFETCH(double, spacing);
    QFETCH(int, step);
    QCOMPARE(TickStep(largest, length, spacing), step);
}

void ReviewTest::listsEveryStepWithItsVerdict() {
    Open();
    const auto* list = Find<QListView>(*review_, QStringLiteral("ReviewList"));
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), TwoMistakesTexts.size());
    for (int step = 0; step < model->rowCount(); ++step) {
        const QModelIndex index = model->index(step, 0);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), TwoMistakesTexts[step]);
        // The first mistake alone stands out in bold.
        QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(), step == 2);
    }
    // The review opens at the first mistake, a chosen row readable whatever its ink.
    QCOMPARE(review_->ChosenStep(), 2);
    QCOMPARE(list->currentIndex().row(), 2);
    const auto rgb = [](QColor c) {
        return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue())};
    };
    QVERIFY(palette::Contrast(rgb(list->palette().color(QPalette::HighlightedText)),
                              rgb(list->palette().color(QPalette::Highlight))) >= 4.5);
    QVERIFY(list->uniformItemSizes());
}

// Step and distance are chart coordinates and may be fractional; radius is how far around that
// point the colour may lie. Rows with found false guard against marks drawn where they do not
// belong.
void ReviewTest::chartMarksTheGame_data() {
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("found");

    QTest::newRow("the start on the line") << 0.0 << 3.0 << 1.5 << "blue" << true;
    QTest::newRow("a press without a pair on the line") << 3.0 << 4.0 << 1.5 << "blue" << true;
    QTest::newRow("the first mistake") << 2.0 << 4.0 << 1.5 << "red" << true;
    QTest::newRow("the second mistake") << 6.0 << 4.0 << 1.5 << "red" << true;
    QTest::newRow("no mark on a best move") << 4.0 << 3.0 << 2.0 << "red" << false;
    // The ring lies outside the mark, so it takes a wider search than the mark's 1.5. The next row
    // uses the same radius, which shows that its missing ring is not just out of reach.
    QTest::newRow("a ring round the first mistake") << 2.0 << 4.0 << 9.0 << "dark red" << true;
    QTest::newRow("no ring round the second") << 6.0 << 4.0 << 9.0 << "dark red" << false;
    // The shortest path falls by one per move from 3 at the start to 0 at step 3, so halfway it
    // passes through 1.5 at step 1.5.
    QTest::newRow("the shortest path halfway") << 1.5 << 1.5 << 4.0 << "green" << true;
    QTest::newRow("the shortest path ends at its par") << 2.9 << 0.1 << 4.0 << "green" << true;
    QTest::newRow("nothing where the game never was") << 5.0 << 1.5 << 4.0 << "blue" << false;
}

void ReviewTest::chartMarksTheGame() {
    QFETCH(double, step);
    QFETCH(double, distance);
    QFETCH(double, radius);
    QFETCH(QString, colour);
    QFETCH(bool, found);
    Open();
    auto* chart = Find<DistanceChart>(*review_, QStringLiteral("DistanceChart"));
    QCOMPARE(chart->LastStep(), 6);
    const QImage image = chart->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), chart->devicePixelRatioF());
    // A step between two whole ones lies between their points.
    const auto whole = [&](double s) { return chart->PointOf(static_cast<int>(s), 0).x(); };
    const double x = whole(step) + (step - std::floor(step)) * (whole(1) - whole(0));
    const double top = chart->TopDistance();
    const QRectF plot = chart->PlotArea();
    // Distance 0 lies on the plot's bottom edge and TopDistance() on its top edge, with y growing
    // downwards.
    const QPointF at(x, plot.bottom() - plot.height() * distance / top);
    const QColor reference = colour == QLatin1String("blue")    ? Line
                             : colour == QLatin1String("red")   ? Mark
                             : colour == QLatin1String("green") ? Path
                                                                : Ring;
    QCOMPARE(Near(image, at, radius, Like(reference)), found);
}

void ReviewTest::linesKeepTheirWidthAtEveryScale() {
    Open();
    auto* chart = Find<DistanceChart>(*review_, QStringLiteral("DistanceChart"));
    const QImage image = chart->grab().toImage();
    const double ratio = image.devicePixelRatio();
    // Between presses 4 and 5 the line runs flat at distance 3: count its pixels across.
    const double x = (chart->PointOf(4, 3).x() + chart->PointOf(5, 3).x()) / 2;
    const double y = chart->PointOf(4, 3).y();
    // Each device pixel counts by how much of the line covers it, whatever the smoothing: the
    // line has no red, the chart's background all of it.
    double thickness = 0;
    for (double dy = -6; dy <= 6; dy += 1 / ratio) {
        const QPoint p = (QPointF(x, y + dy) * ratio).toPoint();
        thickness += (255 - image.pixelColor(p).red()) / 255.0;
    }
    const double width = thickness / ratio;
    QVERIFY2(width >= 1.5 && width <= 3.5, qPrintable(QString::number(width)));
}

void ReviewTest::choosingAStepShowsItsRow() {
    Open();
    auto* list = Find<QListView>(*review_, QStringLiteral("ReviewList"));
    auto* chart = Find<DistanceChart>(*review_, QStringLiteral("DistanceChart"));
    const auto* caption = Find<QLabel>(*review_, QStringLiteral("ReviewRowCaption"));
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Home);
    const std::span<const Snapshot> history = session_->Game().History();
    for (int step = 0; step < 7; ++step) {
        if (step > 0) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(review_->ChosenStep(), step);
        QCOMPARE(chart->Chosen(), step);
        QCOMPARE(ShownRow(*review_),
                 QString::fromStdString(history[static_cast<std::size_t>(step)].row));
    }
    QCOMPARE(caption->text(),
             QStringLiteral("Редът след действие 6 (до подреждане: 4 хода); отбелязана е "
                            "преместената двойка:"));

    // A click on the chart chooses the step under it, in the list as well.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->PointOf(4, 0).toPoint() + QPoint(1, -20));
    QCOMPARE(review_->ChosenStep(), 4);
    QCOMPARE(list->currentIndex().row(), 4);
    QCOMPARE(ShownRow(*review_), QStringLiteral("0101000111"));
    // And its arrow keys step through the game.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(review_->ChosenStep(), 3);
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(review_->ChosenStep(), 0);
    QCOMPARE(caption->text(),
             QStringLiteral("Редът в началото (до подреждане: 3 хода):"));
    QCOMPARE(ShownRow(*review_), QString::fromLatin1(Row));
}

void ReviewTest::namesEverythingForScreenReaders() {
    Open();
    QCOMPARE(review_->windowTitle(), QStringLiteral("Преглед на играта"));
    auto* close = Find<QPushButton>(*review_, QStringLiteral("ReviewClose"));
    QCOMPARE(AccessibleText(close, QAccessible::Name), QStringLiteral("Затваряне"));

    auto* list = Find<QListView>(*review_, QStringLiteral("ReviewList"));
    QCOMPARE(AccessibleText(list, QAccessible::Name), QStringLiteral("Действията в играта"));
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    QVERIFY(rows != nullptr);
    QCOMPARE(rows->childCount(), TwoMistakesTexts.size());
    for (int step = 0; step < rows->childCount(); ++step) {
        QCOMPARE(rows->child(step)->text(QAccessible::Name), TwoMistakesTexts[step]);
    }

    auto* chart = Find<DistanceChart>(*review_, QStringLiteral("DistanceChart"));
    QCOMPARE(AccessibleText(chart, QAccessible::Name),
             QStringLiteral("Графика на разстоянието до подреждане"));
    QCOMPARE(AccessibleText(chart, QAccessible::Description),
             QStringLiteral("До подреждане след всяко действие, от началото: 3, 2, 4, 4, 3, 3, 4. "
                            "Най-краткото решение: 3 хода. Грешки: 2, първата при действие 2."));

    auto* strip = Find<QWidget>(*review_, QStringLiteral("ReviewRow"));
    QCOMPARE(AccessibleText(strip, QAccessible::Name),
             QStringLiteral("Редът при избраното действие"));
    QCOMPARE(AccessibleText(strip, QAccessible::Description), QStringLiteral("0101110001"));

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!review_->isVisible());
}

void ReviewTest::refreshFollowsTheSession() {
    Open();
    auto* list = Find<QListView>(*review_, QStringLiteral("ReviewList"));
    Press(*session_, 1, 2, Direction::Left);  // 1001011100, one step closer
    review_->Refresh();
    QCOMPARE(list->model()->rowCount(), 8);
    QCOMPARE(list->model()->index(7, 0).data().toString(),
             QStringLiteral("7. бонбони 2 и 3 в левия край, до подреждане: 4 → 3, отличен ход"));
    QCOMPARE(review_->ChosenStep(), 2);  // the step chosen stays chosen

    // The last step stays the last one as actions come, undos as well.
    review_->ChooseStep(7);
    Press(*session_, 0, 1, Direction::Left);
    review_->Refresh();
    QCOMPARE(review_->ChosenStep(), 8);
    session_->Undo();
    session_->Undo();
    review_->Refresh();
    QCOMPARE(review_->ChosenStep(), 10);
    QCOMPARE(ShownRow(*review_), QStringLiteral("0101011100"));

    // Reopening brings up the same window; a new game opens at its end without mistakes.
    QVERIFY(session_->Load("1100000111"));
    Press(*session_, 0, 1, Direction::Right);
    QCOMPARE(ShowReview(parent_.get(), *session_), review_);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(review_->ChosenStep(), 1);
    QCOMPARE(ShownRow(*review_), QStringLiteral("0000011111"));
    QCOMPARE(Find<QLabel>(*review_, QStringLiteral("ReviewSummary"))->text(),
             QStringLiteral("Най-краткото решение: 1 ход. Ходове: 1. Натискания на стрелка: 1. Без "
                            "грешки."));
}

// The line the game stands on keeps the list's colours; what was taken back is grey and in
// italics, a mistake among it a paler red, and the first mistake stays bold. An undo (step 7)
// takes back a press but is none, so it is not grey, as the legend says.
void ReviewTest::takenBackAndHelpStandApart() {
    for (int i = 0; i < 5; ++i) session_->Undo();
    session_->Press(session_->GiveHint()->move.direction);
    QCOMPARE(session_->StepForward(), Outcome::Won);
    Open();
    const QAbstractItemModel* model = Find<QListView>(*review_, QStringLiteral("ReviewList"))->model();
    QCOMPARE(model->rowCount(), 14);
    struct Row {
        int step;
        bool italic;
        bool bold;
        QColor colour;
    };
    const QColor text = ToColor(palette::Of("Text"));
    const QColor grey = ToColor(palette::Of("TakenBackText"));
    const QColor paleRed = ToColor(palette::Of("TakenBackMistakeText"));
    const Row rows[] = {
        {0, false, false, text},    {1, false, false, text},  {2, true, true, paleRed},
        {4, true, false, grey},     {6, true, false, paleRed}, {7, false, false, text},
        {12, false, false, text},   {13, false, false, text},
    };
    for (const Row& row : rows) {
        const QModelIndex index = model->index(row.step, 0);
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        QVERIFY2(font.italic() == row.italic && font.bold() == row.bold,
                 qPrintable(QString::number(row.step)));
        QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), row.colour);
    }
    QCOMPARE(model->index(7, 0).data().toString(), QStringLiteral("7. ход назад, до подреждане: 4 → 3"));
    QCOMPARE(model->index(12, 0).data().toString(),
             QStringLiteral("12. бонбони 5 и 6 в левия край, до подреждане: 2 → 1, след подсказка"));
    // It opens at the first mistake, taken back as it is, with the row it made.
    QCOMPARE(review_->ChosenStep(), 2);
    QCOMPARE(ShownRow(*review_), QStringLiteral("0101110001"));
    review_->ChooseStep(13);
    SaveShot(review_->grab().toImage(), QStringLiteral("review-as-played"));
}

// The pair a solution step moved carries the game's mark for it where it landed, the pick
// mark none, and the caption says so.
void ReviewTest::aSolutionStepMarksItsPair() {
    session_ = SessionOn(Row);
    session_->StepForward();  // candies 2 and 3 to the left end
    Open();
    QCOMPARE(review_->ChosenStep(), 1);
    QCOMPARE(ShownRow(*review_), QStringLiteral("0111001001"));
    const auto marks = [this] {
        QString shown;
        for (int i = 0; i < MinRowSize; ++i) {
            const auto* candy = Find<CandyLabel>(*review_, QStringLiteral("ReviewCandy_%1").arg(i));
            shown += candy->PickShown()       ? QLatin1Char('p')
                     : candy->StepMarkShown() ? QLatin1Char('^')
                                              : QLatin1Char('.');
        }
        return shown;
    };
    QCOMPARE(marks(), QStringLiteral("^^........"));
    QVERIFY(Find<QLabel>(*review_, QStringLiteral("ReviewRowCaption"))
                ->text()
                .contains(QStringLiteral("отбелязана е преместената двойка")));
    review_->ChooseStep(0);
    QCOMPARE(marks(), QStringLiteral(".........."));
}

void ReviewTest::followsTheZoom_data() {
    QTest::addColumn<QList<int>>("steps");  // opened at the first, then set to the others
    QTest::newRow("100%") << QList<int>{100};
    QTest::newRow("opened at 150%") << QList<int>{150};
    QTest::newRow("125% to 150%") << QList<int>{125, 150};
    QTest::newRow("150% and back to 100%, as Ctrl+0 sets it") << QList<int>{150, 100};
}

// The window takes the game's zoom step: its fonts, its candies, its chart and its size, 760×720
// at 100% scaled, inside the screen.
void ReviewTest::followsTheZoom() {
    QFETCH(QList<int>, steps);
    const QRect available = parent_->screen()->availableGeometry();
    // The expected sizes hold for this screen only; a run on another one stops here with a clear
    // reason.
    QCOMPARE(available.size(), QSize(1366, 768));
    review_ = ShowReview(parent_.get(), *session_, steps.front());
    QVERIFY(QTest::qWaitForWindowExposed(review_));
    // mid(1) is empty when a row has one zoom step, so that case tests opening alone and the
    // longer ones test the change in an open window.
    for (const int step : steps.mid(1)) review_->SetZoom(step);
    const int zoom = steps.back();
    QCOMPARE(review_->Zoom(), zoom);

    const QSize wanted = ToQSize(geometry::Scaled({760, 720}, zoom));
    // What the window's decoration adds around its contents. At 150% the contents want 1140×1080,
    // too tall for 768, so the height is cut to 768 less the frame.
    const QSize frame = review_->frameGeometry().size() - review_->size();
    QCOMPARE(review_->size(), wanted.boundedTo(available.size() - frame));
    QVERIFY(available.contains(review_->frameGeometry()));
    const double points = geometry::Points(geometry::WindowPoints, zoom);
    auto* chart = Find<DistanceChart>(*review_, QStringLiteral("DistanceChart"));
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (const QWidget* widget : {static_cast<const QWidget*>(review_), static_cast<const QWidget*>(chart),
                                  static_cast<const QWidget*>(Find<QListView>(*review_, QStringLiteral("ReviewList"))),
                                  static_cast<const QWidget*>(Find<QLabel>(*review_, QStringLiteral("ReviewSummary")))}) {
        QCOMPARE(widget->font().pointSizeF(), points);
    }
    QCOMPARE(chart->Zoom(), zoom);
    // The chart keeps the room it needs for its labels and a plot of several lines.
    QVERIFY2(chart->height() >= chart->minimumSizeHint().height(),
             qPrintable(QString::number(chart->height())));
    const auto* candy = Find<CandyLabel>(*review_, QStringLiteral("ReviewCandy_1"));
    QCOMPARE(candy->font().pointSizeF(), geometry::Points(geometry::CandyPoints, zoom));
    const geometry::Rect place = geometry::PixelRect(geometry::CandyPlace(1), zoom);
    // The strip begins at its first candy, without the margin candy 0 has in the game window. Its
    // left edge is therefore subtracted, after both places have been turned into pixels at this
    // zoom.
    QCOMPARE(candy->geometry(),
             QRect(place.left - geometry::PixelRect(geometry::CandyPlace(0), zoom).left, 0,
                   place.width, place.height));
}

// A won game with two mistakes, the whole window as a player sees it.
void ReviewTest::aFinishedGameOnScreen() {
    while (const std::optional<Advice> hint = session_->GiveHint())
        session_->Press(hint->move.direction);
    QVERIFY(session_->Game().Solved());
    Open();
    QCOMPARE(Find<QLabel>(*review_, QStringLiteral("ReviewSummary"))->text(),
             QStringLiteral("Най-краткото решение: 3 хода. Ходове: 9. Натискания на стрелка: 10. "
                            "Подсказки: 4. Натискания след подсказка: 4. Грешки: 2 (първата при "
                            "действие 2)."));
    const QImage shot = review_->grab().toImage();
    QCOMPARE(shot.size(), review_->size() * review_->devicePixelRatio());
    // The strip shows the chosen step's row in the game's faces, at this scale too.
    const auto* candy = Find<CandyLabel>(*review_, QStringLiteral("ReviewCandy_0"));
    // Below the top edge, where the mark of a moved pair may lie.
    const QPoint corner =
        candy->mapTo(review_, QPoint(3, candy->height() - 3)) * review_->devicePixelRatio();
    QCOMPARE(shot.pixelColor(corner), Face(candy->text().front().toLatin1()));
    SaveShot(shot, QStringLiteral("review"));
    review_->SetZoom(200);
    SaveShot(review_->grab().toImage(), QStringLiteral("review-200"));
}

void ReviewTest::aLongGameOpensAndDraws() {
    session_ = SessionOn("10101010101010101010101010");
    // A fixed seed and a generator defined by the standard give the same game in each run.
    std::minstd_rand random(7);
    // The depth counts the start as well, so the loop ends after exactly MaxMoveCount presses.
    while (session_->Game().HistoryDepth() <= MaxMoveCount) {
        const std::string& row = session_->Game().Row();
        // The remainder keeps the position at most size - 2, so that position + 1 is still a
        // candy. Braces evaluate from left to right, so the position is drawn before the
        // direction; swapping the draws would give another game.
        const Move move{static_cast<int>(random() % (row.size() - 1)),
                        random() % 2 == 0 ? Direction::Left : Direction::Right};
        // A move that would sort the row is dropped and another drawn; the history does not grow,
        // so the count of presses is kept.
        if (IsSortedRow(ApplyMove(row, move))) continue;  // play on to the end
        Press(*session_, move.position, move.position + 1, move.direction);
    }
    Open();
    const GameReview& review = review_->Review();
    QCOMPARE(review.Steps(), MaxMoveCount + 1);
    QVERIFY(review.mistakes > 1000);

    auto* list = Find<QListView>(*review_, QStringLiteral("ReviewList"));
    QCOMPARE(list->model()->rowCount(), MaxMoveCount + 1);
    QVERIFY(list->model()
                ->index(MaxMoveCount, 0)
                .data()
                .toString()
                .startsWith(QStringLiteral("32767. бонбони ")));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(review_->ChosenStep(), MaxMoveCount);
    QCOMPARE(ShownRow(*review_), QString::fromStdString(session_->Game().Row()));

    // The text alternative reads out the first values and sums up the rest.
    auto* chart = Find<DistanceChart>(*review_, QStringLiteral("DistanceChart"));
    const QString description = chart->accessibleDescription();
    QVERIFY2(description.size() < 2000, qPrintable(QString::number(description.size())));
    // The game has 32768 values with the start; 200 are read out, which leaves 32568.
    QVERIFY(description.contains(QStringLiteral(" и още 32568 стойности до действие 32767; "
                                                "най-голямото е %1, последното %2")
                                     .arg(review.largest)
                                     .arg(review.distances.back())));

    // The line reaches the last press's distance at the right edge.
    const QImage image = chart->grab().toImage();
    const QPointF end = chart->PointOf(MaxMoveCount, review.distances.back());
    // When the last press is a mistake, its red mark covers the end of the line, so either colour
    // proves that the drawing got there.
    QVERIFY(Near(image, end, 2.0, Like(Line)) || Near(image, end, 2.0, Like(Mark)));
    SaveShot(review_->grab().toImage(), QStringLiteral("review-long"));
}

// The review never reads the session while the game window that owns both goes away.
void ReviewTest::theGameWindowMayCloseWithItsReviewOpen() {
    // The row dealt from this constant source does not matter, as LoadRow replaces it.
    auto window = std::make_unique<Quillot>([] { return 0.0f; });
    QVERIFY(window->LoadRow(Row));
    window->Label1_Click(1);
    window->Label1_Click(2);
    window->Command1_Click(Quillot::LeftButton);
    // The QPointer turns null when the review is deleted, so the last check proves that the game
    // window took it along. The window also owns the session, so the review must not touch that
    // while being destroyed.
    QPointer<ReviewWindow> review = ShowReview(window.get(), window->Session());
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QCOMPARE(review->Review().Steps(), 2);
    QCOMPARE(ShownRow(*review), QStringLiteral("0111001001"));
    window.reset();
    QVERIFY(review.isNull());
}

// The class is declared in this source file, so its generated moc code has to be included below,
// after the class definition.
QTEST_MAIN(ReviewTest)
#include "review_test.moc"
