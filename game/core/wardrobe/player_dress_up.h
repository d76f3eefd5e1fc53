#pragma once

// Puts outfits on a character model; every item is a child of its category container, and its index is its place
// there. On each character model. Every PlayerDressUp of a scene shares one record.

#include <memory>

#include "game/core/engine_names.h"
#include "game/core/wardrobe/dress_up_data.h"

namespace game {

class PlayerController;

class PlayerDressUp : public Component {
public:
    static constexpr const char* NO_ITEM_LOG =
        "PLayerDressUp::EquipNewItem() No item found on character. Possible index error";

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
    void OnCreate() override;
    void OnStart() override;
    void LoadData();
    void FindDefaults();
    void RecordDefaults();
    void WearSaved();
    // Hides the category's item and shows the one at the index, or none for NONE; a pop also saves the record.
    void EquipNewItem(Ref<Object>& _active, const Ref<Object>& _cont, int _index, bool _pop);
    void Save() const;

    Ref<PlayerController> player_controller;
    Vec3 effect_position;
    std::shared_ptr<DressUpData> dress_up_data;
    bool data_loaded = false;
};

// On each wearable child of a character the wardrobe shows: its icon there.
class DressUpPlayerItem : public Component {
public:
    SpriteRef item_sprite;
};

// The little scale pop of a newly worn item, along a curve over its first second; removes itself after.
class DressUpAnimation : public Component {
public:
    void Init(const Curve& _animation_curve);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Finish();

    float ani_timer = 0;
    Vec3 default_scale{1};
    Curve animation_curve;
    Ref<Object> this_transform;
    bool finished = false;
};

}  // namespace game
