/*
 * Loads the player's map position from its saved JSON record and writes it back from the player
 * found in the scene. The two halves share the record in itself: loading creates it, and saving
 * does nothing until it exists, so GetPlayerPosition has to run before the first save.
 */
#include "game/core/player/player_position_data.h"

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

const engine::StaticReset kReset([] { PlayerPositionData::itself.reset(); });

using Kestrune::SavedData;

constexpr float kMainMapLowestZ = -50;
constexpr float kMainMapHighestZ = 30.5f;  // short of the sea

Ref<Object> ScenePlayer() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    return player ? Ref<Object>(&player->object()) : Ref<Object>();
}

}  // namespace

Vec3 PlayerPositionData::GetPlayerPosition() {
    if (std::optional<PlayerPositionData> saved =
            engine::FromJsonText<PlayerPositionData>(SavedData::GetJSON(SAVE_KEY))) {
        itself = std::make_unique<PlayerPositionData>(*saved);
        return {saved->xPos, saved->yPos, saved->zPos};
    }
    // With no record to parse, a zeroed one is still created so that later saves have something to
    // fill. The caller gets the scene player's own position, not those zeros.
    itself = std::make_unique<PlayerPositionData>();
    const Ref<Object> player = ScenePlayer();
    return player ? player->Position() : Vec3();
}

void PlayerPositionData::SavePlayerPosition() {
    if (!itself) return;
    const Ref<Object> player = ScenePlayer();
    if (!player) return;
    const Vec3 position = player->Position();
    itself->xPos = position.x;
    itself->yPos = position.y;
    itself->zPos = position.z;
    // Limits only the stored z, not the player: on the main map z 35 is saved as 30.5 and -60 as
    // -50, while other scenes keep z as it is.
    if (GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::MAIN_MAP) {
        itself->zPos = engine::Clamp(position.z, kMainMapLowestZ, kMainMapHighestZ);
    }
    SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*itself));
}

}  // namespace game
