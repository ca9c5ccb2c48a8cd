// The game's windows of text: the rules with how to play, how the computer solves the row,
// the run's statistics and the About box. The first two are made once and shown again.
#pragma once

#include <QObject>

class QWidget;

namespace quillot {

struct Statistics;

class HelpWindows final : public QObject {
    Q_OBJECT
  public:
    explicit HelpWindows(QWidget* parent);

    void ShowRules();
    void ShowSolverPage();
    void ShowStatistics(const Statistics& stats);
    void ShowAbout();

  private:
    QWidget* parent_;
    QWidget* rules_ = nullptr;
    QWidget* solverPage_ = nullptr;
};

}  // namespace quillot
