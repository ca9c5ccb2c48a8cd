// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_zoom.h"

#include <QMainWindow>
#include <QPushButton>

#include <algorithm>

#include "application.h"
#include "candy_label.h"
#include "pictures.h"
#include "qt_text.h"

namespace quillot {

namespace {

// Lays out the game window at one zoom step. Percent, origin and the stretched flag are the shared
// state: At turns a place from the table into pixels with the first two, and both Place and
// PlaceCandy go through it. Apply changes the percent, Centre the origin, and each then moves the
// kept controls and the candies. SetArrows must come before Apply, which reads the first arrow's
// pixel ratio.
const std::array ArrowNames{QStringLiteral("arrow_left"), QStringLiteral("arrow_right")};

}  // namespace

WindowZoom::WindowZoom(QMainWindow* window, QWidget* client) : window_(window), client_(client) {
    Bound();
}

QSize WindowZoom::AreaSize() const {
    return ToQRect(geometry::PixelRect(geometry::PlaceOf("ClientArea"), percent_)).size();
}

void WindowZoom::Bound() {
    if (stretched_) {
        // Small enough for any room the fit gives; the game then shrinks to fit.
        const geometry::Rect least = geometry::PixelRect(geometry::PlaceOf("ClientArea"), 25);
        client_->setMinimumSize(least.width, least.height);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // The game's size at least; a window dragged larger stretches it.
        client_->setMinimumSize(AreaSize());
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

QRect WindowZoom::At(const geometry::Place& place) const {
    return ToQRect(geometry::PixelRect(place, percent_)).translated(origin_);
}

// The list keeps the bare pointer and Centre uses it again, so the widget must outlive the
// zooming.
void WindowZoom::Place(QWidget* widget, const geometry::Place& at) {
    widget->setObjectName(QString::fromStdString(geometry::ObjectName(at.name, at.index)));
    widget->setGeometry(At(at));
    placed_.push_back({widget, at});
}

void WindowZoom::PlaceCandy(CandyLabel* candy, int index) const {
    // A copy of candy 0: its size and font, one candy width further right for each place.
    candy->setObjectName(QString::fromStdString(geometry::ObjectName("Label1", index)));
    candy->setGeometry(At(geometry::CandyPlace(index)));
    candy->setFont(SerifFont(geometry::Points(geometry::CandyPoints, percent_)));
}

void WindowZoom::SetArrows(std::array<QPushButton*, 2> arrows) {
    arrows_ = arrows;
    const ArrowIcons& icons = ArrowsAt(100, 1.0);
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->setIcon(icons[i]);
        arrows_[i]->setIconSize(ToQSize(geometry::ArrowSizes[i]));
    }
}

const WindowZoom::ArrowIcons& WindowZoom::ArrowsAt(int percent, qreal ratio) {
    // Up to 100% the plain picture serves, so 75 and 100 share the key (100, 0.0) and only the
    // icon size differs; 150 at ratio 2 gets a key of its own.
    const auto key = percent > 100 ? std::pair{percent, ratio} : std::pair{100, 0.0};
    // A map's entries never move, so the reference returned stays good when later steps are added.
    const auto [at, made] = arrowIcons_.try_emplace(key);
    if (!made) return at->second;
    for (std::size_t i = 0; i < ArrowNames.size(); ++i) {
        at->second[i] =
            percent > 100
                ? ZoomedPicture(ArrowNames[i],
                                ToQSize(geometry::Scaled(geometry::ArrowSizes[i], percent)), ratio)
                : Picture(ArrowNames[i]);
    }
    return at->second;
}

void WindowZoom::Apply(int percent, const std::vector<CandyLabel*>& candies) {
    // Set first: Bound, Centre and At all read it.
    percent_ = percent;
    window_->setFont(SerifFont(geometry::Points(geometry::WindowPoints, percent)));
    Bound();
    Centre(candies);
    const ArrowIcons& icons = ArrowsAt(percent, arrows_[0]->devicePixelRatioF());
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->setIconSize(ToQSize(geometry::Scaled(geometry::ArrowSizes[i], percent)));
        arrows_[i]->setIcon(icons[i]);
    }
}

void WindowZoom::SetStretched(bool stretched) {
    if (stretched == stretched_) return;
    stretched_ = stretched;
    // Changes the limits only; the controls stay where they are until Centre or Apply runs.
    Bound();
}

void WindowZoom::Centre(const std::vector<CandyLabel*>& candies) {
    const QSize room = stretched_ ? client_->size() : AreaSize();
    const QSize area = AreaSize();
    // A room 1000 wide and a game 600 wide give a left margin of 200. A room smaller than the game
    // gives 0, so the top-left corner stays in view. Unstretched, room and area are equal and the
    // origin is 0, 0.
    origin_ = QPoint(std::max(0, (room.width() - area.width()) / 2),
                     std::max(0, (room.height() - area.height()) / 2));
    for (const Placed& control : placed_) control.widget->setGeometry(At(control.place));
    for (std::size_t i = 0; i < candies.size(); ++i) PlaceCandy(candies[i], static_cast<int>(i));
}

}  // namespace quillot
