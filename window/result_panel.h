// SPDX-License-Identifier: GPL-3.0-or-later
// The panel under the row: how to play until the first press, then what the coach says after
// each action, with a hint and a restart at hand; at a win, the result in large bold type and
// colours of its own, with what to do next, until the screen says otherwise.
#pragma once

#include <QFrame>

#include <map>

#include "menus.h"

class QLabel;
class QMainWindow;
class QPushButton;

namespace quillot {

struct PanelView;
class WrappedText;

class ResultPanel final : public QFrame {
    Q_OBJECT
  public:
    explicit ResultPanel(QWidget* parent);
    // A panel in a fixed bar at the foot of the window.
    static ResultPanel* AddTo(QMainWindow* window);

    // Shows the screen's panel; a win is announced to a screen reader.
    void Show(const PanelView& view);
    // The headline and the text, as one line.
    QString Text() const;
    // Takes the height the panel needs at the current font for its longest state, so that the
    // window never changes size as the states come and go.
    void Refit();

  signals:
    void Chosen(quillot::Command command);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Paint(bool won);

    QLabel* headline_ = nullptr;
    WrappedText* text_ = nullptr;
    QLabel* code_ = nullptr;  // a won game's row code
    QWidget* buttonRow_ = nullptr;
    std::map<Command, QPushButton*> buttons_;
    bool won_ = false;
};

}  // namespace quillot
