#pragma once

// The wardrobe of the character-selection scene: a column of six round tabs down the right edge (the character list,
// then hats, glasses, tops, pants and shoes) and, beside it, a page of item cards for each category. Its rules, a
// game::DressUpManager, go on the object of the scene's character list (its SelectionScreenManager), whose shown
// character is the one dressed; the list's own page is shown under the first tab.

#include "engine/core/ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {
class DressUpManager;
}  // namespace game

namespace content {

// The last item of every category is unlocked by a rewarded ad.
inline constexpr int kAdLockedItem = 3;

game::DressUpManager& BuildWardrobeScreen(engine::Object& list_screen, engine::Ref<engine::Object> character_page);

}  // namespace content
