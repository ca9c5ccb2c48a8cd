// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the game window, for a classroom's projector: the client area and every control
// at its place from the twips table, the fonts and the arrow pictures, at one zoom step.
#pragma once

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "geometry.h"

class QMainWindow;
class QPushButton;
class QWidget;

namespace quillot {

class CandyLabel;

class WindowZoom {
  public:
    // The window's client area, which takes its size at 100%.
    WindowZoom(QMainWindow* window, QWidget* client);

    int Percent() const { return percent_; }
    // Names a control after its place and puts it there at the current step, and keeps it for
    // the next step.
    void Place(QWidget* widget, const geometry::Place& at);
    // Candy index: named, placed and given the candies' font at the current step.
    void PlaceCandy(CandyLabel* candy, int index) const;
    // The two arrow buttons, whose pictures follow the zoom.
    void SetArrows(std::array<QPushButton*, 2> arrows);
    // Puts the window, every control kept and the candies at a zoom step.
    void Apply(int percent, const std::vector<CandyLabel*>& candies);
    // Stretched, the client area takes whatever size its window gives it (maximised, full
    // screen or dragged larger) and the game stands centred in it, the window's face around;
    // else it has the game's own size at the zoom.
    void SetStretched(bool stretched);
    bool Stretched() const { return stretched_; }
    // Centres the game in the client area again after the area changed size.
    void Centre(const std::vector<CandyLabel*>& candies);
    // The client area's size at the current zoom, as the table gives it.
    QSize AreaSize() const;

  private:
    struct Placed {
        QWidget* widget;
        geometry::Place place;
    };
    using ArrowIcons = std::array<QIcon, 2>;

    QRect At(const geometry::Place& place) const;
    // The client area's size limits: the game's size, or any size when stretched.
    void Bound();

    // The arrows' pictures at a zoom step and the screen's pixel ratio, made the first time
    // they are asked for and the same icons from then on.
    const ArrowIcons& ArrowsAt(int percent, qreal ratio);

    QMainWindow* window_;
    QWidget* client_;
    std::vector<Placed> placed_;
    std::array<QPushButton*, 2> arrows_{};
    int percent_ = 100;
    bool stretched_ = false;
    QPoint origin_;  // where the game's top-left corner stands in the client area
    // Every step's arrows, by step and pixel ratio (100% serves every ratio). A step comes back
    // to the icons it had, and so to their renderings in Qt's pixmap cache: a new icon per step
    // would leave the old ones' renderings there until the cache is full.
    std::map<std::pair<int, qreal>, ArrowIcons> arrowIcons_;
};

}  // namespace quillot
