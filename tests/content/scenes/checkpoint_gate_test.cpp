// What the chase camera shows as the checkpoint race counts down: the gate of the player's first checkpoint, ahead and
// in sight, on every screen shape.

#include <optional>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

constexpr Vec2 kShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};

// The screen box of the points of what is drawn under `root`; nothing when one lies behind the camera.
std::optional<Rect> Seen(const Object& root) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 low{1e9f}, high{-1e9f};
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        const Mat4& placement = renderer->object().WorldMatrix();
        for (const Vec3& local : renderer->mesh->positions) {
            const Vec3 seen = camera->WorldToScreenPoint(TransformPoint(placement, local));
            if (seen.z <= 0) return std::nullopt;
            low = glm::min(low, Vec2{seen.x, seen.y});
            high = glm::max(high, Vec2{seen.x, seen.y});
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

class CheckpointGateTest : public EngineTest {
protected:
    ~CheckpointGateTest() override { Screen::Resize(1280, 720); }

    void Start(const char* scene, Vec2 shape) {
        // The relaunch puts the screen back to 16:9, so the race is resized once it is up.
        Relaunch(Scenes::IndexOf(scene));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        RunSeconds(2);
    }
};

TEST_F(CheckpointGateTest, TheCheckpointRaceShowsTheGateOfThePlayersNextCheckpoint) {
    for (const Vec2& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Start("CheckpointRace", shape);
        const game::RaceManager* race = game::RaceManager::itself.get();
        ASSERT_TRUE(race && race->player_car_object);
        const Ref<game::TrackCheckpoints> tracker = race->player_car_object->Get<game::TrackCheckpoints>();
        ASSERT_TRUE(tracker && !tracker->checkpoints.empty());
        const Ref<Object> gate = Scenes::FindByName("NextCheckpointGate");
        ASSERT_TRUE(gate);
        const Vec3 next = tracker->checkpoints[static_cast<std::size_t>(tracker->next_point_index)]->Position();
        EXPECT_LT(Length(gate->Position() - next), 0.01f) << "the gate is not at the next checkpoint";
        const std::optional<Rect> seen = Seen(*gate);
        ASSERT_TRUE(seen) << "the gate is behind the camera";
        const Rect screen{0, 0, shape.x, shape.y};
        EXPECT_GT(screen.Intersection(*seen).width, seen->width * 0.9f) << "the gate is not in sight";
        EXPECT_GT(seen->width, shape.x * 0.15f) << "the gate is too far off to be seen";
    }
}

}  // namespace
}  // namespace tests
