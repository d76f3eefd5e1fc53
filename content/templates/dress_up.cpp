/*
 * Stores the character's five wardrobe containers in a new PlayerDressUp and, when pictures are
 * wanted, gives the items inside them their icons.
 */
#include "content/templates/dress_up.h"

#include "content/models/character_rig.h"
#include "content/screens/model_icons.h"
#include "engine/core/object.h"
#include "game/core/wardrobe/player_dress_up.h"

namespace content {

void AddDressUp(engine::Object& character, OutfitPictures pictures) {
    auto& dress_up = character.Add<game::PlayerDressUp>();
    // One index picks both the field here and the name in models::rig::kWardrobe, so the two
    // orders must match. A container that is not found leaves an empty reference in its field.
    game::Ref<engine::Object>* containers[] = {&dress_up.hats_cont, &dress_up.glasses_cont, &dress_up.tops_cont,
                                               &dress_up.pants_cont, &dress_up.shoes_cont};
    for (int category = 0; category < 5; ++category) {
        const engine::Ref<engine::Object> container = character.Find(models::rig::kWardrobe[category]);
        *containers[category] = container;
        if (!container || pictures == OutfitPictures::None) continue;
        for (int index = 0; index < container->ChildCount(); ++index)
            container->Child(index).Add<game::DressUpPlayerItem>().item_sprite = OutfitIcon(category, index);
    }
}

}  // namespace content
