// The bench's scripted player plays a scene for a whole measure without leaving it, and does play it.

#include "tools/common/scripted_player.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "game/core/player/player_controller.h"
#include "tools/common/offscreen.h"

namespace {

using namespace engine;

struct Played {
    std::string scene;
    int taps = 0;
    float walked = 0;  // units the character covered
};

Played Play(const std::string& name) {
    tools::ScratchData data;
    Screen::Resize(1280, 720);
    tools::StartAt(data.path(), Scenes::IndexOf(name));
    tools::ScriptedPlayer player;
    Played played;
    std::optional<Vec3> last;
    for (int frame = 0; frame < 660 && Scenes::ActiveName() == name; ++frame) {
        player.Play(frame);
        Application::Frame(1.0 / 60);
        const Ref<game::PlayerController> walker = Scenes::Find<game::PlayerController>();
        if (!walker) continue;
        const Vec3 at = walker->object().Position();
        if (last) played.walked += Distance(at, *last);
        last = at;
    }
    played.scene = Scenes::ActiveName();
    played.taps = player.taps();
    tools::Stop();
    return played;
}

// The rooms and the map, whose doorways the old random taps walked through; a race and a picker full of buttons.
TEST(ScriptedPlayer, StaysInTheSceneItPlays) {
    const struct {
        const char* scene;
        bool walks;
    } cases[] = {{"Garage", true},        {"Mall", true},          {"MainMap", true},        {"GuestHouse", true},
                 {"RaceMinigame", false}, {"CarSelection", false}, {"TennisMinigame", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const Played played = Play(c.scene);
        EXPECT_EQ(played.scene, c.scene);
        EXPECT_GE(played.taps, 5);
        if (c.walks) {
            EXPECT_GT(played.walked, 10);
        }
    }
}

}  // namespace
