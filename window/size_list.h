// SPDX-License-Identifier: GPL-3.0-or-later
// The size list: the row sizes a player can choose, which says once when a size is chosen.
#pragma once

#include <QListWidget>

namespace quillot {

// Emits Chosen once for every choice of a size: a change of the selection by mouse, keyboard
// or program, and a click on the entry already selected. The selected entry stays selected.
class SizeList final : public QListWidget {
    Q_OBJECT
  public:
    SizeList(int smallest, int largest, QWidget* parent);

    // The selected size, or 0 when there is none.
    int ChosenSize() const;
    // Selects size without a Chosen signal, for a row that arrived by other means.
    void ShowSize(int size);
    // Typing chooses nothing: a digit would otherwise jump to the first size it begins.
    void keyboardSearch(const QString&) override {}

  signals:
    void Chosen();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int smallest_;
    // The selected row when the mouse went down, so that a click that changed the selection
    // (and so chose a size already) does not choose it again.
    int rowAtPress_ = -1;
};

}  // namespace quillot
