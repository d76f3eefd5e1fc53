#include "game/core/player/skin.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/objects/interactable_object.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr const char* kSkinsFolder = "PlayerSkins/";
constexpr const char* kSavedCharacterKey = "CharcaterName";
constexpr const char* kInteractionSpot = "InteractionPosition";
constexpr const char* kInteractableLayer = "Interactable";
constexpr const char* kAimMarker = "ShootTarget";

// The prototype of that skin, built on first use: only the skins asked for are built.
Ref<Object> SkinPrototype(std::string_view name) {
    const Ref<Object> model = engine::Templates::Load(std::string(kSkinsFolder) + std::string(name));
    const Ref<Skin> skin = model ? model->Get<Skin>() : Ref<Skin>{};
    return skin && engine::EnumName(skin->m_skin) == name ? model : Ref<Object>{};
}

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
    const Ref<Object> model = SkinPrototype(wanted);
    if (!model) return {};
    return &engine::Instantiate(model);
}

Ref<Object> Skin::LoadNPCFromPlayerSkins(CHARACTER_SKIN skin) {
    const Ref<Object> model = SkinPrototype(engine::EnumName(skin));
    const Ref<Object> spot = engine::Templates::Load(kInteractionSpot);
    if (!model || !spot) return {};
    // Copied under a sleeping holder, so that the player's own parts are gone before anything of the copy wakes:
    // a second PlayerController would be taken for the player.
    Object& holder = engine::NewObject("FriendHolder");
    holder.SetActive(false);
    Object& npc = engine::Instantiate(model, &holder);
    const Ref<PlayerController> controller = npc.Get<PlayerController>();
    const Ref<Object> head = controller ? controller->m_head : Ref<Object>{};
    engine::DestroyNow(controller);
    engine::DestroyNow(npc.Get<PlayerToolManager>());
    engine::DestroyNow(npc.Get<AnimatorMethodCaller>());
    engine::DestroyNow(npc.Get<engine::Rigidbody>());
    // Off the player's layer, which the photo camera leaves out; the body answers taps as a townsperson's does.
    npc.SetLayerRecursively(engine::Layer());
    npc.layer = engine::Layer(kInteractableLayer);
    npc.name = "Friend";
    if (const Ref<Object> aim = npc.Find(kAimMarker)) aim->SetActive(false);

    Object& talk = engine::Instantiate(spot, &npc);
    const Ref<InteractableObject> interactable = talk.Get<InteractableObject>();
    auto& character = npc.Add<Character>();
    character.npcType = Character::NPC_TYPE::CASUAL;
    character.characterName = "A Friend";
    character.m_head = head;
    character.m_animator = npc.GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    npc.Add<NPCMiniInteraction>();
    if (interactable) {
        interactable->Action = {};
        interactable->Action.Bind(character, &Character::Interact);
        interactable->m_objectToHighlight = &npc;
    }
    npc.SetParent({});
    engine::DestroyNow(&holder);
    return &npc;
}

void RobotFaceBehaviour::OnStart() {
    // Its own copy: copies of one model share the material, and each robot's face changes alone.
    m_faceMaterial = m_material ? m_material->Copy() : SharedMaterial();
    if (m_faceRenderer && m_faceMaterial) {
        if (m_faceRenderer->materials.size() < 2) m_faceRenderer->materials.resize(2, m_faceMaterial);
        m_faceRenderer->materials[1] = m_faceMaterial;
    }
}

void RobotFaceBehaviour::SetFaceOffset(float target) {
    if (m_faceMaterial) m_faceMaterial->SetFloat("texture_offset_x", target);
}

bool RobotFaceBehaviour::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function != "SetFaceOffset") return false;
    SetFaceOffset(event.number);
    return true;
}

}  // namespace game
