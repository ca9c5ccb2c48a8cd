// The panel under the row: the result of a game with what to do next, which stays until the
// screen says otherwise, whatever the status bar shows meanwhile; between games, a word on
// what is going on.
#pragma once

#include <QFrame>

#include "menus.h"

class QLabel;
class QMainWindow;

namespace quillot {

struct PanelView;

class ResultPanel final : public QFrame {
    Q_OBJECT
  public:
    explicit ResultPanel(QWidget* parent);
    // A panel in a fixed bar at the foot of the window.
    static ResultPanel* AddTo(QMainWindow* window);

    // Shows the screen's panel: a result with the next actions, announced to a screen reader,
    // or a quiet word, or nothing.
    void Show(const PanelView& view);
    QString Text() const;
    bool ShowsResult() const;
    // Takes the height the panel needs with its buttons at the current font.
    void Refit();

  signals:
    void Chosen(quillot::Command command);

  private:
    QLabel* text_ = nullptr;
    QWidget* actions_ = nullptr;
};

}  // namespace quillot
