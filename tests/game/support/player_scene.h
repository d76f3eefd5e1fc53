#pragma once

// A small walkable world around a player, as a map scene sets it up: flat ground on "Walkable" at y 0, the grid, the
// camera rig looking towards +z from behind and above, the overlay camera, the tap input and the walk cursor.

#include "engine/render/camera.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "tests/game/support/game_fixture.h"

namespace tests {

class PlayerScene : public GameTest {
protected:
    explicit PlayerScene(game::SceneList::SCENE_INDEX scene = game::SceneList::SCENE_INDEX::MAIN_MAP);

    // Builds the scene and runs its first frame; the player's Init runs as the game manager's lookup would run it.
    void Build();

    // A box on the blocking layer, whose cells the grid no longer lets anyone walk.
    Object& AddWall(Vec3 center, Vec3 size);
    // A building root with one solid, drawn part, as the town's houses are made.
    Object& AddHouse(Vec3 center, Vec3 size);

    Vec2 ScreenPointOf(Vec3 world) const;
    void Tap(Vec2 pixel);
    Vec3 PlayerPosition() const;

    static inline const engine::Layer kBlocking{"Buildings"};

    Ref<game::PlayerController> player;
    Ref<game::PlayerToolManager> tools;
    Ref<game::PlayerCameraController> rig;
    Ref<Object> axe;
    Ref<Object> net;
};

}  // namespace tests
