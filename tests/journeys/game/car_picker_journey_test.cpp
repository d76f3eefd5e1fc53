// Every car the picker shows stands whole on the screen, above the cell tray, on tall and wide screens alike.

#include <cstdlib>
#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/rect_transform.h"
#include "tests/journeys/support/town_start.h"
#include "tests/support/drawn_on_screen.h"

namespace tests {
namespace {

struct ScreenShape {
    int width, height;
};

class CarPickerJourney : public TownJourney, public testing::WithParamInterface<ScreenShape> {};

TEST_P(CarPickerJourney, EachCarStandsWholeAboveTheTray) {
    const ScreenShape shape = GetParam();
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    FreshInstallToCarPicker({.width = shape.width, .height = shape.height});
    ASSERT_FALSE(HasFatalFailure());
    const Rect tray = Scenes::FindByName("CellTray")->Get<RectTransform>()->ScreenRect();
    // The ones still to be won ignore a tap; the rest are shown one after another, those behind an ad once it is over.
    for (const char* name : {"Truck", "Beetle", "Kart", "Monster", "Burger"}) {
        ASSERT_TRUE(Tap(std::string("Cell_") + name)) << name;
        ASSERT_TRUE(WaitUntil([] { return !Scenes::FindByName("AdBreak"); }, 60)) << "the ad for " << name;
        for (int look = 0; look < 6; ++look) {
            Wait(0.5);
            const Ref<Object> car = Scenes::FindByName(name);
            ASSERT_TRUE(car && car->IsActive()) << name << " is not shown";
            const Rect covered = TightlyDrawnOnScreen(*car);
            EXPECT_LE(covered.Max().y, shape.height - 12.f) << name << " is cut off at the top";
            EXPECT_GE(covered.Min().y, tray.Max().y) << name << " stands in the tray";
            EXPECT_GE(covered.Min().x, 0.f) << name;
            EXPECT_LE(covered.Max().x, static_cast<float>(shape.width)) << name;
            if (look == 0) SavePicture("car-picker-" + std::string(name) + "-" + std::to_string(shape.width));
            if (HasFailure()) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CarPickerJourney,
                         testing::Values(ScreenShape{1024, 768}, ScreenShape{1280, 720}, ScreenShape{1680, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tests
