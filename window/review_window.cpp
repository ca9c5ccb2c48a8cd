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
#include "distance_chart.h"
#include "geometry.h"
#include "qt_text.h"
#include "screen_place.h"
#include "words.h"

namespace quillot {

namespace {

const QColor MistakeText(170, 0, 0);
const QColor TakenBackText(125, 125, 125);
const QColor TakenBackMistakeText(205, 120, 120);

// The window's size at 100%.
constexpr geometry::Size ReviewSize{760, 720};

}  // namespace

// The steps of a review as list rows, each text made when the view asks for it, so that a
// game of thousands of actions opens as fast as a short one. The line the game stands on is
// in the view's colours; what was taken back is grey and in italics, the mistakes red and the
// first of them bold.
class ReviewModel final : public QAbstractListModel {
  public:
    ReviewModel(const GameReview& review, const QWidget& view, QObject* parent)
        : QAbstractListModel(parent), review_(review), view_(view) {}

    // The review changes between the two.
    void BeginChange() { beginResetModel(); }
    void EndChange() { endResetModel(); }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : review_.Steps();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int step = index.row();
        if (!index.isValid() || step >= review_.Steps()) return {};
        const bool onLine = review_.OnLine(step);
        switch (role) {
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return Words(words::ReviewStep(review_, step));
            case Qt::FontRole: {
                if (onLine && review_.firstMistake != step) break;
                QFont font = view_.font();
                font.setBold(review_.firstMistake == step);
                font.setItalic(!onLine);
                return font;
            }
            case Qt::ForegroundRole:
                if (review_.Mistake(step)) return onLine ? MistakeText : TakenBackMistakeText;
                if (!onLine) return TakenBackText;
                break;
            default:
                break;
        }
        return {};
    }

  private:
    const GameReview& review_;
    const QWidget& view_;
};

ReviewWindow::ReviewWindow(const GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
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

    chart_ = new DistanceChart(this);

    rowCaption_ = new QLabel(this);
    rowCaption_->setObjectName(QStringLiteral("ReviewRowCaption"));
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("ReviewRow"));
    strip_->setAccessibleName(Words(words::ReviewRow));
    for (int i = 0; i < MaxRowSize; ++i) {
        auto* candy = new CandyLabel(i, strip_);
        candy->setObjectName(QStringLiteral("ReviewCandy_%1").arg(i));
        candy->hide();
        candies_[static_cast<std::size_t>(i)] = candy;
    }

    auto* hint = new QLabel(Words(words::ReviewHelp), this);
    hint->setWordWrap(true);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("ReviewList"));
    list_->setAccessibleName(Words(words::ReviewList));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new ReviewModel(review_, *list_, this);
    list_->setModel(model_);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) ChooseStep(current.row());
            });
    connect(chart_, &DistanceChart::StepChosen, this, &ReviewWindow::ChooseStep);

    close_ = new QPushButton(Words(words::Close), this);
    close_->setObjectName(QStringLiteral("ReviewClose"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(code_);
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

    Refresh();
    list_->setFocus(Qt::OtherFocusReason);
    SetZoom(zoom_);
}

ReviewWindow::~ReviewWindow() {
    // The session may be gone already: nothing may reach it while the children go.
    list_->selectionModel()->disconnect(this);
    chart_->disconnect(this);
}

void ReviewWindow::Refresh() {
    const bool atEnd = chosen_ >= 0 && chosen_ == review_.Steps() - 1;

    model_->BeginChange();
    review_ = ReviewOf(session_);
    model_->EndChange();
    std::string startingRow = review_.RowAt(0);
    const bool newGame = chosen_ < 0 || startingRow != startingRow_;
    startingRow_ = std::move(startingRow);
    chart_->Show(review_);
    ShowSummary();

    const int last = review_.Steps() - 1;
    const int step = newGame ? FirstStepToShow() : atEnd ? last : std::min(chosen_, last);
    chosen_ = -1;
    ChooseStep(step);
    if (chosen_ < 0) ShowRow();
}

int ReviewWindow::FirstStepToShow() const {
    return review_.firstMistake.value_or(review_.Steps() - 1);
}

void ReviewWindow::ChooseStep(int step) {
    if (step < 0 || step >= review_.Steps() || step == chosen_) return;
    chosen_ = step;
    chart_->Choose(step);
    const QModelIndex index = model_->index(step, 0);
    if (list_->currentIndex() != index) {
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
    }
    ShowRow();
}

void ReviewWindow::ShowSummary() {
    summary_->setText(Words(words::ReviewSummary(review_)));
    code_->setText(Words(words::CodeLine(RowCode(review_.RowAt(0)))));
}

void ReviewWindow::ShowRow() {
    const std::string row = review_.RowAt(chosen_);
    // A solution step's pair carries the pick mark where it landed.
    const std::optional<int> marked = review_.MarkedPair(chosen_);
    for (std::size_t i = 0; i < candies_.size(); ++i) {
        CandyLabel* candy = candies_[i];
        if (i >= row.size()) {
            candy->hide();
            continue;
        }
        const auto at = static_cast<int>(i);
        const bool picked = marked && (at == *marked || at == *marked + 1);
        candy->Show(row[i], row[i] == '0' ? DarkFace : LightFace, picked);
        candy->show();
    }
    rowCaption_->setText(Words(words::ReviewRowCaption(review_, chosen_)));
    strip_->setAccessibleDescription(QString::fromStdString(row));
}

void ReviewWindow::SetZoom(int percent) {
    zoom_ = percent;
    // A window of its own takes no font from the game's; it shows the game's face.
    setFont(SerifFont(geometry::Points(geometry::WindowPoints, percent)));
    const QFont candyFont = SerifFont(geometry::Points(geometry::CandyPoints, percent));
    // The candies as the game window places them, from the left edge of the strip.
    const int left = geometry::PixelRect(geometry::CandyPlace(0), percent).left;
    geometry::Rect place{};
    for (int i = 0; i < MaxRowSize; ++i) {
        place = geometry::PixelRect(geometry::CandyPlace(i), percent);
        place.left -= left;
        place.top = 0;
        CandyLabel* candy = candies_[static_cast<std::size_t>(i)];
        candy->setFont(candyFont);
        candy->setGeometry(ToQRect(place));
    }
    strip_->setFixedSize(place.left + place.width, place.height);
    chart_->SetZoom(percent);
    // The minimum size of the step before must not hold the new size back.
    layout()->invalidate();
    layout()->activate();
    FitOnScreen();
}

void ReviewWindow::FitOnScreen() {
    quillot::FitOnScreen(*this, ToQSize(ReviewSize), zoom_);
}

void ReviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame is known once the window is shown.
    FitOnScreen();
}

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

ReviewWindow* ShowHandedIn(QWidget* parent, const GameSession& session, const std::string& code,
                           int zoom) {
    const QString name = QStringLiteral("HandedInReview");
    delete parent->findChild<ReviewWindow*>(name, Qt::FindDirectChildrenOnly);
    auto* review = new ReviewWindow(session, parent);
    review->setObjectName(name);
    review->setWindowTitle(Words(words::HandedInTitle(code)));
    if (review->Zoom() != zoom) review->SetZoom(zoom);
    review->show();
    review->raise();
    review->activateWindow();
    return review;
}

}  // namespace quillot
