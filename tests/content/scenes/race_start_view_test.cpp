// What each race shows as it counts down, on every screen shape: every car whole or not at all, the player's whole,
// and in the checkpoint race the gate of the player's first checkpoint ahead.

#include <optional>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "game/minigames/race/car_bot.h"
#include "game/minigames/race/new_race_manager.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

// The tests start a race at each of these screen sizes, project the mesh points of cars or of the
// gate through the main camera, and compare the resulting box with the screen. Sizes are in
// pixels, from 4:3 through 16:9 to 21:9, and the expected screen rectangle is built from the same
// values that the screen is resized to.
constexpr Vec2 kShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};

// The screen box of the points of what is drawn under `root`; nothing when one lies behind the camera.
std::optional<Rect> Seen(const Object& root) {
    const Ref<Camera> camera = Camera::Main();
    // The limits start inside out, so the first projected point replaces both of them.
    Vec2 low{1e9f}, high{-1e9f};
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        const Mat4& placement = renderer->object().WorldMatrix();
        for (const Vec3& local : renderer->mesh->positions) {
            const Vec3 seen = camera->WorldToScreenPoint(TransformPoint(placement, local));
            // One point at or behind the camera gives up the whole box, because its projected x
            // and y would not bound what is seen. Callers read the empty result differently: a bot
            // counts as unseen, while the player's car or the gate fails.
            if (seen.z <= 0) return std::nullopt;
            low = glm::min(low, Vec2{seen.x, seen.y});
            high = glm::max(high, Vec2{seen.x, seen.y});
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Whole(const std::optional<Rect>& seen, Vec2 shape) {
    // Two pixels of slack on each side: at 1280x720 the box may run from -2 to 1282 across and
    // from -2 to 722 down.
    const Rect inside{-2, -2, shape.x + 4, shape.y + 4};
    return seen && inside.Intersection(*seen) == *seen;
}

void ExpectWholeOrUnseen(const Object& car, Vec2 shape) {
    const std::optional<Rect> seen = Seen(car);
    // A car behind the camera or wholly off the screen passes here, so only one that overlaps the
    // screen has to fit in it.
    if (!seen || !seen->Overlaps(Rect{0, 0, shape.x, shape.y})) return;
    EXPECT_TRUE(Whole(seen, shape)) << car.name << " is cut by the screen's edge: " << seen->x << ", " << seen->y << " "
                                    << seen->width << "x" << seen->height;
}

// A template because the two race managers keep their own lists of bots; it needs only size(),
// iteration and elements with object().
template <class Cars>
void ExpectTheGridSeen(const Object& player, const Cars& bots, Vec2 shape) {
    EXPECT_TRUE(Whole(Seen(player), shape)) << "the player's car is not seen whole";
    ASSERT_EQ(bots.size(), 3u);
    for (const auto& bot : bots) ExpectWholeOrUnseen(bot->object(), shape);
}

class RaceStartViewTest : public EngineTest {
protected:
    // The screen size outlives a test, so it is put back even when an assertion ends the test
    // early.
    ~RaceStartViewTest() override { Screen::Resize(1280, 720); }

    void Start(const char* scene, Vec2 shape) {
        // The relaunch puts the screen back to 16:9, so each race is resized once it is up.
        Relaunch(Scenes::IndexOf(scene));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        RunSeconds(2);
    }
};

TEST_F(RaceStartViewTest, EveryCarIsSeenWholeOrNotAtAllAsTheRacesCountDown) {
    for (const Vec2& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Start("RaceMinigame", shape);
        const game::NewRaceManager* path_race = game::NewRaceManager::itself.get();
        ASSERT_TRUE(path_race && path_race->player_car_object);
        ExpectTheGridSeen(*path_race->player_car_object, path_race->bot_cars, shape);

        Start("CheckpointRace", shape);
        const game::RaceManager* checkpoint_race = game::RaceManager::itself.get();
        ASSERT_TRUE(checkpoint_race && checkpoint_race->player_car_object);
        ExpectTheGridSeen(*checkpoint_race->player_car_object, checkpoint_race->bot_cars, shape);
    }
}

TEST_F(RaceStartViewTest, TheCheckpointRaceShowsTheGateOfThePlayersNextCheckpoint) {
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
        // Only the width is compared: a gate drawn 300 pixels wide needs more than 270 of them on
        // the screen.
        EXPECT_GT(screen.Intersection(*seen).width, seen->width * 0.9f) << "the gate is not in sight";
        // At 1280 pixels across, the gate must be drawn more than 192 wide.
        EXPECT_GT(seen->width, shape.x * 0.15f) << "the gate is too far off to be seen";
    }
}

}  // namespace
}  // namespace tests
