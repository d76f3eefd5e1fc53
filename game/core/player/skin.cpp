#include "game/core/player/skin.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr const char* kSkinsFolder = "PlayerSkins/";
constexpr const char* kSavedCharacterKey = "CharcaterName";

}  // namespace

void Skin::OnStart() {
    const Ref<engine::Animator> animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (!animator) return;
    const int face = animator->LayerIndex("Face");
    // Out of step, so that characters side by side do not blink together.
    if (face >= 0) animator->Play("Blink", face, engine::Random().Value());
}

Ref<Object> Skin::LoadSkin(CHARACTER_SKIN skin, bool load_saved) {
    std::string wanted(engine::EnumName(skin));
    // Before the store is loaded (a scene built for a picture) the default character stands in.
    if (load_saved && skin == CHARACTER_SKIN::DARK && Kestrune::SavedData::initialized()) {
        wanted = Kestrune::SavedData::GetString(kSavedCharacterKey, "DARK");
    }
    for (const Ref<Object>& model : engine::Templates::LoadAll(kSkinsFolder)) {
        const Ref<Skin> candidate = model->Get<Skin>();
        if (candidate && engine::EnumName(candidate->m_skin) == wanted) return &engine::Instantiate(model);
    }
    return {};
}

void RobotFaceBehaviour::OnStart() {
    m_faceMaterial = m_material;
    if (m_faceRenderer && m_faceMaterial) {
        if (m_faceRenderer->materials.size() < 2) m_faceRenderer->materials.resize(2, m_faceMaterial);
        m_faceRenderer->materials[1] = m_faceMaterial;
    }
}

void RobotFaceBehaviour::SetFaceOffset(float target) {
    if (m_faceMaterial) m_faceMaterial->SetFloat("_MainTex_offset_x", target);
}

}  // namespace game
