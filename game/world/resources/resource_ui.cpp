/*
 * Ties a counter widget to one resource and runs its offer of free pieces. OnStart picks type and
 * icon from the object's name; ShowGetMore stores the amount and opens a pop-up that holds
 * DropLoot as a callback. DropLoot later reads the stored type and amount and spawns the pieces at
 * the player.
 */
#include "game/world/resources/resource_ui.h"

#include <string_view>

#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/world/resources/lootable_object.h"
#include "sdk/ads/scheduler/ad_services.h"

namespace game {

void ResourceUI::OnStart() {
    go_name = object().name;
    const std::string_view name = go_name;
    SpriteRef sprite;
    // A name that matches none of the three leaves the type at WOOD and the image as it was.
    if (name == LOG_GO_NAME) {
        type = ResourceSystem::RESOURCE_TYPE::WOOD;
        sprite = log_sprite;
    } else if (name == STONE_GO_NAME) {
        type = ResourceSystem::RESOURCE_TYPE::STONE;
        sprite = stone_sprite;
    } else if (name == COIN_GO_NAME) {
        type = ResourceSystem::RESOURCE_TYPE::COIN;
        sprite = coin_sprite;
    }
    if (sprite && resource_image) resource_image->SetSprite(*sprite);
    // Besides hiding the button, this makes ShowGetMore return at once.
    if (!Kestrune::AdServices::RewardedAdsEnabled()) SetButtonState(false);
}

void ResourceUI::SetButtonState(bool state) {
    button_enabled = state;
    if (add_button) add_button->SetActive(state);
}

void ResourceUI::ShowGetMore() {
    if (!UISystem::itself || UISystem::currentMenuState != UISystem::MENU_STATE::NONE || !button_enabled) return;
    using Type = ResourceSystem::RESOURCE_TYPE;
    // Stored in a member because DropLoot reads it after this method has returned.
    resource_add_count = type == Type::COIN ? COINS_ADD_COUNT : ADD_COUNT;
    const char* message = type == Type::COIN    ? "Get Free Coins!"
                          : type == Type::STONE ? "Get Free Stone!"
                                                : "Get Free Wood!";
    LivesPopUp::CreatePopUp({*this, &ResourceUI::DropLoot}, {}, message, "", true, true, type, resource_add_count);
}

void ResourceUI::DropLoot() { DropLootAtPlayer(type, resource_add_count); }

void ResourceUI::DropLootAtPlayer(ResourceSystem::RESOURCE_TYPE type, int count) {
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
    Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player || !ResourceSystem::itself) return;
    Ref<LootableObject> loot = ResourceSystem::itself->ReturnLootObject(type);
    if (!loot) return;
    const Vec3 at = player->object().Position();
    // Each unit is its own object, so a coin offer spawns 60 pieces. A count of 0 or less spawns
    // none.
    for (int i = 0; i < count; ++i) {
        Object& piece = engine::Instantiate(&loot->object(), at, Quat(1, 0, 0, 0));
        piece.Get<LootableObject>()->DropLoot(at, true);
    }
}

}  // namespace game
