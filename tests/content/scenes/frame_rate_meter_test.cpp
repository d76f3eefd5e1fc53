// Every game scene measures its own frame rate once for the installation.

#include "engine/core/enum_names.h"
#include "engine/core/scenes.h"
#include "game/core/manager/game_manager.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Kestrune::SceneFPSTracker;

class FrameRateMeterTest : public EngineTest {};

TEST_F(FrameRateMeterTest, EveryGameSceneCarriesAMeter) {
    SavedData::Init();
    int game_scenes = 0;
    for (const engine::SceneDefinition& scene : Scenes::All()) {
        if (!engine::EnumFromInt<game::SceneList::SCENE_INDEX>(scene.index)) continue;  // not one of the game's
        // As if it were the scene to resume, so that it is not sent on elsewhere.
        SavedData::SetInt(game::SceneList::LAST_SCENE_LOADED_KEY, scene.index);
        Scenes::Load(scene.index);
        RunFrames(2);
        if (Scenes::ActiveIndex() != scene.index || !Scenes::Find<game::GameManager>()) continue;
        ++game_scenes;
        EXPECT_TRUE(SceneFPSTracker::instance()) << scene.name << " has no frame-rate meter";
    }
    EXPECT_EQ(game_scenes, 21);
}

TEST_F(FrameRateMeterTest, AScenesRateIsTakenOnceUnderItsName) {
    SavedData::Init();
    Scenes::Load(Scenes::IndexOf("StartScreen"));
    RunSeconds(15.5);
    EXPECT_EQ(SavedData::GetInt("tracked FPS_StartScreen"), 1);
    EXPECT_TRUE(log.Has("FPS tracked successfully for 'StartScreen'"));
}

}  // namespace
}  // namespace tests
