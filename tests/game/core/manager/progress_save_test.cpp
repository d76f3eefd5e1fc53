// On the map, losing the app to the background stores where the player stands, and the next visit starts there.

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/physics/rigidbody.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using Kestrune::SavedData;

// Every test starts on the real map, scene 13, with a saved position at x = -5 and z = -3.
class ProgressSaveTest : public GameTest {
protected:
    ProgressSaveTest() {
        // The store is set up and filled before the map loads, since the map reads the position
        // when it starts.
        SavedData::Init();
        SavedData::SetInt("LastSceneLoaded", 13);
        SavedData::SetJSON("PlayerPosition", R"({"xPos":-5,"yPos":0,"zPos":-3})");
        Scenes::Load(13);
        RunFrames(2);
    }
    static Ref<game::PlayerController> Player() { return game::GameManager::ReturnPlayerRefrence(); }
    // The move goes through the rigidbody, and two frames let the object's position follow it.
    void MoveTo(Vec3 at) {
        Player()->object().Get<Rigidbody>()->SetPosition(at);
        RunFrames(2);
    }
};

TEST_F(ProgressSaveTest, TheMapStartsTheCharacterAtTheSavedPlace) {
    const Vec3 at = Player()->object().Position();
    EXPECT_NEAR(at.x, -5, 0.05f);
    EXPECT_NEAR(at.z, -3, 0.05f);
}

TEST_F(ProgressSaveTest, PauseAndLostFocusStoreThePositionOnceEach) {
    MoveTo({3, 0, -8});
    Application::SetPaused(true);
    RunFrames(1);
    EXPECT_EQ(SavedData::GetJSON("PlayerPosition"), R"({"xPos":3.0,"yPos":0.0,"zPos":-8.0})");

    // Still paused: nothing new is stored.
    MoveTo({4, 0, -8});
    // Losing focus during a pause belongs to the same interruption, so the move to x = 4 must not
    // reach the store.
    Application::SetFocused(false);
    RunFrames(1);
    EXPECT_EQ(SavedData::GetJSON("PlayerPosition"), R"({"xPos":3.0,"yPos":0.0,"zPos":-8.0})");

    // Both focus and running are restored before the next move. After that, losing focus alone is
    // enough to store again.
    Application::SetFocused(true);
    Application::SetPaused(false);
    RunFrames(1);
    MoveTo({6, 0, -2});
    Application::SetFocused(false);
    RunFrames(1);
    EXPECT_EQ(SavedData::GetJSON("PlayerPosition"), R"({"xPos":6.0,"yPos":0.0,"zPos":-2.0})");
}

}  // namespace
}  // namespace tests
