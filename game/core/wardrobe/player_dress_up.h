#pragma once

// Puts outfits on a character model; every item is a child of its category container, and its index is its place
// there. On each character model. Every PlayerDressUp of a scene shares one record.

#include "game/core/engine_names.h"
#include "game/core/wardrobe/dress_up_data.h"

namespace game {

class PlayerController;

class PlayerDressUp : public Component {
public:
    Ref<Object> hats_cont, glasses_cont, tops_cont, pants_cont, shoes_cont;
    Ref<Object> active_hat, active_glass, active_top, active_pant, active_shoes;
    Skin::CHARACTER_SKIN player_skin = Skin::CHARACTER_SKIN::GINGER;

    // Owns and wears the item.
    void SelectItem(DressUpData::ItemType _type, int _index, int _cost);
    // The shared record, loaded on first use.
    DressUpData& GetData();
    // The icon of an item; none when the category has no item there.
    SpriteRef GetItemSprite(DressUpData::ItemType _type, int _index);

private:
    Ref<PlayerController> player_controller;
    Vec3 effect_position;
};

// On each wearable child: its icon in the wardrobe.
class DressUpPlayerItem : public Component {
public:
    SpriteRef item_sprite;
};

}  // namespace game
