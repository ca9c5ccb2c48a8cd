// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: the moves made and, when asked for, the distance to the solution. What the
// coach says goes to the panel under the row; the bar keeps the menus' tips.
#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QMainWindow;
class QStatusBar;

namespace quillot {

class GameScreen;

class StatusFields final : public QObject {
    Q_OBJECT
  public:
    explicit StatusFields(QMainWindow* window);

    void Show(const GameScreen& screen);

  private:
    QStatusBar* bar_;
    QLabel* moves_ = nullptr;
    QLabel* distance_ = nullptr;
    QFrame* rule_ = nullptr;  // between the two, while both are shown
};

}  // namespace quillot
