// The zoom of the game window, for a classroom's projector: the client area and every control
// at its place from the twips table, the fonts and the arrow pictures, at one zoom step.
#pragma once

#include <QSize>
#include <QString>

#include <array>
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

  private:
    struct Placed {
        QWidget* widget;
        geometry::Place place;
    };

    QMainWindow* window_;
    QWidget* client_;
    std::vector<Placed> placed_;
    std::array<QPushButton*, 2> arrows_{};
    int percent_ = 100;
    bool zoomedIcons_ = false;  // the arrows show their 2x pictures scaled to the zoom
};

}  // namespace quillot
