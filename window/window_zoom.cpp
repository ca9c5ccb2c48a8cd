// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_zoom.h"

#include <QMainWindow>
#include <QPushButton>

#include "application.h"
#include "candy_label.h"
#include "pictures.h"
#include "qt_text.h"

namespace quillot {

namespace {

// The order is shared: index i here, in geometry::ArrowSizes and in arrows_ means the same arrow.
const std::array ArrowNames{QStringLiteral("arrow_left"), QStringLiteral("arrow_right")};

}  // namespace

WindowZoom::WindowZoom(QMainWindow* window, QWidget* client) : window_(window), client_(client) {
    const geometry::Rect area = geometry::PixelRect(geometry::PlaceOf("ClientArea"));
    client_->setFixedSize(area.width, area.height);
}

// The widget is kept by bare pointer and touched again at each Apply, so it must outlive the calls
// to Apply. Placing it twice would keep two entries, the later one winning.
void WindowZoom::Place(QWidget* widget, const geometry::Place& at) {
    widget->setObjectName(QString::fromStdString(geometry::ObjectName(at.name, at.index)));
    widget->setGeometry(ToQRect(geometry::PixelRect(at, percent_)));
    placed_.push_back({widget, at});
}

void WindowZoom::PlaceCandy(CandyLabel* candy, int index) const {
    // A copy of candy 0: its size and font, one candy width further right for each place.
    candy->setObjectName(QString::fromStdString(geometry::ObjectName("Label1", index)));
    candy->setGeometry(ToQRect(geometry::PixelRect(geometry::CandyPlace(index), percent_)));
    candy->setFont(SerifFont(geometry::Points(geometry::CandyPoints, percent_)));
}

// Must run before Apply, which reads arrows_[0] and would find a null pointer. The icons set here
// are those of 100%, whatever the current step.
void WindowZoom::SetArrows(std::array<QPushButton*, 2> arrows) {
    arrows_ = arrows;
    const ArrowIcons& icons = ArrowsAt(100, 1.0);
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->setIcon(icons[i]);
        arrows_[i]->setIconSize(ToQSize(geometry::ArrowSizes[i]));
    }
}

const WindowZoom::ArrowIcons& WindowZoom::ArrowsAt(int percent, qreal ratio) {
    // Steps up to 100 share one key, as their pictures are not scaled: 100 at ratio 1.0 and at 2.0
    // both give {100, 0.0}, while 150 at 2.0 gives {150, 2.0}.
    const auto key = percent > 100 ? std::pair{percent, ratio} : std::pair{100, 0.0};
    // A new key gets a pair of empty icons, filled in below; a known key returns its icons at
    // once. Map entries do not move on later insertions, so the returned reference stays valid.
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
    // Set first, because PlaceCandy takes the step from percent_ and not from an argument.
    percent_ = percent;
    window_->setFont(SerifFont(geometry::Points(geometry::WindowPoints, percent)));
    const geometry::Rect area = geometry::PixelRect(geometry::PlaceOf("ClientArea"), percent);
    client_->setFixedSize(area.width, area.height);
    for (const Placed& control : placed_) {
        control.widget->setGeometry(ToQRect(geometry::PixelRect(control.place, percent)));
    }
    for (std::size_t i = 0; i < candies.size(); ++i) PlaceCandy(candies[i], static_cast<int>(i));
    // The first button's pixel ratio serves both arrows.
    const ArrowIcons& icons = ArrowsAt(percent, arrows_[0]->devicePixelRatioF());
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->setIconSize(ToQSize(geometry::Scaled(geometry::ArrowSizes[i], percent)));
        arrows_[i]->setIcon(icons[i]);
    }
}

}  // namespace quillot
