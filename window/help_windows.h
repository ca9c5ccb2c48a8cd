// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows of text: the rules with how to play, how the computer solves the row,
// the run's statistics and the About box. The first two are made once and shown again. Each
// follows the game's zoom step, when opened and when the step changes, inside the screen.
#pragma once

#include <QObject>
#include <QPointer>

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
    // Sizes and fonts of every window at a zoom step in percent.
    void SetZoom(int percent);

  private:
    // A text window at the zoom: its font, and its size at 100% scaled, inside the screen.
    void Fit(QWidget* window) const;

    QWidget* parent_;
    int percent_ = 100;
    QWidget* rules_ = nullptr;
    QWidget* solverPage_ = nullptr;
    QPointer<QWidget> statistics_;
};

}  // namespace quillot
