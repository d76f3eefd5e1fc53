// Every car the picker shows stands whole on the screen, above the cell tray, on tall and wide screens alike.

#include <cstdlib>
#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/rect_transform.h"
#include "tests/journeys/support/town_start.h"
#include "tests/support/drawn_on_screen.h"
#include "tests/support/screen_sizes.h"

namespace tests {
namespace {

class CarPickerJourney : public TownJourney, public testing::WithParamInterface<Vec2> {};

TEST_P(CarPickerJourney, EachCarStandsWholeAboveTheTray) {
    const Vec2 shape = GetParam();
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    FreshInstallToCarPicker({.width = static_cast<int>(shape.x), .height = static_cast<int>(shape.y)});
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
            EXPECT_LE(covered.Max().y, shape.y - 12.f) << name << " is cut off at the top";
            EXPECT_GE(covered.Min().y, tray.Max().y) << name << " stands in the tray";
            EXPECT_GE(covered.Min().x, 0.f) << name;
            EXPECT_LE(covered.Max().x, shape.x) << name;
            if (look == 0)
                SavePicture("car-picker-" + std::string(name) + "-" + std::to_string(static_cast<int>(shape.x)));
            if (HasFailure()) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CarPickerJourney, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}),
                         SizeName);

}  // namespace
}  // namespace tests
