// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game, in a window of its own: the chart of the distances, the list of the
// game's actions with their verdicts and help, the line the game stands on set apart from what
// was taken back, and the row as it was at the step chosen in either. It follows the game's zoom.
#pragma once

#include <QDialog>
#include <QString>

#include <array>

#include "review_screen.h"

class QLabel;
class QListView;
class QPushButton;

namespace quillot {

class CandyLabel;
class CandyNumbers;
class DistanceChart;
class ReviewModel;

class ReviewWindow final : public QDialog {
    Q_OBJECT
  public:
    // Reads the session at once. The session must outlive every call but the destructor.
    explicit ReviewWindow(const GameSession& session, QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Reads the session again. A step chosen stays chosen while it is still there, the last
    // step stays the last one as actions come, and a new game starts at its first mistake.
    void Refresh();
    const GameReview& Review() const { return screen_.Review(); }

    // The step whose row is on show: 0 the starting row, n the row after action n.
    int ChosenStep() const { return screen_.Chosen(); }
    // Shows step's row and selects it in the list and the chart; a step outside the review
    // changes nothing.
    void ChooseStep(int step);

    // Takes the game's zoom step, one of geometry::ZoomSteps: the fonts, the row's candies, the
    // chart's marks and the size, 760×720 pixels at 100% scaled, all of it inside the screen's
    // available area.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Shows the chosen step in the list, the chart and the strip.
    void ShowChosen();
    void ShowRow();
    // The size of the zoom within the screen's room, and the frame moved inside it.
    void FitOnScreen();

    ReviewScreen screen_;
    int zoom_ = 100;

    QLabel* summary_ = nullptr;
    QLabel* code_ = nullptr;  // the row's code
    DistanceChart* chart_ = nullptr;
    QLabel* rowCaption_ = nullptr;
    QWidget* strip_ = nullptr;
    std::array<CandyLabel*, MaxRowSize> candies_{};
    CandyNumbers* numbers_ = nullptr;
    QListView* list_ = nullptr;
    ReviewModel* model_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Opens the review of the session as a window over parent at the zoom step, or brings up the
// one already open there, refreshed and at that step. The window stays the parent's until the
// parent goes.
ReviewWindow* ShowReview(QWidget* parent, const GameSession& session, int zoom = 100);
// Opens the review of a game handed in as a line, in a window of its own beside the game's
// review, titled with the game's row code; one opened before is closed.
ReviewWindow* ShowHandedIn(QWidget* parent, const GameSession& session, const std::string& code,
                           int zoom = 100);

}  // namespace quillot
