// The race's minimap draws the track's scenery once and what moves on it every frame: whatever its scenery camera
// sees must hold still, and the cars and pickups must be left to the camera that keeps drawing.

#include "content/scenes/race_tracks.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/pickups/boost_box.h"
#include "game/minigames/race/new_race_manager.h"
#include "game/minigames/race/track_minimap.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using RaceMinimapTest = EngineTest;
using content::race::TrackSceneryLayer;

TEST_F(RaceMinimapTest, TheSceneryIsDrawnOnceAndWhatMovesEveryFrame) {
    Relaunch(Scenes::IndexOf("RaceMinigame"));
    RunFrames(10);
    const Ref<game::TrackMinimap> minimap = Scenes::Find<game::TrackMinimap>();
    ASSERT_TRUE(minimap && minimap->scenery_camera && minimap->top_down_camera);
    EXPECT_FALSE(minimap->scenery_camera->IsEnabled());
    EXPECT_TRUE(minimap->top_down_camera->IsEnabled());
    EXPECT_EQ(minimap->scenery_camera->culling_mask, LayerMask(TrackSceneryLayer()));
    EXPECT_FALSE(minimap->top_down_camera->culling_mask.Contains(TrackSceneryLayer()));

    // The shown track's scenery, all of it merged into still batches, which anything that moves would leave.
    const game::NewRaceManager* race = game::NewRaceManager::itself.get();
    ASSERT_TRUE(race && race->current_track);
    int scenery = 0;
    for (const Ref<MeshRenderer>& renderer : race->current_track->GetAllInChildren<MeshRenderer>()) {
        if (renderer->object().layer != TrackSceneryLayer()) continue;
        ++scenery;
        EXPECT_TRUE(Renderer::IsBatched(*renderer)) << renderer->object().Path();
    }
    EXPECT_GT(scenery, 100);

    const auto off_the_scenery = [](const Object& root) {
        for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            EXPECT_NE(renderer->object().layer, TrackSceneryLayer()) << renderer->object().Path();
        }
    };
    for (const Ref<game::CarController>& car : Scenes::FindAll<game::CarController>()) off_the_scenery(car->object());
    const auto boxes = Scenes::FindAll<game::BoostBox>(Search::IncludeInactive);
    EXPECT_FALSE(boxes.empty());
    for (const Ref<game::BoostBox>& box : boxes) off_the_scenery(box->object());
}

}  // namespace
}  // namespace tests
