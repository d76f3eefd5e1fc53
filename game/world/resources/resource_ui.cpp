#include "game/world/resources/resource_ui.h"

#include <string_view>

#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/resources/lootable_object.h"

namespace game {

void ResourceUI::OnStart() {
    go_name = object().name;
    const std::string_view name = go_name;
    SpriteRef sprite;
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
}

void ResourceUI::SetButtonState(bool state) {
    button_enabled = state;
    if (add_button) add_button->SetActive(state);
}

void ResourceUI::DropLoot() {
    Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player || !ResourceSystem::itself) return;
    Ref<LootableObject> loot = ResourceSystem::itself->ReturnLootObject(type);
    if (!loot) return;
    const Vec3 at = player->object().Position();
    for (int i = 0; i < resource_add_count; ++i) {
        Object& piece = engine::Instantiate(&loot->object(), at, Quat(1, 0, 0, 0));
        piece.Get<LootableObject>()->DropLoot(at, true);
    }
}

}  // namespace game
