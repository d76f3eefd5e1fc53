/*
 * Turns taps into ray casts until a character is chosen, then zooms in on it and changes the
 * scene. A tap goes through CharSelectable to its lock, which calls SelectChar here once the
 * character is unlocked. SelectChar sets the target rotation and characterSelected_, and that flag
 * switches OnUpdate from taps to Zoom.
 */
#include "game/core/selection/character_selection.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_selectable.h"
#include "game/core/sound/sound_effects.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr float kTapReach = 100;
constexpr float kChoiceDelay = 2;  // seconds from the choice to the scene change

}  // namespace

// The lock reaches the picker through this reference.
void CharacterSelection::OnCreate() { itself = this; }

void CharacterSelection::OnStart() {
    m_camera = object().Get<engine::Camera>();
    if (m_camera) currentFOV = m_camera->field_of_view;
    startRotation = object().Rotation();
}

void CharacterSelection::OnUpdate() {
    if (!characterSelected_) {
        if (!m_camera || !engine::Input::PointerDown()) return;
        // A tap on something drawn over the picker, such as an ad, is not meant for the present behind it.
        if (!GameManager::CheckIfClickIsValid()) return;
        const engine::Ray ray = m_camera->ScreenPointToRay(engine::Input::PointerPosition());
        const engine::RaycastHit hit = engine::Physics::Raycast(ray, kTapReach);
        if (!hit) return;
        if (const Ref<CharSelectable> selectable = hit.collider->object().Get<CharSelectable>()) selectable->Clicked();
        return;
    }
    if (!finishedAnimation_) Zoom();
}

void CharacterSelection::Zoom() {
    // Progress grows by 2 a second, so the zoom is complete after half a second and the view then
    // holds until the 2 seconds of kChoiceDelay are over.
    const float t = std::clamp(deltaDuration + engine::Time::Delta() * 2, 0.f, 1.f);
    deltaDuration = t;
    // From a field of view of 60, half the progress gives 60 + (10 - 60) * 0.5 = 35.
    if (m_camera) m_camera->field_of_view = currentFOV + (ZOOM_TARGET - currentFOV) * t;
    object().SetRotation(engine::Lerp(startRotation, lookRotation, t));
    transitionDuration += engine::Time::Delta();
    if (transitionDuration < kChoiceDelay) return;
    // Stops further calls of Zoom, so the scene change is requested only once.
    finishedAnimation_ = true;
    if (GameManager::itself)
        GameManager::itself->GoToNextScene(static_cast<int>(SceneList::ReturnSceneData().lastSceneIndex));
}

void CharacterSelection::SelectChar(Ref<Object> _charToSelect) {
    if (!_charToSelect) return;
    Object& character = *_charToSelect;
    // The selection screen looks up its current character by this same key and enum name.
    if (const Ref<Skin> skin = character.GetInChildren<Skin>(engine::Search::IncludeInactive)) {
        Kestrune::SavedData::SetString("CharcaterName", engine::EnumName(skin->m_skin));
    }
    if (const Ref<engine::Animator> animator = character.GetInChildren<engine::Animator>()) {
        animator->SetTrigger("WaveOnce");
    }
    if (m_selectionParticle) {
        m_selectionParticle->SetPosition(character.Position() - character.Forward() * 0.2f + engine::kUp * 0.7f);
        m_selectionParticle->SetActive(true);
    }
    // Aims 0.6 above the character's position rather than at its base.
    const Vec3 direction = engine::Normalized(character.Position() + engine::kUp * 0.6f - object().Position());
    lookRotation = engine::LookRotation(direction, engine::kUp);
    if (m_text) m_text->SetActive(false);
    characterSelected_ = true;
    if (GameManager::itself && GameManager::itself->sound_effects) {
        GameManager::itself->sound_effects->PlayRandomOneShot(GameManager::itself->sound_effects->char_pickup);
    }
}

}  // namespace game
