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

namespace game {

namespace {

// Every object under the root that draws a mesh.
std::vector<Ref<Object>> RendererObjects(Object& root) {
    std::vector<Ref<Object>> found;
    for (const Ref<engine::MeshRenderer>& renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
        found.emplace_back(&renderer->object());
    }
    return found;
}

}  // namespace

void CharacterMask::OnStart() {
    if (PlayerCameraController::itself) m_camera = &PlayerCameraController::itself->object();
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) m_player = &player->object();
}

void CharacterMask::SetMaskState(MASK_STATE state) {
    maskState = state;
    if (state == MASK_STATE::DISABLED) SetMaskOff();
}

void CharacterMask::OnUpdate() {
    if (maskState != MASK_STATE::ENABLED) return;
    if (TransparentFXCamera::buildingMode() && m_ObjectToMask) {
        for (const Ref<Object>& part : RendererObjects(*m_ObjectToMask)) part->layer = engine::Layer::IgnoreRaycast();
    }
    maskUpdateDeltaTimer += engine::Time::Delta();
    if (maskUpdateDeltaTimer < MASK_UPDATE_TIMER) return;
    maskUpdateDeltaTimer = 0;
    if (!m_characterBinded) TestPlayerView();
}

void CharacterMask::TestPlayerView() {
    if (TransparentFXCamera::buildingMode() || !m_camera) return;
    const engine::RaycastHit hit =
        engine::Physics::Linecast(object().Position(), m_camera->Position(), {.mask = m_layerMask});
    if (!hit) {
        SetMaskOff();
        return;
    }
    const Ref<Object> blocker = hit.collider->object().Parent();
    if (!blocker || blocker == m_ObjectToMask) return;
    maskEnabled = true;
    SetMaskOff();
    m_ObjectToMask = blocker;
    for (const Ref<Object>& part : RendererObjects(*blocker)) {
        part->layer = engine::Layer("TransparentFX");
        TransparentFXCamera::AddMaskedBuildings(part);
    }
}

void CharacterMask::SetMaskOff() {
    if (!m_ObjectToMask) return;
    for (const Ref<Object>& part : RendererObjects(*m_ObjectToMask)) {
        part->layer = engine::Layer::IgnoreRaycast();
        TransparentFXCamera::RemoveMaskedBuilding(part);
    }
    m_ObjectToMask = {};
}

}  // namespace game
