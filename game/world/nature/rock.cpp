/*
 * Claims a grid cell for a rock, wears the rock down hit by hit and turns it into stone loot.
 * MineRock only puts the player into the mining state; each Hit takes one health and shows the
 * matching stage, and the last one logs the removal, frees the cell, drops the loot and destroys
 * the object. A race car takes the same path with health set to 0 beforehand. FreeNode runs both
 * on breaking and in OnDestroy, and clears its node so that the second call does nothing.
 */
#include "game/world/nature/rock.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/world_changes/map_data.h"
#include "game/world/nature/nature_shared.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/resources/inventory.h"

namespace game {

using Tool = PlayerToolManager::PLAYER_TOOLS;
using State = PlayerController::PLAYER_STATE;

// With 3 stages, 6 health gives 3 - 2 - 1 = 0, the whole rock; 4 gives about 0.67, so stage 1; 1
// gives about 1.67, so stage 2, the last. The clamp catches counts that do not fit: 2 stages at 6
// health give -2, shown as stage 0.
int Rock::StageForHealth(int health, int stages) {
    if (stages <= 0) return 0;
    const float at = static_cast<float>(stages) - static_cast<float>(health) / static_cast<float>(stages) - 1;
    return engine::ClampInt(engine::RoundToInt(at), 0, stages - 1);
}

// A negative custom count is passed on and drops nothing, because the callers' loops then never
// run.
int Rock::LootCount(int custom) { return custom != 0 ? custom : engine::Random().Int(2, STONES_TO_DROP); }

void Rock::OnStart() {
    m_node = WorldGrid::itself ? WorldGrid::itself->ReturnNodeAtWorldPosition(object().Position()) : nullptr;
    m_interactable = object().Get<InteractableObject>();
    object().SetLocalScale(Vec3(engine::Random().Float(0.4f, 0.6f)));
    // A rock without a free cell removes itself. The node is cleared first, so OnDestroy leaves
    // the cell to whatever already holds it.
    if (!m_node || m_node->IsOccupied()) {
        m_node = nullptr;
        engine::Destroy(&object());
        return;
    }
    m_node->SetOccupied(&object(), true, true, true);
    rockStates.clear();
    if (rockStatesPlaceholder) rockStates = rockStatesPlaceholder->Children();
    m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    health = MAX_HEALTH;
}

void Rock::OnDestroy() { FreeNode(); }

void Rock::FreeNode() {
    // A rock removed by the world-change log goes before it is ever mined: its cell must not stay taken.
    if (m_node && m_node->ReturnBindedObject().get() == &object()) m_node->SetOccupied(nullptr, false, true, true);
    m_node = nullptr;
}

void Rock::MineRock() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    if (nature::HasTool(Tool::PICKAXE)) {
        player->ChangeState(State::MINING, true);
    } else {
        player->Interrupt();
    }
}

void Rock::Hit() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    // A car's hit comes in with 0 and leaves -1, which still selects the last stage and counts as
    // broken below.
    --health;
    const int stages = static_cast<int>(rockStates.size());
    const int shown = StageForHealth(health, stages);
    if (m_animator) m_animator->SetTrigger("Hit");
    const Object& body = player->object();
    if (m_sparksParticle) {
        m_sparksParticle->object().SetPosition(body.Position() + body.Forward() * 0.5f + body.Up() * 0.5f);
        m_sparksParticle->Play();
    }
    if (m_particleSystem) m_particleSystem->Play();
    for (int i = 0; i < stages; ++i) {
        if (rockStates[i]) rockStates[i]->SetActive(i == shown);
    }
    if (health > 0) {
        nature::PlayRandom(&SoundEffects::stone_cutting);
        return;
    }
    SoundEffects::PlayInScene(&SoundEffects::stone_explodes);
    if (m_interactable) {
        // The entry is made from the rock's own InteractableObject, so it has to be written before
        // the object is destroyed.
        MapData::AddEntry(*m_interactable, MapData::MapObject::MAP_OBJECT_STATE::REMOVED,
                          MapData::MapObject::MAP_OBJECT_TYPE::RESOURCE);
    }
    player->ChangeState(State::IDLE, true);
    if (m_interactable) m_interactable->HighlightObject(false);
    // Not left to OnDestroy: the cell is free before the loot is tossed and the interactables are
    // refreshed.
    FreeNode();
    DropLoot();
    InteractableObject::RefreshInteractableObjects();
    engine::Destroy(&object());
}

void Rock::DropLoot() {
    const Ref<LootableObject> loot =
        ResourceSystem::itself ? ResourceSystem::itself->ReturnLootObject(ResourceSystem::RESOURCE_TYPE::STONE)
                               : nullptr;
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
    if (!loot) return;
    const Vec3 at = object().Position();
    for (int i = 0, count = LootCount(customLootDropCount); i < count; ++i) nature::TossLoot(loot, at, at);
}

void Rock::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) BreakByCar(*collision.collider);
}

void Rock::OnTriggerEnter(engine::Collider& other) { BreakByCar(other); }

void Rock::BreakByCar(const engine::Collider& other) {
    // Health at or below 0 means the rock has already broken, so a second contact with the car
    // brings no second load of loot.
    if (health <= 0 || other.object().tag != "race_car") return;
    health = 0;
    Hit();
}

}  // namespace game
