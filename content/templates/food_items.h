#pragma once

// The foods that inhabitants ask for and hand out and that a gift box serves, carryable items registered under
// "MapObjects/PickableObjects/".

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/models/model.h"
#include "game/world/objects/pickable_item.h"

namespace content {

struct FoodItem {
    std::string_view id;  // its template's name
    game::PickableItem::ITEM_TYPE type;
    std::string_view icon;  // the emoji a request bubble shows
    kit::Model model;
    // A little larger than life by default, so that a child spots it from afar.
    float scale = 1.4f;
};

const std::vector<FoodItem>& FoodItems();
const FoodItem& FindFood(game::PickableItem::ITEM_TYPE type);
std::string FoodTemplatePath(const FoodItem& food);

// What makes `root` a carryable item: a ball of `radius` standing on the ground, its body, and the item picked up by
// a tap. The caller adds the model.
game::PickableItem& AddPickable(engine::Object& root, game::PickableItem::ITEM_TYPE type,
                                game::PickableItem::ACTION_TYPE action, float radius);

}  // namespace content
