// The garage's tray and tabs leave the player, standing where they come in by the door, in sight on every screen shape.

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_events.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/journeys/support/scene_indices.h"

namespace tests {
namespace {

using GarageViewTest = Journey;
using Kestrune::SavedData;

// Where the figure is drawn on the screen: its meshes' bounds seen by the camera.
Rect OnScreen(const Object& figure, const Camera& camera) {
    Vec2 low{1e9f}, high{-1e9f};
    for (const Ref<MeshRenderer>& renderer : figure.GetAllInChildren<MeshRenderer>()) {
        const Bounds b = renderer->WorldBounds();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
            const Vec2 at(camera.WorldToScreenPoint(corner));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(GarageViewTest, NothingOnTheScreenCoversThePlayerByTheDoor) {
    // As a player who walked in from town: the garage is the scene to resume.
    Launch({}, kGarage);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() > 0; }, 30));
    SavedData::SetInt("LastSceneLoaded", kGarage);
    for (const Vec2& shape : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Quit();
        Launch({}, kGarage);
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kGarage && Scenes::FindByName("Player"); }, 30));
        Wait(2);
        const Ref<Object> player = Scenes::FindByName("Player");
        const Ref<Camera> camera = Camera::Main();
        ASSERT_TRUE(player && camera);
        const Rect figure = OnScreen(*player, *camera);
        ASSERT_GT(figure.width, 10);
        EXPECT_EQ(figure.Intersection({0, 0, shape.x, shape.y}), figure) << "the figure is cut by the screen's edge";
        // Across the whole figure, head to feet.
        std::string covered;
        for (float u = 0; u <= 1 && covered.empty(); u += 0.125f) {
            for (float v = 0; v <= 1 && covered.empty(); v += 0.125f) {
                const Vec2 at{figure.x + u * figure.width, figure.y + v * figure.height};
                if (const Ref<Object> cover = UiEvents::HitTest(at))
                    covered = fmt::format("{} at {}, {}", cover->Path(), at.x, at.y);
            }
        }
        EXPECT_EQ(covered, "") << "the figure is behind it";
    }
}

}  // namespace
}  // namespace tests
