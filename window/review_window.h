// The review of a game, in a window of its own: the chart of the distances, the list of the
// presses with their verdicts, and the row as it was at the step chosen in either.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <string>

#include "game_review.h"
#include "game_session.h"

class QLabel;
class QListView;
class QPushButton;

namespace quillot {

class CandyLabel;
class DistanceChart;
class ReviewModel;

class ReviewWindow final : public QDialog {
    Q_OBJECT
  public:
    // Reads the session at once. The session must outlive every call but the destructor.
    explicit ReviewWindow(const GameSession& session, QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Reads the session again. A step chosen stays chosen while it is still there, the last
    // step stays the last one as presses come, and a new game starts at its first mistake.
    void Refresh();
    const GameReview& Review() const { return review_; }

    // The step whose row is on show: 0 the starting row, n the row after press n.
    int ChosenStep() const { return chosen_; }
    // Shows step's row and selects it in the list and the chart; a step outside the review
    // changes nothing.
    void ChooseStep(int step);

  private:
    void ShowSummary();
    void ShowRow();
    // The step a new game opens at: its first mistake, or else its last step.
    int FirstStepToShow() const;

    const GameSession& session_;
    GameReview review_;
    std::string startingRow_;
    int chosen_ = -1;

    QLabel* summary_ = nullptr;
    DistanceChart* chart_ = nullptr;
    QLabel* rowCaption_ = nullptr;
    QWidget* strip_ = nullptr;
    std::array<CandyLabel*, MaxRowSize> candies_{};
    QListView* list_ = nullptr;
    ReviewModel* model_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Opens the review of the session as a window over parent, or brings up the one already
// open there and refreshes it. The window stays the parent's until the parent goes.
ReviewWindow* ShowReview(QWidget* parent, const GameSession& session);

}  // namespace quillot
