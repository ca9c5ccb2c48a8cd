// The status bar: the line said after the last action, the moves made and, when asked for,
// the distance to the solution.
#pragma once

#include <QObject>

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
};

}  // namespace quillot
