/*
 * Decides, while the mask is ENABLED, which objects to draw see-through around a character.
 * OnUpdate picks one of two tests at intervals: with no inhabitant bound, a line cast to the
 * camera finds one blocker, kept in m_ObjectToMask; with one bound, distances fill
 * m_buildingsMaskedByCharacter. Both act on the objects themselves and on TransparentFXCamera,
 * which masks share. Giving an object up therefore ends in ReassertOthers, where masks that still
 * hold it claim it again.
 */
#include "game/core/camera/character_mask.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/characters/character.h"

namespace game {

namespace {

// An inhabitant turns buildings see-through only while the player is this close (squared, horizontal).
constexpr float kNearPlayerSqr = 80;
// Buildings this close to the inhabitant (squared, horizontal) and in front of it turn see-through.
constexpr float kNearBuildingSqr = 70;

// Height is left out and no root is taken, so limits compared with this are squares: 70 stands for
// about 8.4 units and 80 for about 8.9.
float FlatDistanceSqr(Vec3 a, Vec3 b) { return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z); }

// Every object under the root that draws a mesh.
std::vector<Ref<Object>> RendererObjects(Object& root) {
    std::vector<Ref<Object>> found;
    for (const Ref<engine::MeshRenderer>& renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
        found.emplace_back(&renderer->object());
    }
    return found;
}

}  // namespace

// Both are looked up once. A camera or player missing at this point leaves its reference empty,
// and the test that needs it then returns early.
void CharacterMask::OnStart() {
    if (PlayerCameraController::itself) m_camera = &PlayerCameraController::itself->object();
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) m_player = &player->object();
}

void CharacterMask::SetMaskState(MASK_STATE state) {
    maskState = state;
    // OnUpdate does nothing once disabled, so the turning back has to happen here.
    if (state == MASK_STATE::DISABLED) SetMaskOff();
}

void CharacterMask::OnUpdate() {
    if (maskState != MASK_STATE::ENABLED) return;
    // Stands before the timer check, so in building mode the held object's parts are put on this
    // layer each frame, not only at a test.
    if (TransparentFXCamera::buildingMode() && m_ObjectToMask) {
        for (const Ref<Object>& part : RendererObjects(*m_ObjectToMask)) part->layer = engine::Layer::IgnoreRaycast();
    }
    maskUpdateDeltaTimer += engine::Time::Delta();
    if (maskUpdateDeltaTimer < MASK_UPDATE_TIMER) return;
    // Time past the limit is dropped: with 0.15 second frames the test runs on the second one, at
    // 0.3, and counting restarts from 0.
    maskUpdateDeltaTimer = 0;
    if (m_characterBinded) {
        TestInhabitantView();
    } else {
        TestPlayerView();
    }
}

void CharacterMask::TestPlayerView() {
    if (TransparentFXCamera::buildingMode() || !m_camera) return;
    const engine::RaycastHit hit =
        engine::Physics::Linecast(object().Position(), m_camera->Position(), {.mask = m_layerMask});
    if (!hit) {
        SetMaskOff();
        return;
    }
    // The collider's parent is the unit that gets masked, with the meshes under it. A parent
    // already held needs no work.
    const Ref<Object> blocker = hit.collider->object().Parent();
    if (!blocker || blocker == m_ObjectToMask) return;
    maskEnabled = true;
    // Has to come before the assignment below, as it turns back whatever m_ObjectToMask holds and
    // empties it.
    SetMaskOff();
    m_ObjectToMask = blocker;
    ShowThrough();
}

// Needs m_ObjectToMask set, since it is dereferenced unchecked; both callers see to that.
void CharacterMask::ShowThrough() const {
    for (const Ref<Object>& part : RendererObjects(*m_ObjectToMask)) {
        part->layer = engine::Layer("TransparentFX");
        TransparentFXCamera::AddMaskedBuildings(part);
    }
}

void CharacterMask::TestInhabitantView() {
    if (TransparentFXCamera::buildingMode()) {
        while (!m_buildingsMaskedByCharacter.empty()) TurnBuildingBack(m_buildingsMaskedByCharacter.back());
        return;
    }
    const Ref<Object> self = m_characterBinded->ReturnTransform();
    if (!self || !m_player || !BuildingData::itself) return;
    const Vec3 at = self->Position();
    if (FlatDistanceSqr(at, m_player->Position()) > kNearPlayerSqr) return;
    for (const Ref<Building>& building : BuildingData::itself->m_allBuildingsOnMap()) {
        if (!building) continue;
        const Vec3 spot = building->object().Position();
        // One still being put up has its model hidden; drawing it see-through would show it early.
        const bool built = building->buildingState() == Building::BUILDING_STATE::BUILT;
        // Lower z counts as in front. A building 3 units aside and 6 in front gives 9 + 36 = 45
        // and qualifies; 6 and 6 gives 72 and does not.
        if (built && spot.z < at.z && FlatDistanceSqr(spot, at) < kNearBuildingSqr) {
            building->SetRenderersActive(true, true);
            // A building that still qualifies comes through here at each test, so the search keeps
            // it in the list once.
            if (std::ranges::find(m_buildingsMaskedByCharacter, building) == m_buildingsMaskedByCharacter.end())
                m_buildingsMaskedByCharacter.push_back(building);
            TransparentFXCamera::AddMaskedBuildings(&building->object());
        } else if (std::ranges::find(m_buildingsMaskedByCharacter, building) != m_buildingsMaskedByCharacter.end()) {
            TurnBuildingBack(building);
        }
    }
}

void CharacterMask::TurnBuildingBack(const Ref<Building>& building) {
    std::erase(m_buildingsMaskedByCharacter, building);
    if (!building) return;
    building->SetRenderersActive(true, false);
    TransparentFXCamera::RemoveMaskedBuilding(&building->object());
    ReassertOthers(building->object());
}

bool CharacterMask::Holds(const Object& building) const {
    if (m_ObjectToMask.get() == &building) return true;
    return std::ranges::any_of(m_buildingsMaskedByCharacter,
                               [&](const Ref<Building>& held) { return held && &held->object() == &building; });
}

// Skips this mask and repeats the see-through call of the others that hold the building:
// ShowThrough for one found by line of sight, SetRenderersActive for an inhabitant's.
void CharacterMask::ReassertOthers(const Object& building) const {
    for (const Ref<CharacterMask>& other : engine::Scenes::FindAll<CharacterMask>()) {
        if (other.get() == this || !other->Holds(building)) continue;
        if (other->m_ObjectToMask.get() == &building) {
            other->ShowThrough();
            continue;
        }
        for (const Ref<Building>& held : other->m_buildingsMaskedByCharacter) {
            if (held && &held->object() == &building) held->SetRenderersActive(true, true);
        }
    }
}

void CharacterMask::SetMaskOff() {
    // An inhabitant that stops waving turns back what it made see-through, or it would stay so.
    while (!m_buildingsMaskedByCharacter.empty()) TurnBuildingBack(m_buildingsMaskedByCharacter.back());
    if (!m_ObjectToMask) return;
    const Ref<Object> previous = m_ObjectToMask;
    m_ObjectToMask = {};
    for (const Ref<Object>& part : RendererObjects(*previous)) {
        part->layer = engine::Layer::IgnoreRaycast();
        TransparentFXCamera::RemoveMaskedBuilding(part);
    }
    // Comes after the loop, which would otherwise undo what the other masks set again.
    ReassertOthers(*previous);
}

}  // namespace game
