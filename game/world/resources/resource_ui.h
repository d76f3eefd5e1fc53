#pragma once

// One HUD counter widget with its "get more" offer. Its object's name selects its resource.

#include "game/world/resources/resource_system.h"

namespace game {

class ResourceUI : public Component {
public:
    static constexpr const char* LOG_GO_NAME = "LogResourcePlaceholder";
    static constexpr const char* STONE_GO_NAME = "StoneResourcePlaceholder";
    static constexpr const char* COIN_GO_NAME = "CoinResourcePlaceholder";
    static constexpr int ADD_COUNT = 10;
    static constexpr int COINS_ADD_COUNT = 60;

    // The amount of the current offer.
    int resource_add_count = ADD_COUNT;
    SpriteRef log_sprite, coin_sprite, stone_sprite;
    Ref<engine::Image> resource_image;
    Ref<Object> add_button;
    // The widget object's name, which selects its resource.
    std::string go_name;
    bool button_enabled = true;
    ResourceSystem::RESOURCE_TYPE type = ResourceSystem::RESOURCE_TYPE::WOOD;

    void SetButtonState(bool state);
    // Bound to the widget's button.
    void ShowGetMore();
    void DropLoot();
    // A camera shake, then count pieces of that resource dropped at the player's feet.
    static void DropLootAtPlayer(ResourceSystem::RESOURCE_TYPE type, int count);

private:
    void OnStart() override;
};

}  // namespace game
