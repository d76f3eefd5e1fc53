/*
 * Keeps the clothes shown on a character model in step with one saved record. The first model of a
 * scene to load parses or creates the record, and the others share it. A model either puts on what
 * the record holds for its skin or, when the skin is new to it, writes in what it wears by
 * default. A later choice enters the record first, then swaps the visible child, and its pop
 * starts a short scale animation and saves.
 */
#include "game/core/wardrobe/player_dress_up.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/platform/json_record.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Type = DressUpData::ItemType;

// One record for every model of a scene, so that a change on one character is seen by all and each save writes it
// whole; the next scene parses it again.
std::shared_ptr<DressUpData> scene_record;
// Doubles as the sign of whether the unload listener is registered, so that repeated parsing adds
// it once.
engine::ListenerId unload_listener = engine::ListenerId::None;

// Drops only this reference. A PlayerDressUp that has loaded holds its own share, so its record
// stays valid until the component goes.
void ForgetSceneRecord() { scene_record.reset(); }

const engine::StaticReset kReset{[] {
    scene_record.reset();
    engine::Scenes::unloaded.Remove(unload_listener);
    // Back to None so that the next ParseStored registers again; otherwise a record would outlive
    // its scene.
    unload_listener = engine::ListenerId::None;
}};

std::shared_ptr<DressUpData> ParseStored() {
    // Registered before the lookup, so a record that LoadData creates because nothing was stored
    // is dropped at unload as well.
    if (unload_listener == engine::ListenerId::None) unload_listener = engine::Scenes::unloaded.Add(&ForgetSceneRecord);
    if (auto stored = Kestrune::SavedData::FindJSON(DressUpData::SAVE_KEY)) {
        if (auto record = engine::FromJsonText<DressUpData>(*stored))
            return std::make_shared<DressUpData>(std::move(*record));
    }
    return nullptr;
}

// Where the pop's sparkle goes above the character's feet.
float EffectHeight(Type type) {
    switch (type) {
        case Type::HATS: return 1.0f;
        case Type::GLASSES: return 0.8f;
        case Type::TOPS: return 0.5f;
        case Type::PANTS: return 0.2f;
        case Type::SHOES: return 0.1f;
        default: return 0;
    }
}

Ref<Object> FirstActiveChild(const Ref<Object>& container) {
    if (!container) return {};
    for (const Ref<Object>& child : container->Children()) {
        // Tests the child's own flag, so a default item is found even while the model or its
        // container is switched off. With children 1 and 3 both on, child 1 is taken.
        if (child->IsActiveSelf()) return child;
    }
    return {};
}

int IndexIn(const Ref<Object>& item) { return item ? item->SiblingIndex() : DressUpCurrentData::NONE; }

}  // namespace

void PlayerDressUp::OnCreate() {
    // The record is looked up by player_skin, so the skin has to be known before OnStart loads. A
    // model without a Skin component keeps the value set on the field.
    if (Ref<Skin> skin = object().Get<Skin>()) player_skin = skin->m_skin;
}

void PlayerDressUp::OnStart() {
    player_controller = object().Get<PlayerController>();
    LoadData();
}

DressUpData& PlayerDressUp::GetData() {
    // Loading here lets other objects ask for the record before this component's OnStart has run.
    LoadData();
    return *dress_up_data;
}

void PlayerDressUp::LoadData() {
    if (data_loaded) return;
    if (!scene_record) scene_record = ParseStored();
    // Must run before anything is hidden, since it reads the active flags. RecordDefaults stores
    // what it finds, and WearSaved needs it to know which item to take off.
    FindDefaults();
    if (!scene_record) {
        scene_record = std::make_shared<DressUpData>();
        dress_up_data = scene_record;
        RecordDefaults();
    } else if (dress_up_data = scene_record; dress_up_data->CheckIfThereIsCurrentData(player_skin)) {
        const bool wardrobe =
            GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::CHARACTER_SELECTION;
        // Outside the wardrobe scene every item is hidden first, so only saved ones end up
        // visible. In the wardrobe scene just the item found by FindDefaults is hidden, by
        // EquipNewItem.
        if (!wardrobe) {
            for (const Ref<Object>& container : {hats_cont, glasses_cont, tops_cont, pants_cont, shoes_cont}) {
                if (!container) continue;
                for (const Ref<Object>& item : container->Children()) item->SetActive(false);
            }
        }
        WearSaved();
    } else {
        // Another model or an earlier session made the record, but this skin has no entry in it
        // yet.
        RecordDefaults();
    }
    data_loaded = true;
}

void PlayerDressUp::FindDefaults() {
    active_hat = FirstActiveChild(hats_cont);
    active_glass = FirstActiveChild(glasses_cont);
    active_top = FirstActiveChild(tops_cont);
    active_pant = FirstActiveChild(pants_cont);
    active_shoes = FirstActiveChild(shoes_cont);
}

void PlayerDressUp::RecordDefaults() {
    DressUpData& data = *dress_up_data;
    // Defaults go in at cost 0, and a category with no visible child is recorded as NONE.
    data.AddItem(player_skin, Type::HATS, IndexIn(active_hat), 0);
    data.AddItem(player_skin, Type::GLASSES, IndexIn(active_glass), 0);
    data.AddItem(player_skin, Type::TOPS, IndexIn(active_top), 0);
    data.AddItem(player_skin, Type::PANTS, IndexIn(active_pant), 0);
    data.AddItem(player_skin, Type::SHOES, IndexIn(active_shoes), 0);
}

void PlayerDressUp::WearSaved() {
    const DressUpCurrentData& worn = dress_up_data->GetCurrentData(player_skin);
    // Passing false for the pop keeps dressing from the record free of animation, sparkle and
    // saving.
    EquipNewItem(active_hat, hats_cont, worn.current_hat, false);
    EquipNewItem(active_glass, glasses_cont, worn.current_glasses, false);
    EquipNewItem(active_top, tops_cont, worn.current_top, false);
    EquipNewItem(active_pant, pants_cont, worn.current_pants, false);
    EquipNewItem(active_shoes, shoes_cont, worn.current_shoes, false);
}

void PlayerDressUp::SelectItem(DressUpData::ItemType _type, int _index, int _cost) {
    // Comes before EquipNewItem, whose Save writes the whole record and would otherwise miss this
    // choice.
    GetData().AddItem(player_skin, _type, _index, _cost);
    effect_position = object().Position() + Vec3(0, EffectHeight(_type), 0);
    switch (_type) {
        case Type::HATS: EquipNewItem(active_hat, hats_cont, _index, true); break;
        case Type::GLASSES: EquipNewItem(active_glass, glasses_cont, _index, true); break;
        case Type::TOPS: EquipNewItem(active_top, tops_cont, _index, true); break;
        case Type::PANTS: EquipNewItem(active_pant, pants_cont, _index, true); break;
        case Type::SHOES: EquipNewItem(active_shoes, shoes_cont, _index, true); break;
        default: break;
    }
}

void PlayerDressUp::EquipNewItem(Ref<Object>& _active, const Ref<Object>& _cont, int _index, bool _pop) {
    if (_active) _active->SetActive(false);
    // Tested ahead of the range check, so wearing nothing is not logged as a missing item.
    if (_index == DressUpCurrentData::NONE) {
        _active = {};
        return;
    }
    // With four children, indices 0 to 3 are accepted.
    if (!_cont || _index < 0 || _index >= _cont->ChildCount()) {
        engine::Log::Info("{}", NO_ITEM_LOG);
        return;
    }
    _active = &_cont->Child(_index);
    _active->SetActive(true);
    if (!_pop || _active->Get<DressUpAnimation>()) return;

    const Ref<DressUpManager> wardrobe = DressUpManager::itself;
    static const Curve kPlainPop = Curve::Smooth();
    // The plain curve stands in when the scene has no DressUpManager. Init copies the curve, so
    // the animation does not depend on the manager afterwards.
    _active->Add<DressUpAnimation>().Init(wardrobe ? wardrobe->animation_curve : kPlainPop);
    if (wardrobe && wardrobe->item_effect) {
        Object& effect = engine::Instantiate(wardrobe->item_effect, effect_position, Quat());
        engine::Destroy(&effect, 3);
    }
    Ref<engine::Animator> animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    // No new gesture is triggered while the animator is in one of these three states.
    if (animator && !animator->IsName("kitten_wave_once") && !animator->IsName("kitten_clap") &&
        !animator->IsName("kitten_dress_up")) {
        const float r = engine::Random().Value();
        // Splits the draw into rough thirds: 0.2 gives Clap, 0.5 gives Dressup and 0.9 gives
        // WaveOnce.
        animator->SetTrigger(r <= 0.33f ? "Clap" : r <= 0.66f ? "Dressup" : "WaveOnce");
    }
    Save();
}

void PlayerDressUp::Save() const {
    // Needs a loaded record, which SelectItem ensures through GetData. SetJSON only updates the
    // store; the Save call after it writes the store out.
    Kestrune::SavedData::SetJSON(DressUpData::SAVE_KEY, engine::ToJsonText(*dress_up_data));
    Kestrune::SavedData::Save();
}

SpriteRef PlayerDressUp::GetItemSprite(DressUpData::ItemType _type, int _index) {
    const Ref<Object>* container = nullptr;
    switch (_type) {
        case Type::HATS: container = &hats_cont; break;
        case Type::GLASSES: container = &glasses_cont; break;
        case Type::TOPS: container = &tops_cont; break;
        case Type::PANTS: container = &pants_cont; break;
        case Type::SHOES: container = &shoes_cont; break;
        default: return nullptr;
    }
    // A missing container, an index out of range and a child without a DressUpPlayerItem all give
    // no sprite, so callers must expect null.
    if (!*container || _index < 0 || _index >= (*container)->ChildCount()) return nullptr;
    const Ref<DressUpPlayerItem> item = (*container)->Child(_index).Get<DressUpPlayerItem>();
    return item ? item->item_sprite : nullptr;
}

void DressUpAnimation::Init(const Curve& _animation_curve) {
    ani_timer = 0;
    animation_curve = _animation_curve;
    this_transform = &object();
    // Read before the scale is set to zero, because this is the size Finish restores. Call Init
    // right after adding the component.
    default_scale = object().LocalScale();
    object().SetLocalScale(Vec3(0));
}

void DressUpAnimation::OnUpdate() {
    if (finished) return;
    ani_timer += engine::Time::Delta();
    // The curve multiplies the item's own scale: an item of scale 2 at a curve value of 0.5 is
    // drawn at 1.
    object().SetLocalScale(default_scale * animation_curve.Evaluate(ani_timer));
    if (ani_timer >= 1) Finish();
}

// An item hidden in mid-pop would otherwise keep a partial scale, and its next pop would take that
// as its full size.
void DressUpAnimation::OnDisable() { Finish(); }

void DressUpAnimation::Finish() {
    if (finished) return;
    // Set before Destroy, so that an OnDisable caused by the removal returns at once.
    finished = true;
    object().SetLocalScale(default_scale);
    engine::Destroy(Ref<Component>(this));
}

}  // namespace game
