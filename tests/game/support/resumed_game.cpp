/*
 * Records a scene as the last one played, relaunches onto it, and checks that the game is still
 * there after the frames have run.
 */
#include "tests/game/support/resumed_game.h"

#include "engine/core/scenes.h"
#include "sdk/core/saved_data/saved_data.h"

namespace tests {

void ResumedGameTest::ResumeOn(std::string_view scene, int frames) {
    const int index = Scenes::IndexOf(scene);
    Kestrune::SavedData::Init();
    Kestrune::SavedData::SetInt("LastSceneLoaded", index);
    Kestrune::SavedData::Save();
    Relaunch(index);
    RunFrames(frames);
    ASSERT_EQ(Scenes::ActiveIndex(), index);
}

}  // namespace tests
