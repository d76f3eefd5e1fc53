// Every car the picker shows stands whole on the screen, above the cell tray, on tall and wide screens alike.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

struct ScreenShape {
    int width, height;
};

class CarPickerJourney : public TownJourney, public testing::WithParamInterface<ScreenShape> {
protected:
    // The pixels the car and its rider cover.
    static Rect Covered(const Object& car) {
        const Camera& camera = *Camera::Main();
        Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const Ref<MeshRenderer>& renderer : car.GetAllInChildren<MeshRenderer>()) {
            if (!renderer->mesh) continue;
            const Mat4& placement = renderer->object().WorldMatrix();
            for (const Vec3& local : renderer->mesh->positions) {
                const Vec3 pixel = camera.WorldToScreenPoint(TransformPoint(placement, local));
                low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
                high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
            }
        }
        return Rect::FromCorners(low, high);
    }
};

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
            const Rect covered = Covered(*car);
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
