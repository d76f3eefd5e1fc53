#pragma once

// How content makes an inhabitant of the town, and the pictures of the foods it asks for.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/world/characters/character.h"

namespace engine {
struct Sprite;
}

namespace game {
class NPCManager;
}

namespace content {

struct InhabitantOptions {
    std::string_view id;  // a look of models::Inhabitants()
    game::Character::NPC_TYPE type = game::Character::NPC_TYPE::CASUAL;
    std::vector<std::string> lines;  // its own lines in place of a greeting; none: a greeting
    bool sitting = false;
    bool walks = true;
};

// An inhabitant on `root`: its model, a capsule to tap, the interactable on the child "Talk", the see-through mask
// and, for a casual one, its requests.
game::Character& BuildInhabitant(engine::Object& root, const InhabitantOptions& options);

// A colour emoji as a sprite, made once.
std::shared_ptr<const engine::Sprite> EmojiSprite(std::string_view emoji);

// The nine request icons.
void SetFoodIcons(game::NPCManager& manager);

}  // namespace content
