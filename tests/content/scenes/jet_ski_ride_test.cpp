// The jet-ski ride's sea is never bare: on every screen shape and all along the ride, buoys stand in sight within the
// ski's reach, to weave round, and islets glide by in sight at its sides.

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/mounts/jet_ski.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/screen_sizes.h"

namespace tests {
namespace {

constexpr float kClear = 80;  // units: farther off, the haze over the sea hides what stands there

class JetSkiRideTest : public EngineTest, public testing::WithParamInterface<Vec2> {
protected:
    ~JetSkiRideTest() override { Screen::Resize(1280, 720); }

    // How many of the things so named are drawn in the picture, and of those how many the ski can reach.
    static std::pair<int, int> InSight(std::string_view name) {
        const Ref<Camera> camera = Camera::Main();
        const Ref<Object> scenery = Scenes::FindByName("Scenery");
        int seen = 0, reachable = 0;
        for (int i = 0; scenery && i < scenery->ChildCount(); ++i) {
            const Object& thing = scenery->Child(i);
            if (thing.name != name) continue;
            std::optional<Bounds> bounds;
            for (const Ref<MeshRenderer>& part : thing.GetAllInChildren<MeshRenderer>())
                bounds ? bounds->Include(part->WorldBounds()) : void(bounds = part->WorldBounds());
            if (!bounds) continue;
            const Vec3 at = camera->WorldToScreenPoint(bounds->Center());
            const Vec2 view = Vec2{at.x, at.y} / Screen::Size();
            if (at.z <= 0 || at.z > kClear || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1) continue;
            ++seen;
            if (std::abs(bounds->Center().x) < game::JetSki::X_MAX_OFFSET) ++reachable;
        }
        return {seen, reachable};
    }
};

TEST_P(JetSkiRideTest, BuoysToWeaveRoundAndIsletsAreAlwaysInSight) {
    Relaunch(Scenes::IndexOf("JetSkiRide"));
    Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    ASSERT_TRUE(Camera::Main());
    // The scenery wraps round every 160 units at 9 a second: 18 seconds show all of it.
    for (int moment = 0; moment < 12; ++moment) {
        RunSeconds(1.5);
        SCOPED_TRACE("after " + std::to_string(1.5 * (moment + 1)) + " s");
        const auto [buoys, reachable] = InSight("Buoy");
        EXPECT_GE(reachable, 3) << buoys << " buoys in sight";
        EXPECT_GE(InSight("Islet").first, 1) << "no islet in sight";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, JetSkiRideTest, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}),
                         SizeName);

}  // namespace
}  // namespace tests
