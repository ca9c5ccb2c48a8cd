// SPDX-License-Identifier: GPL-3.0-or-later
#include "candy_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "game_screen.h"
#include "qt_text.h"
#include "words.h"

namespace quillot {

namespace {

const QColor CursorOuter = ToColor(palette::Of("CursorOuter"));
const QColor CursorInner = ToColor(palette::Of("CursorInner"));
const QColor PickMark = ToColor(palette::Of("PickMark"));
const QColor PickEdge = ToColor(palette::Of("PickEdge"));
const QColor StepMark = ToColor(palette::Of("StepMark"));
const QColor StepEdge = ToColor(palette::Of("StepEdge"));
constexpr int PickMarkHeight = 8;

}  // namespace

CandyLabel::CandyLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
}

void CandyLabel::Show(char digit, Rgb face, bool picked) {
    if (shown_ && digit == digit_ && face == face_ && picked == picked_) return;
    if (!shown_ || digit != digit_) {
        setText(QString(QLatin1Char(digit)));
        // The player counts candies from 1.
        setAccessibleName(Words(words::CandyName(index_, digit)));
    }
    if (!shown_ || face != face_) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, ToColor(face));
        colours.setColor(QPalette::WindowText, ToColor(palette::DigitOn(face)));
        setPalette(colours);
    }
    if (shown_ && picked != picked_) update();
    digit_ = digit;
    face_ = face;
    picked_ = picked;
    shown_ = true;
    Describe();
}

void CandyLabel::Show(const CandyView& view) {
    Show(view.digit, view.face, view.picked);
    ShowCursor(view.underCursor);
    ShowStepMark(view.lastMoved);
}

void CandyLabel::ShowStepMark(bool shown) {
    if (shown == stepMarked_) return;
    stepMarked_ = shown;
    update();
}

void CandyLabel::ShowCursor(bool shown) {
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    Describe();
    update();
}

void CandyLabel::Describe() {
    setAccessibleDescription(Words(words::CandyDescription(digit_, picked_, cursorShown_)));
}

void CandyLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!cursorShown_ && !picked_ && !stepMarked_) return;
    QPainter painter(this);
    if (cursorShown_) PaintCursor(painter);
    if (picked_) PaintPickMark(painter);
    if (stepMarked_) PaintStepMark(painter);
}

void CandyLabel::PaintCursor(QPainter& painter) const {
    // Two rings along the edge, dark outside and white inside, so that the outline stands out
    // on every face while the middle of the face keeps its colour.
    painter.save();
    const QRect outer = rect();
    const QRect inner = outer.adjusted(3, 3, -3, -3);
    const QRect middle = outer.adjusted(5, 5, -5, -5);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, CursorOuter);
    painter.setClipRegion(QRegion(inner).subtracted(QRegion(middle)));
    painter.fillRect(inner, CursorInner);
    painter.restore();
}

void CandyLabel::PaintPickMark(QPainter& painter) const {
    // A yellow bar edged in black across the foot of the candy: the yellow stands out on the
    // dark faces, the black edge on the light one. It lies over the cursor's outline, so both
    // show on a picked candy under the cursor, and the marks of a picked pair join into one.
    const QRect bar(0, height() - PickMarkHeight, width(), PickMarkHeight);
    painter.fillRect(bar, PickEdge);
    painter.fillRect(bar.adjusted(1, 2, -1, -1), PickMark);
}

void CandyLabel::PaintStepMark(QPainter& painter) const {
    // A green bar edged in black across the top, where the pick mark is not.
    const QRect bar(0, 0, width(), PickMarkHeight * height() / 40);
    painter.fillRect(bar, StepEdge);
    painter.fillRect(bar.adjusted(1, 1, -1, -2), StepMark);
}

void CandyLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CandyLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit Clicked(index_);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace quillot
