// SPDX-License-Identifier: GPL-3.0-or-later
// The fitting rule: the zoom and layout it gives for the rooms of projectors, laptops, tablets
// and phones, with and without a window's frame, and every rectangle inside the room then.
#include "fit.h"

#include <gtest/gtest.h>

#include <string>

#include "game_screen.h"
#include "support/dealer.h"
#include "words.h"

namespace quillot {
namespace {

using fit::Layout;

// What the page puts around the client area at 100%: its menu bar, panel and status bar.
constexpr geometry::Size PageBars{0, 171};
// A desktop window manager's frame and title bar.
constexpr geometry::Size Frame{2, 30};

// The page's room in a viewport.
fit::Room PageRoom(int width, int height) {
    return {.space = {width, height}, .bars = PageBars, .foldable = true};
}

struct RoomCase {
    std::string name;
    geometry::Size space;
    bool framed;
    fit::Fit fit;
};

class FitTable : public ::testing::TestWithParam<RoomCase> {};

TEST_P(FitTable, TheLargestZoomThatFitsAndNothingOutside) {
    const RoomCase& row = GetParam();
    const fit::Room room{.space = row.space,
                         .fixed = row.framed ? Frame : geometry::Size{},
                         .bars = PageBars,
                         .foldable = true};
    const fit::Fit got = fit::FitRoom(room);
    EXPECT_EQ(got.zoom, row.fit.zoom);
    EXPECT_EQ(got.layout, row.fit.layout);
    EXPECT_EQ(got.turn, row.fit.turn);
    // The largest: one percent more no longer fits.
    EXPECT_TRUE(fit::Fits(room, got.layout, got.zoom));
    EXPECT_FALSE(fit::Fits(room, got.layout, got.zoom + 1));

    // Every control of the layout inside its client area, and that inside the room.
    const geometry::Rect area =
        geometry::PixelRect(fit::PlaceIn(geometry::PlaceOf("ClientArea"), got.layout), got.zoom);
    EXPECT_LE(area.width + room.fixed.width, row.space.width);
    EXPECT_LE(area.height + room.fixed.height, row.space.height);
    for (const geometry::Place& place : geometry::Places) {
        if (got.layout == Layout::Folded && place.name == "Text1") continue;  // folded away
        const geometry::Rect at = geometry::PixelRect(fit::PlaceIn(place, got.layout), got.zoom);
        EXPECT_LE(at.left + at.width, area.width) << place.name << place.index;
        EXPECT_LE(at.top + at.height, area.height) << place.name << place.index;
    }
    if (got.layout == Layout::Folded) {
        for (const geometry::Place& place : geometry::FoldedPlaces) {
            const geometry::Rect at = geometry::PixelRect(place, got.zoom);
            EXPECT_LE(at.left + at.width, area.width) << place.name;
            EXPECT_LE(at.top + at.height, area.height) << place.name;
        }
    }
    const geometry::Rect last = geometry::PixelRect(geometry::CandyPlace(MaxRowSize - 1), got.zoom);
    EXPECT_LE(last.left + last.width, area.width);
    // A candy can be touched unless the page asks for the phone to be turned.
    EXPECT_EQ(geometry::PixelRect(geometry::CandyPlace(0), got.zoom).width < fit::MinTarget,
              got.turn);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, FitTable,
    ::testing::Values(
        RoomCase{"projector_1024x768", {1024, 768}, false, {143, Layout::Full, false}},
        RoomCase{"projector_1024x768_framed", {1024, 768}, true, {140, Layout::Full, false}},
        RoomCase{"projector_1280x800", {1280, 800}, false, {152, Layout::Full, false}},
        RoomCase{"projector_1280x800_framed", {1280, 800}, true, {146, Layout::Full, false}},
        RoomCase{"laptop_1366x768", {1366, 768}, false, {146, Layout::Full, false}},
        RoomCase{"laptop_1366x768_framed", {1366, 768}, true, {140, Layout::Full, false}},
        RoomCase{"screen_1920x1080", {1920, 1080}, false, {206, Layout::Full, false}},
        RoomCase{"screen_1920x1080_framed", {1920, 1080}, true, {200, Layout::Full, false}},
        RoomCase{"screen_2560x1600", {2560, 1600}, false, {305, Layout::Full, false}},
        RoomCase{"screen_2560x1600_framed", {2560, 1600}, true, {299, Layout::Full, false}},
        RoomCase{"tablet_upright_768x1024", {768, 1024}, false, {107, Layout::Full, false}},
        RoomCase{"tablet_upright_768x1024_framed", {768, 1024}, true, {107, Layout::Full, false}},
        RoomCase{"phone_landscape_844x390", {844, 390}, false, {118, Layout::Folded, false}},
        RoomCase{"phone_landscape_844x390_framed", {844, 390}, true, {117, Layout::Folded, false}},
        RoomCase{"phone_upright_390x844", {390, 844}, false, {54, Layout::Folded, true}},
        RoomCase{"phone_upright_390x844_framed", {390, 844}, true, {54, Layout::Folded, true}}),
    [](const ::testing::TestParamInfo<RoomCase>& row) { return row.param.name; });

// A front end that cannot fold keeps the full layout, however small the candies get; a room
// smaller than anything gives the smallest zoom.
TEST(Fit, WithoutFoldingAndInNoRoom) {
    const fit::Fit phone = fit::FitRoom({.space = {844, 390}, .bars = PageBars});
    EXPECT_EQ(phone.layout, Layout::Full);
    EXPECT_EQ(phone.zoom, 74);
    EXPECT_FALSE(phone.turn);
    EXPECT_EQ(fit::FitRoom({.space = {10, 10}}).zoom, fit::MinZoom);
    EXPECT_EQ(fit::FitRoom({.space = {100000, 100000}}).zoom, fit::MaxZoom);
}

// The bars measured at another zoom count as they would be at 100%.
TEST(Fit, BarsMeasuredAtAnyZoom) {
    const fit::Room at100{.space = {1024, 768}, .bars = PageBars};
    fit::Room at200 = at100;
    at200.bars = {0, 342};
    at200.barsZoom = 200;
    EXPECT_EQ(fit::FitRoom(at200), fit::FitRoom(at100));
}

// Readable from the back of a room: on a 1024x768 projector the candies' numbers are at least
// 12 pixels high and the window's text (the panel's) at least 16.
TEST(Fit, ReadableOnAProjector) {
    const int zoom = fit::FitRoom(PageRoom(1024, 768)).zoom;
    const int band = geometry::PixelRect(geometry::PlaceOf("CandyNumbers"), zoom).height;
    EXPECT_GE(band * 9 / 7, 12);  // the numbers' type is 9/7 of their band
    EXPECT_GE(geometry::Points(geometry::WindowPoints, zoom) * 96 / 72, 16.0);
}

// The screen offers the steps that fit and the room's fit between them, fills its room while
// asked to and goes back to the zoom before.
TEST(Fit, TheScreenStepsUpToTheFitAndFillsItsRoom) {
    testing_support::Dealer dealer("1011001001");
    GameScreen screen(dealer.Source());
    screen.PrepareStartUp();
    screen.ChooseSize(10);
    screen.FinishStartUp();
    screen.SetRoom(PageRoom(1024, 768));
    EXPECT_EQ(screen.RoomFit().zoom, 143);
    EXPECT_TRUE(screen.Shown(Command::ZoomTo, 125));
    EXPECT_FALSE(screen.Shown(Command::ZoomTo, 150));
    screen.Run(Command::ZoomIn);
    EXPECT_EQ(screen.Zoom(), 125);
    screen.Run(Command::ZoomIn);
    EXPECT_EQ(screen.Zoom(), 143);
    EXPECT_FALSE(screen.CanZoom(1));
    screen.Run(Command::ZoomIn);
    EXPECT_EQ(screen.Zoom(), 143);
    EXPECT_EQ(screen.Line(), words::ZoomTooLarge);
    // A chosen zoom follows a room that shrinks, down to 100% and no further.
    screen.SetRoom(PageRoom(900, 700));
    EXPECT_EQ(screen.Zoom(), screen.RoomFit().zoom);
    EXPECT_LT(screen.Zoom(), 143);
    screen.SetRoom(PageRoom(600, 400));
    EXPECT_EQ(screen.Zoom(), 100);
    screen.SetRoom(PageRoom(1024, 768));
    EXPECT_EQ(screen.Zoom(), 100);
    screen.Run(Command::ZoomReset);

    screen.Run(Command::ZoomFit);
    EXPECT_TRUE(screen.Filling());
    EXPECT_TRUE(screen.Checked(Command::ZoomFit));
    EXPECT_EQ(screen.Zoom(), 143);
    // A resize while filling follows the room; a rotation to a phone's upright room folds.
    screen.SetRoom(PageRoom(1920, 1080));
    EXPECT_EQ(screen.Zoom(), 206);
    screen.SetRoom(PageRoom(390, 844));
    EXPECT_EQ(screen.Layout(), Layout::Folded);
    EXPECT_EQ(screen.PlaceRect(geometry::PlaceOf("ClientArea")),
              geometry::PixelRect(geometry::FoldedPlaces[0], 54));
    screen.Run(Command::ZoomFit);
    EXPECT_EQ(screen.Zoom(), 100);

    // Full screen fills, and leaving it, by the command or by the front end, goes back.
    screen.SetRoom(PageRoom(1024, 768));
    EXPECT_EQ(screen.Run(Command::FullScreen), Effect::FullScreen);
    EXPECT_TRUE(screen.FullScreen());
    EXPECT_EQ(screen.Zoom(), 143);
    screen.SetFullScreen(false);
    EXPECT_FALSE(screen.Filling());
    EXPECT_EQ(screen.Zoom(), 100);
    // A page that fills its viewport goes on filling it after full screen.
    screen.Fill(true);
    screen.SetFullScreen(true);
    screen.SetFullScreen(false);
    EXPECT_TRUE(screen.Filling());
    EXPECT_EQ(screen.Zoom(), 143);
}

}  // namespace
}  // namespace quillot
