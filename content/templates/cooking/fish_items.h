#pragma once

// The twelve fish of the river as carryable items, "MapObjects/Fish/<Name>", each with its look, the lines said
// when it is caught and its collection entry; and the cooked foods, raw and cooked in pairs.

#include <string>
#include <vector>

#include "content/kit/models/model.h"
#include "content/screens/collection_book_screen.h"
#include "engine/core/templates.h"

namespace content {

struct FishKind {
    const char* name;
    engine::Color body, fin;
    std::vector<std::string> lines;
    int weight;  // grams, in the book
};

// kFishKinds of them, in the book's order.
const std::vector<FishKind>& FishKinds();
kit::Model FishModel(const FishKind& kind, bool cooked = false);
// The catchable item of kind `kind`.
engine::Ref<engine::Object> FishItem(int kind);

}  // namespace content
