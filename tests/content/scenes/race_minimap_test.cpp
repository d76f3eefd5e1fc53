// The race's minimap draws the track's scenery once and what moves on it thirty times a second: whatever its scenery
// camera sees must hold still, and the cars and pickups must be left to the camera that keeps drawing.

#include <algorithm>
#include <cmath>
#include <vector>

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
using content::race::MinimapOnlyLayer;
using content::race::TrackSceneryLayer;

// How far apart two colours stand in lightness, as a ratio of 1 (same) to 21 (black on white); 3 is the least a
// shape on its ground needs to be made out.
float ContrastRatio(Color a, Color b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](Color c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color FirstColor(const Object& track, std::string_view name) {
    const Ref<Object> part = track.Find(name);
    const Ref<MeshRenderer> renderer = part ? part->Get<MeshRenderer>() : Ref<MeshRenderer>();
    return renderer && renderer->mesh && !renderer->mesh->colors.empty() ? renderer->mesh->colors.front() : Color{};
}

TEST_F(RaceMinimapTest, TheSceneryIsDrawnOnceAndWhatMovesThirtyTimesASecond) {
    Relaunch(Scenes::IndexOf("RaceMinigame"));
    RunFrames(10);
    const Ref<game::TrackMinimap> minimap = Scenes::Find<game::TrackMinimap>();
    ASSERT_TRUE(minimap && minimap->scenery_camera && minimap->top_down_camera);
    EXPECT_FALSE(minimap->scenery_camera->IsEnabled());
    // At sixty frames a second, every other frame.
    std::vector<bool> drawn;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        drawn.push_back(minimap->top_down_camera->IsEnabled());
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), true), 3);
    for (int frame = 1; frame < 6; ++frame) EXPECT_NE(drawn[frame], drawn[frame - 1]) << frame;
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

// Every track's road stands out on the minimap, in the minimap alone; the race's own view keeps the road's colour.
TEST_F(RaceMinimapTest, EveryTracksRoadStandsOutOnTheMinimapOnly) {
    Relaunch(Scenes::IndexOf("RaceMinigame"));
    RunFrames(2);
    const Ref<game::TrackMinimap> minimap = Scenes::Find<game::TrackMinimap>();
    ASSERT_TRUE(minimap && minimap->top_down_camera && Camera::Main());
    EXPECT_TRUE(minimap->top_down_camera->culling_mask.Contains(MinimapOnlyLayer()));
    EXPECT_FALSE(Camera::Main()->culling_mask.Contains(MinimapOnlyLayer()));

    const game::NewRaceManager* race = game::NewRaceManager::itself.get();
    ASSERT_TRUE(race);
    ASSERT_EQ(race->tracks_object.size(), static_cast<size_t>(content::race::kTrackCount));
    for (const Ref<Object>& track : race->tracks_object) {
        SCOPED_TRACE(track->name);
        const Ref<Object> line = track->Find("MinimapRoad");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->layer, MinimapOnlyLayer());
        EXPECT_GE(ContrastRatio(FirstColor(*track, "MinimapRoad"), FirstColor(*track, "Ground")), 3.f);
    }
}

}  // namespace
}  // namespace tests
