// SPDX-License-Identifier: GPL-3.0-or-later
// One candy of the row: a label that shows a digit on its face colour and reports clicks.
#pragma once

#include <QLabel>

class QPainter;

#include "palette.h"

namespace quillot {
struct CandyView;
}

namespace quillot {

class CandyLabel final : public QLabel {
    Q_OBJECT
  public:
    CandyLabel(int index, QWidget* parent);

    int Index() const { return index_; }

    // Shows digit ('0' or '1') on face, and the pick mark when picked; touches the widget
    // only when one of them changed.
    void Show(char digit, Rgb face, bool picked);
    // Shows the candy as the screen draws it: digit, face, pick mark and cursor.
    void Show(const CandyView& view);
    bool PickShown() const { return picked_; }
    bool StepMarkShown() const { return stepMarked_; }
    // The keyboard cursor: an outline drawn over the face's edge, never a change of the face.
    void ShowCursor(bool shown);
    bool CursorShown() const { return cursorShown_; }
    // The mark of a pair a solution step just moved: a bar across the top.
    void ShowStepMark(bool shown);

  signals:
    // A left-button click that was pressed and released on this candy.
    void Clicked(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Describe();
    void PaintPickMark(QPainter& painter) const;
    void PaintCursor(QPainter& painter) const;
    void PaintStepMark(QPainter& painter) const;

    int index_;
    char digit_ = 0;
    Rgb face_{};
    bool picked_ = false;
    bool shown_ = false;
    bool cursorShown_ = false;
    bool stepMarked_ = false;
};

}  // namespace quillot
