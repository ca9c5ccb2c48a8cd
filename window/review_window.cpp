// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_window.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "application.h"
#include "candy_label.h"
#include "candy_numbers.h"
#include "distance_chart.h"
#include "geometry.h"
#include "qt_text.h"
#include "screen_place.h"
#include "words.h"

namespace quillot {

namespace {

}  // namespace

// The steps of a review as list rows, each made when the view asks for it, so that a game of
// thousands of actions opens as fast as a short one, in the ink and type the review gives.
class ReviewModel final : public QAbstractListModel {
  public:
    // Keeps references and no copies of the rows, so each call of data reads the review as it is
    // then.
    ReviewModel(const ReviewScreen& review, const QWidget& view, QObject* parent)
        : QAbstractListModel(parent), review_(review), view_(view) {}

    // The review changes between the two.
    void BeginChange() { beginResetModel(); }
    // The reset makes the list drop its current row without a currentChanged signal, so Refresh
    // has to choose the row again afterwards through ShowChosen.
    void EndChange() { endResetModel(); }

    // The list is flat: a valid parent is itself a step, and steps have no children.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : review_.Steps();
    }

    // An index past the end gets an empty value: with 5 steps, rows 0 to 4 are answered and row 5
    // is not. Roles not handled here also give an empty value, which leaves the view to its
    // defaults.
    QVariant data(const QModelIndex& index, int role) const override {
        const int step = index.row();
        if (!index.isValid() || step >= review_.Steps()) return {};
        switch (role) {
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return Words(review_.Row(step).text);
            case Qt::FontRole: {
                const ReviewRow row = review_.Row(step);
                // A plain row returns no font and is drawn in the list's own. The others start
                // from the list's current font, so bold and italic rows follow the zoom as well.
                if (!row.bold && !row.italic) break;
                QFont font = view_.font();
                font.setBold(row.bold);
                font.setItalic(row.italic);
                return font;
            }
            case Qt::ForegroundRole:
                return ToColor(review_.Row(step).ink);
            default:
                break;
        }
        return {};
    }

  private:
    const ReviewScreen& review_;
    const QWidget& view_;
};

// Creates every control once, connects the list and the chart to ChooseStep, then fills them from
// the screen. The zoom comes last because it places and sizes controls that must exist by then.
ReviewWindow::ReviewWindow(const GameSession& session, QWidget* parent)
    : QDialog(parent), screen_(session) {
    setObjectName(QStringLiteral("Review"));
    setWindowTitle(Words(words::ReviewTitle));
    setModal(false);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ReviewSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    code_ = new QLabel(this);
    code_->setObjectName(QStringLiteral("ReviewCode"));
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    chart_ = new DistanceChart(screen_, this);

    rowCaption_ = new QLabel(this);
    rowCaption_->setObjectName(QStringLiteral("ReviewRowCaption"));
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("ReviewRow"));
    strip_->setAccessibleName(Words(words::ReviewRow));
    // One candy for each place of the longest row, made once and hidden; ShowRow later shows as
    // many as the chosen step needs, so stepping through a game creates no widgets.
    for (int i = 0; i < MaxRowSize; ++i) {
        auto* candy = new CandyLabel(i, strip_);
        candy->setObjectName(QStringLiteral("ReviewCandy_%1").arg(i));
        candy->hide();
        candies_[static_cast<std::size_t>(i)] = candy;
    }
    numbers_ = new CandyNumbers(strip_);

    auto* hint = new QLabel(Words(words::ReviewHelp), this);
    hint->setWordWrap(true);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("ReviewList"));
    list_->setAccessibleName(Words(words::ReviewList));
    // Lets the view measure one row for all. Otherwise it would ask for the size of every step,
    // and the rows made on demand would all be made at opening.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The chosen row reads light on the palette's highlight, whatever its kind's ink.
    QPalette colours = list_->palette();
    // The inactive group is set as well, so the chosen row keeps its colours while another window
    // has the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, ToColor(palette::Of("Highlight")));
        colours.setColor(group, QPalette::HighlightedText, ToColor(palette::Of("HighlightedText")));
    }
    list_->setPalette(colours);
    model_ = new ReviewModel(screen_, *list_, this);
    list_->setModel(model_);
    // Connected after setModel, which gives the list a new selection model; a connection made
    // earlier would be to the old one. The signal also comes with an invalid index when no row is
    // current, and that is ignored.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) ChooseStep(current.row());
            });
    connect(chart_, &DistanceChart::StepChosen, this, &ReviewWindow::ChooseStep);

    close_ = new QPushButton(Words(words::Close), this);
    close_->setObjectName(QStringLiteral("ReviewClose"));
    // In a dialog a push button is otherwise an automatic default, and Enter pressed in the list
    // would close the review.
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(code_);
    // The chart and the list share the height 3 to 2, as far as their minimum sizes allow; the
    // other rows get no stretch.
    layout->addWidget(chart_, 3);
    layout->addWidget(rowCaption_);
    layout->addWidget(strip_, 0, Qt::AlignLeft);
    layout->addWidget(hint);
    layout->addWidget(list_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    rowCaption_->setBuddy(list_);

    summary_->setText(Words(screen_.Summary()));
    // The code is that of the row at step 0, so it stays the same whichever step is chosen.
    code_->setText(Words(words::CodeLine(RowCode(screen_.Review().RowAt(0)))));
    chart_->Show();
    ShowChosen();
    list_->setFocus(Qt::OtherFocusReason);
    // Needed even at the initial zoom: it gives the candies and the strip their places, and the
    // functions that open a review call SetZoom only for a different zoom.
    SetZoom(zoom_);
}

ReviewWindow::~ReviewWindow() {
    // The session may be gone already: nothing may reach it while the children go.
    list_->selectionModel()->disconnect(this);
    // Members such as screen_ are destroyed before the base class deletes the child widgets, so a
    // late signal from the chart or the list would run ChooseStep on a screen that no longer
    // exists.
    chart_->disconnect(this);
}

// Brings an open review up to date with its session. The screen changes strictly between the two
// model calls, because the number of rows may change with it and the list must not use old indexes
// on new rows.
void ReviewWindow::Refresh() {
    model_->BeginChange();
    screen_.Refresh();
    model_->EndChange();
    summary_->setText(Words(screen_.Summary()));
    code_->setText(Words(words::CodeLine(RowCode(screen_.Review().RowAt(0)))));
    chart_->Show();
    ShowChosen();
}

// The one way in for a choice from the list or the chart. When the screen reports false, nothing
// is redrawn.
void ReviewWindow::ChooseStep(int step) {
    if (!screen_.Choose(step)) return;
    ShowChosen();
}

void ReviewWindow::ShowChosen() {
    const int step = screen_.Chosen();
    chart_->Update();
    const QModelIndex index = model_->index(step, 0);
    // Setting the current row fires currentChanged, which calls ChooseStep again. After a click on
    // step 7 in the chart, the list moves to row 7 and signals; by then row 7 is current, so this
    // test ends the round instead of setting it once more.
    if (list_->currentIndex() != index) {
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
    }
    ShowRow();
}

// Draws the chosen step's row at the current zoom. For a row of 5, candies 0 to 4 are shown and
// the rest hidden; the test on the size comes before strip[i] is read.
void ReviewWindow::ShowRow() {
    const std::vector<CandyView> strip = screen_.Strip(zoom_);
    for (std::size_t i = 0; i < candies_.size(); ++i) {
        CandyLabel* candy = candies_[i];
        if (i >= strip.size()) {
            candy->hide();
            continue;
        }
        candy->Show(strip[i]);
        candy->show();
    }
    numbers_->Show(screen_.StripNumbers(zoom_));
    rowCaption_->setText(Words(screen_.Caption()));
    strip_->setAccessibleDescription(QString::fromStdString(screen_.StripText()));
}

void ReviewWindow::SetZoom(int percent) {
    // Stored first, because ShowRow and FitOnScreen below read it.
    zoom_ = percent;
    // A window of its own takes no font from the game's; it shows the game's face.
    setFont(SerifFont(geometry::Points(geometry::WindowPoints, percent)));
    const QFont candyFont = SerifFont(geometry::Points(geometry::CandyPoints, percent));
    // The candies as the game window places them, from the left edge of the strip.
    const QRect first = ToQRect(geometry::PixelRect(geometry::CandyPlace(0), percent));
    for (CandyLabel* candy : candies_) {
        candy->setFont(candyFont);
        const geometry::Rect place = geometry::PixelRect(geometry::CandyPlace(candy->Index()), percent);
        // Subtracting candy 0's corner moves the row to the strip's origin: with candy 0 at (20,
        // 100), a candy at (80, 100) goes to (60, 0).
        candy->setGeometry(ToQRect(place).translated(-first.topLeft()));
    }
    const geometry::Size strip = ReviewScreen::StripSize(percent);
    strip_->setFixedSize(ToQSize(strip));
    const geometry::Rect band = geometry::PixelRect(geometry::PlaceOf("CandyNumbers"), percent);
    // The numbers move up by the same amount as the candies, so a band at 140 over a first candy
    // at 100 lands at 40. It spans the strip from its left edge.
    numbers_->setGeometry(0, band.top - first.top(), strip.width, band.height);
    // The candy views and the numbers are asked for at a given zoom, so they are fetched again for
    // the new one.
    ShowRow();
    chart_->SetZoom(percent);
    // The minimum size of the step before must not hold the new size back.
    layout()->invalidate();
    // Lays out at once rather than at the next event, so that the fit below works with the new
    // minimum size.
    layout()->activate();
    FitOnScreen();
}

void ReviewWindow::FitOnScreen() {
    // The qualified name picks the free function; unqualified, the name would find this method. It
    // gets the size at 100% and the zoom separately.
    quillot::FitOnScreen(*this, ToQSize(ReviewScreen::WindowSize(100)), zoom_);
}

// The fit made by SetZoom before the first showing could not count the frame, so it is repeated
// here, and again each time the window is reopened.
void ReviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame is known once the window is shown.
    FitOnScreen();
}

// Keeps one review per parent: Close only hides the window, and the next call finds it by name and
// refreshes it. A found window goes on reading the session it was built with, so the argument
// matters only for a new one. Without a parent each call makes a new window.
ReviewWindow* ShowReview(QWidget* parent, const GameSession& session, int zoom) {
    ReviewWindow* review =
        parent != nullptr ? parent->findChild<ReviewWindow*>(QStringLiteral("Review"),
                                                             Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (review == nullptr) {
        review = new ReviewWindow(session, parent);
    } else {
        review->Refresh();
    }
    if (review->Zoom() != zoom) review->SetZoom(zoom);
    review->show();
    review->raise();
    review->activateWindow();
    return review;
}

// A window is tied to its session when built, so a newly handed in game replaces the earlier
// window instead of refreshing it; deleting null when there is none does nothing. The parent must
// not be null.
ReviewWindow* ShowHandedIn(QWidget* parent, const GameSession& session, const std::string& code,
                           int zoom) {
    const QString name = QStringLiteral("HandedInReview");
    delete parent->findChild<ReviewWindow*>(name, Qt::FindDirectChildrenOnly);
    auto* review = new ReviewWindow(session, parent);
    // Replaces the name the constructor gave; under that one ShowReview would take this window for
    // the player's own game.
    review->setObjectName(name);
    review->setWindowTitle(Words(words::HandedInTitle(code)));
    if (review->Zoom() != zoom) review->SetZoom(zoom);
    review->show();
    review->raise();
    review->activateWindow();
    return review;
}

}  // namespace quillot
