/*
 * Moves an item between the ground, the player's hand and the next scene, and records what becomes
 * of it. Picking up turns physics off and hands the item to the player; Interrupt undoes that and
 * is also the first half of Throw. Landing, eating and removal go through Log, which passes on
 * only saveable items that have an interactable. An item carried through a doorway goes from
 * KeepItemOnSceneLoad to OnSceneLoaded and then to OnUpdate, which picks it up again. Losing an
 * item may also step the current mission back.
 */
#include "game/world/objects/pickable_item.h"
#include "game/world/objects/object_map_data.h"

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/world_changes/map_data.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;
using Kind = EventTracker::EVENT_TYPE;
using MapState = MapData::MapObject::MAP_OBJECT_STATE;
using MapType = MapData::MapObject::MAP_OBJECT_TYPE;

// Goes back to no list rather than an empty one: RefreshPickableItems takes a list that exists,
// even with nothing in it, as already built.
const engine::StaticReset kResetCache([] { PickableItem::m_pickableItems.reset(); });

constexpr float kNearestRange = 30;  // units
constexpr float kEatDelay = 0.6f;    // seconds
const engine::Layer kInteractable{"Interactable"};

Ref<PlayerController> Player() { return GameManager::ReturnPlayerRefrence(); }

void ShowThrowButton(bool show) {
    if (UISystem::itself) UISystem::itself->EnableThrowItemButton(show);
}

bool InScene(Scene scene) { return GameManager::itself && GameManager::itself->scene_type == scene; }

void Log(bool saveable, const Ref<InteractableObject>& interactable, MapState state) {
    if (saveable && interactable) MapData::AddEntry(*interactable, state, MapType::PICKABLE);
}

}  // namespace

Ref<InteractableObject> PickableItem::Interactable() {
    if (!m_interactable) m_interactable = object().Get<InteractableObject>();
    return m_interactable;
}

void PickableItem::OnStart() {
    Interactable();
    if (m_collider.empty()) m_collider = object().GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive);
    // Drops the shared list, so the next search finds this item too.
    m_pickableItems.reset();
    // Its update has work only once it is carried into another scene.
    SetIdle(!scene_changed);
}

void PickableItem::OnUpdate() {
    // The player may not exist yet in the new scene, so this tries again each update until it
    // does. The flag is cleared before PickItem, which makes the second pick-up happen once.
    if (!scene_changed || !Player()) return;
    scene_changed = false;
    SetIdle(true);
    PickItem();
}

void PickableItem::PickItem() {
    Ref<PlayerController> player = Player();
    if (!player) return;
    player->PickUpItem(this, static_cast<int>(actionType));
    // Puts back the layer that InteractableObject::SetNonInteractable replaces with the default
    // one.
    if (Interactable()) m_interactable->object().layer = kInteractable;
    ShowThrowButton(true);
    SetPhysicsActive(false);
    if (m_rigidbody) m_rigidbody->SetVelocity({});
    if (player->m_rigidbody) player->m_rigidbody->SetVelocity({});
    // Told last, once it is in the hand with its buttons: a step it completes may take it out again, and that stands.
    EventTracker::CallEvent({Kind::PICK_UP_ITEM, object()});
}

// Leaves the hand before physics comes back, then lets the mission react to the loss. Throw builds
// on this, so a thrown item also goes through the mission check.
void PickableItem::Interrupt() {
    object().SetParent(nullptr);
    SetPhysicsActive(true);
    CheckMissionRequirement();
}

void PickableItem::Throw(Vec3 direction, float force) {
    Interrupt();
    // In other scenes the item is just let go: no impulse, and no landing to log.
    if (!InScene(Scene::MAIN_MAP) && !InScene(Scene::TUTORIAL)) return;
    thrown = true;
    // The added up vector lifts a level throw into an arc. Direction (1, 0, 0) with force 2 gives
    // an impulse of (8, 8, 0).
    if (m_rigidbody) m_rigidbody->AddForce((direction + engine::kUp) * 4.f * force, engine::ForceMode::Impulse);
}

void PickableItem::SetDown(Vec3 position) {
    object().SetPosition(position);
    if (m_rigidbody) m_rigidbody->SetVelocity({});
    // Logged after the move, so the entry is made with the item already at its new place.
    if (Interactable() && m_interactable->m_prefabInstance) Log(isSaveable, m_interactable, MapState::EDIT);
}

void PickableItem::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Only a thrown item made from a template is logged, on its first contact; clearing the flag
    // afterwards keeps later bounces out of the log.
    if (!thrown || !Interactable() || !m_interactable->m_prefabInstance) return;
    Log(isSaveable, m_interactable, MapState::EDIT);
    thrown = false;
}

void PickableItem::Eat() {
    const Ref<PlayerController> player = Player();
    if (!player) return;
    SetPhysicsActive(false);
    ShowThrowButton(false);
    player->Eat(this);
    // The removal is logged at once, while the object itself lives on until the routine has waited
    // out kEatDelay.
    Log(isSaveable, Interactable(), MapState::REMOVED);
    StartRoutine(EatAfterDelay());
}

engine::Routine PickableItem::EatAfterDelay() {
    co_await engine::Seconds(kEatDelay);
    if (const Ref<PlayerController> player = Player()) player->ChangeState(PlayerController::PLAYER_STATE::IDLE, true);
    // The event and the mission check both use the item, so they come before Destroy. The check
    // follows the event and so judges the mission as the event left it.
    EventTracker::CallEvent({Kind::EAT, object()});
    CheckMissionRequirement();
    engine::Destroy(object());
}

void PickableItem::RemoveItem() {
    ShowThrowButton(false);
    Log(isSaveable, Interactable(), MapState::REMOVED);
    engine::Destroy(object());
}

void PickableItem::SetPhysicsActive(bool state) {
    for (const Ref<engine::Collider>& collider : m_collider) {
        if (collider) collider->SetEnabled(state);
    }
    if (m_rigidbody) m_rigidbody->is_kinematic = !state;
}

// Looks at the objective before the current one. With current index 3, objective 2 is asked
// whether this item was its target; at index 0 there is none before, so the answer is false. It is
// also false when the mission takes place in another scene or the current objective is an INTERACT
// one.
bool PickableItem::MissionStillNeedsIt() const {
    if (!MissionManager::itself) return false;
    Mission* mission = MissionManager::itself->ReturnCurrentMission().m_mission;
    if (!mission || !InScene(mission->ReturnMissionLocation())) return false;
    const Objective* current = mission->ReturnCurrentObjective();
    const int previous = mission->ReturnCurrentObjectiveIndex() - 1;
    if (!current || current->m_objectiveCompletionEvent.eventType == Kind::INTERACT || previous < 0) return false;
    const Objective* before = mission->ReturnObjectiveByIndex(previous);
    return before && before->CheckIfItemDroppedIsObjective(*this);
}

void PickableItem::CheckMissionRequirement() {
    if (!MissionStillNeedsIt()) return;
    // MissionStillNeedsIt has already found the manager and the mission, so neither is tested
    // again here.
    Mission* mission = MissionManager::itself->ReturnCurrentMission().m_mission;
    mission->SetObjectiveIndex(mission->ReturnCurrentObjectiveIndex() - 1);
}

void PickableItem::RefreshPickableItems(bool forced) {
    if (m_pickableItems && !forced) return;
    m_pickableItems = engine::Scenes::FindAll<PickableItem>(engine::Search::IncludeInactive);
}

Ref<PickableItem> PickableItem::ReturnNearestPickableItemByType(ITEM_TYPE type) {
    // Fish force a new scene search on each call; other kinds reuse the list until an item's start
    // drops it. Either way the list exists afterwards, which the loop relies on.
    RefreshPickableItems(type == ITEM_TYPE::FISH);
    Ref<PlayerController> player = Player();
    if (!player) return nullptr;
    const Vec3 from = player->object().Position();
    float nearest = kNearestRange;
    bool found = false;
    for (const Ref<PickableItem>& item : *m_pickableItems) {
        if (!item || item->itemType != type) continue;
        const float distance = engine::Distance(from, item->object().Position());
        // An item at exactly 30 units still counts, and on a tie the earlier one stays. Distances
        // 12, 12 and 8 take the first, skip the second and end with the third.
        if (distance > kNearestRange || (found && distance >= nearest)) continue;
        nearest = distance;
        found = true;
        m_nearestTarget = item;
    }
    return m_nearestTarget;
}

void PickableItem::KeepItemOnSceneLoad() {
    if (!isSaveable) return;
    // Gone from the scene it leaves, which would otherwise build it again on the next visit; and a new id, so that
    // it is not taken for the removed one wherever it arrives, nor meets its own copy there.
    Log(isSaveable, Interactable(), MapState::REMOVED);
    if (const Ref<ObjectMapData> data = object().Get<ObjectMapData>()) {
        // SetPersistentID returns at once while isSet is true, so it must be cleared first. This
        // has to follow the Log call above, which files the removal under the old id.
        data->isSet = false;
        data->SetPersistentID();
    }
    object().SetParent(nullptr);
    engine::Scenes::KeepAcrossLoads(object());
    sceneLoadedListener_ = engine::Scenes::loaded.Add(*this, &PickableItem::OnSceneLoaded);
}

void PickableItem::OnSceneLoaded(int scene) {
    // Listens for a single load; staying registered would run this again at each later one.
    engine::Scenes::loaded.Remove(sceneLoadedListener_);
    const auto type = static_cast<Scene>(scene);
    // The selection scenes end the carrying, so the item is destroyed there instead of waiting for
    // a player.
    if (type == Scene::CHARACTER_SELECTION || type == Scene::CAR_SELECTION) {
        engine::Destroy(object());
        return;
    }
    scene_changed = true;
    // Wakes the update that OnStart or an earlier pick-up had put to sleep; the pick-up itself is
    // left to OnUpdate.
    SetIdle(false);
}

}  // namespace game
