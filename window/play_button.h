// SPDX-License-Identifier: GPL-3.0-or-later
// A play button that shows its face in exactly the colour it is given, whatever the style:
// a raised bevel, sunken while pressed, a dotted focus mark, and its picture or caption.
#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;

namespace quillot {

class PlayButton final : public QPushButton {
    Q_OBJECT
  public:
    PlayButton(const QColor& face, QWidget* parent);

    QColor Face() const { return face_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The bevel's width in pixels of the widget; everything inside it is the face.
    static constexpr int Bevel = 2;

    void PaintBevel(QPainter& painter, bool sunken) const;
    void PaintContents(QPainter& painter, const QRect& inside) const;

    QColor face_;
};

}  // namespace quillot
