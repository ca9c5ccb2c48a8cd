// The zoom of the whole window, for a classroom's projector: the client area and every control
// from the twips table, the fonts and the pictures, in steps that fit the screen.
#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "candy_label.h"
#include "quillot.h"
#include "application.h"
#include "pictures.h"
#include "result_panel.h"

using quillot::geometry::PixelRect;
using quillot::geometry::PlaceOf;
using quillot::geometry::ZoomSteps;
using quillot::SerifFont;

namespace {

// The arrow pictures and their sizes at 100% (as the window starts with them); above it, their
// 2x renderings are drawn.
constexpr std::array ArrowSizes{QSize(73, 30), QSize(73, 29)};
const std::array ArrowNames{QStringLiteral("arrow_left"), QStringLiteral("arrow_right")};

QSize Scaled(QSize size, int percent) {
    return QSize((size.width() * percent + 50) / 100, (size.height() * percent + 50) / 100);
}

}  // namespace


void Quillot::BuildZoomMenu(QMenu* view) {
    AddAction(view, tr("&Увеличи"), {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal},
              &Quillot::ZoomIn);
    AddAction(view, tr("&Намали"), {QKeySequence::ZoomOut}, &Quillot::ZoomOut);
    AddAction(view, tr("&Обичаен размер"), {Qt::CTRL | Qt::Key_0}, &Quillot::ZoomReset);
    view->addSeparator();
    auto* steps = new QActionGroup(this);
    for (const int percent : ZoomSteps) {
        QAction* step = view->addAction(tr("%1 %").arg(percent));
        step->setCheckable(true);
        step->setChecked(percent == zoom_);
        step->setData(percent);
        steps->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { SetZoom(percent); });
        zoomSteps_.append(step);
    }
    connect(view, &QMenu::aboutToShow, this, &Quillot::ShowZoomSteps);
}

bool Quillot::ZoomFits(int percent) const {
    // The window grows with the zoom as a whole, bars and frame included.
    const QSize now = frameGeometry().size();
    const QSize wanted = Scaled(now, percent * 100 / zoom_);
    const QSize room = screen()->availableGeometry().size();
    return percent == 100 || (wanted.width() <= room.width() && wanted.height() <= room.height());
}

void Quillot::ShowZoomSteps() {
    for (QAction* step : zoomSteps_) {
        step->setVisible(ZoomFits(step->data().toInt()));
        step->setChecked(step->data().toInt() == zoom_);
    }
}

void Quillot::StepZoom(int direction) {
    const auto at = std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom_);
    const auto index = at - ZoomSteps.begin();
    for (auto next = index + direction; next >= 0 && next < std::ssize(ZoomSteps);
         next += direction) {
        const int percent = ZoomSteps[static_cast<std::size_t>(next)];
        if (ZoomFits(percent)) {
            SetZoom(percent);
            Say(tr("Мащаб %1 %.").arg(percent));
            return;
        }
    }
    Say(direction > 0 ? tr("По-голям мащаб не се побира на екрана.") : tr("Мащабът е най-малкият."));
}

void Quillot::SetZoom(int percent) {
    if (std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) == ZoomSteps.end()) return;
    zoom_ = percent;
    setFont(SerifFont(WindowPoints * percent / 100.0));
    // Menus and dialogs are windows of their own, which take no font from this one.
    for (QMenu* menu : findChildren<QMenu*>()) menu->setFont(font());
    client_->setFixedSize(PixelRect(PlaceOf("ClientArea"), percent).size());
    for (const Placed& control : placed_) {
        control.widget->setGeometry(PixelRect(control.place, percent));
    }
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        label1_[i]->setGeometry(
            PixelRect(quillot::geometry::CandyPlace(static_cast<int>(i)), percent));
        label1_[i]->setFont(SerifFont(CandyPoints * percent / 100.0));
    }
    for (std::size_t i = 0; i < ArrowSizes.size(); ++i) {
        const QSize size = Scaled(ArrowSizes[i], percent);
        command1_[i]->setIconSize(size);
        if (percent > 100) {
            command1_[i]->setIcon(
                quillot::ZoomedPicture(ArrowNames[i], size, command1_[i]->devicePixelRatioF()));
        } else if (zoomedIcons_) {
            command1_[i]->setIcon(quillot::Picture(ArrowNames[i]));
        }
    }
    zoomedIcons_ = percent > 100;
    result_->Refit();
    if (isVisible()) CentreOnScreen();
}
