#include "review_window.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <algorithm>

#include "candy_label.h"
#include "distance_chart.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

const QColor MistakeText(170, 0, 0);

QFont CandyFont() {
    QFont font(QStringLiteral("Times New Roman"), 24);
    font.setStyleHint(QFont::Serif);
    return font;
}

}  // namespace

// The steps of a review as list rows, each text made when the view asks for it, so that a
// game of thousands of presses opens as fast as a short one.
class ReviewModel final : public QAbstractListModel {
  public:
    ReviewModel(const GameReview& review, QFont font, QObject* parent)
        : QAbstractListModel(parent), review_(review), bold_(std::move(font)) {
        bold_.setBold(true);
    }

    // The review changes between the two.
    void BeginChange() { beginResetModel(); }
    void EndChange() { endResetModel(); }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : review_.Steps();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int step = index.row();
        if (!index.isValid() || step >= review_.Steps()) return {};
        switch (role) {
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return Words(words::ReviewStep(review_, step));
            case Qt::FontRole:
                if (review_.firstMistake == step) return bold_;
                break;
            case Qt::ForegroundRole:
                if (step > 0 && review_.presses[static_cast<std::size_t>(step - 1)].Judged() ==
                                    Verdict::Mistake) {
                    return MistakeText;
                }
                break;
            default:
                break;
        }
        return {};
    }

  private:
    const GameReview& review_;
    QFont bold_;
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

    chart_ = new DistanceChart(this);

    rowCaption_ = new QLabel(this);
    rowCaption_->setObjectName(QStringLiteral("ReviewRowCaption"));
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("ReviewRow"));
    strip_->setAccessibleName(Words(words::ReviewRow));
    const QFont candyFont = CandyFont();
    constexpr int CandyWidth = 27;
    constexpr int CandyHeight = 40;
    for (int i = 0; i < MaxRowSize; ++i) {
        auto* candy = new CandyLabel(i, strip_);
        candy->setObjectName(QStringLiteral("ReviewCandy_%1").arg(i));
        candy->setFont(candyFont);
        candy->setGeometry(i * CandyWidth, 0, CandyWidth, CandyHeight);
        candy->hide();
        candies_[static_cast<std::size_t>(i)] = candy;
    }
    strip_->setFixedSize(MaxRowSize * CandyWidth, CandyHeight);

    auto* hint = new QLabel(Words(words::ReviewHelp), this);
    hint->setWordWrap(true);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("ReviewList"));
    list_->setAccessibleName(Words(words::ReviewList));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new ReviewModel(review_, list_->font(), this);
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
    resize(760, 720);
}

ReviewWindow::~ReviewWindow() {
    // The session may be gone already: nothing may reach it while the children go.
    list_->selectionModel()->disconnect(this);
    chart_->disconnect(this);
}

void ReviewWindow::Refresh() {
    const bool atEnd = chosen_ >= 0 && chosen_ == review_.Steps() - 1;
    const std::span<const Snapshot> history = session_.Game().History();
    std::string startingRow = history.empty() ? std::string() : history.front().row;
    const bool newGame = chosen_ < 0 || startingRow != startingRow_;

    model_->BeginChange();
    review_ = ReviewOf(session_);
    model_->EndChange();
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
}

void ReviewWindow::ShowRow() {
    const std::span<const Snapshot> history = session_.Game().History();
    const bool known = chosen_ >= 0 && static_cast<std::size_t>(chosen_) < history.size();
    const std::string_view row =
        known ? std::string_view(history[static_cast<std::size_t>(chosen_)].row)
              : std::string_view();
    for (std::size_t i = 0; i < candies_.size(); ++i) {
        CandyLabel* candy = candies_[i];
        if (i >= row.size()) {
            candy->hide();
            continue;
        }
        candy->Show(row[i], row[i] == '0' ? DarkFace : LightFace, false);
        candy->show();
    }
    rowCaption_->setText(known ? Words(words::ReviewRowCaption(review_, chosen_)) : QString());
    strip_->setAccessibleDescription(QString::fromStdString(std::string(row)));
}

ReviewWindow* ShowReview(QWidget* parent, const GameSession& session) {
    ReviewWindow* review =
        parent != nullptr ? parent->findChild<ReviewWindow*>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (review == nullptr) {
        review = new ReviewWindow(session, parent);
        // A window of its own takes no font from the game's; it shows the game's face.
        if (parent != nullptr) review->setFont(parent->font());
    } else {
        review->Refresh();
    }
    review->show();
    review->raise();
    review->activateWindow();
    return review;
}

}  // namespace quillot
