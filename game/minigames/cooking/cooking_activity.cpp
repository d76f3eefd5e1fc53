/*
 * Turns the item the player carries into its cooked form. StartCooking takes it out of the hand,
 * OnUpdate flies it to the cooker within a second and starts the animation, and that animation's
 * clip event calls FinishCooking, which swaps the item for the dish and closes through
 * EndActivity. Without a cookable item a dialog is shown instead and the activity ends when it
 * closes. The state field keeps a second start out until the first is over.
 */
#include "game/minigames/cooking/cooking_activity.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"

namespace game {

namespace {

using State = CookingActivity::COOKING_STATE;
using PlayerState = PlayerController::PLAYER_STATE;

constexpr const char* kCookedLine = "Mm, I can't wait to taste it!";
const Vec3 kDefaultCameraOffset{0, -1.5f, 4};

}  // namespace

void CookingActivity::OnStart() {
    state = State::DISABLED;
    player_controller = GameManager::ReturnPlayerRefrence();
}

bool CookingActivity::OnClipEvent(const engine::ClipEvent& event) {
    // Only this event name is taken; false tells the caller that another one was not handled here.
    if (event.function != "FinishCooking") return false;
    FinishCooking();
    return true;
}

void CookingActivity::MoveCamera() const {
    if (!PlayerCameraController::itself) return;
    // The default offset is added in world axes, so it does not turn with the cooker.
    const Vec3 position =
        m_customCameraRotation ? m_customCameraRotation->Position() : object().Position() + kDefaultCameraOffset;
    const Quat rotation = m_customCameraRotation ? m_customCameraRotation->Rotation() : object().Rotation();
    PlayerCameraController::itself->SetToCinematicCamera(position, rotation, nullptr, false, 1);
}

void CookingActivity::StartCooking() {
    if (state != State::DISABLED) return;
    // Looked up again in case there was no player yet at OnStart.
    if (!player_controller) player_controller = GameManager::ReturnPlayerRefrence();
    if (!player_controller) return;
    cook_item = player_controller->m_item;
    if (UISystem::itself) UISystem::itself->EnableThrowItemButton(false);
    player_controller->ChangeState(PlayerState::CANT_WALK, true);
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(false);
    if (cook_item && cook_item->after_cook_object) {
        MoveCamera();
        start_pos = cook_item->object().Position();
        end_pos = food_cont ? food_cont->Position() : object().Position();
        // The item is let go and its physics stopped before the flight, as OnUpdate sets its
        // position by hand each frame.
        cook_item->Interrupt();
        cook_item->SetPhysicsActive(false);
        // Out of the hand for good, so that nothing the player does next drops it off the cooker.
        if (player_controller->m_item == cook_item) player_controller->m_item = {};
        ani_timer = 0;
        state = State::START;
        return;
    }
    // An item with no cooked form is thrown down, and the reference dropped so that no later step
    // takes it for food.
    if (cook_item) player_controller->Throw();
    cook_item = {};
    MoveCamera();
    if (DialogUI::itself) {
        DialogUI::itself->SetDialogTexts("", {DialogTexts::COOKING_NEEDS_FOOD_ITEM});
        DialogUI::itself->SetDialogUIActive(true, nullptr, {*this, [this] { EndActivity(); }}, {}, {}, true);
        state = State::DIALOG;
    } else {
        // DIALOG is set before EndActivity because that shows the cooked line in any other state,
        // and nothing was cooked here.
        state = State::DIALOG;
        EndActivity();
    }
}

void CookingActivity::OnUpdate() {
    if (state != State::START) return;
    // The item can be gone before it lands. Ending here keeps the player from being left in
    // CANT_WALK.
    if (!cook_item) {
        EndActivity();
        return;
    }
    Object& item = cook_item->object();
    cook_item->SetPhysicsActive(false);
    // With the default curve the item is halfway and one unit above the straight line after half a
    // second, and back on the line at the end.
    item.SetPosition(engine::Lerp(start_pos, end_pos, engine::Clamp01(ani_timer)) +
                     Vec3(0, throw_curve.Evaluate(ani_timer), 0));
    ani_timer += engine::Time::Delta();
    if (ani_timer < 1) return;
    // The position above was set before the timer moved on, so the last step is made exact here.
    item.SetPosition(end_pos);
    if (food_cont) item.SetParent(food_cont);
    state = State::COOKING;
    if (animator) animator->SetTrigger("start");
    SoundEffects::PlayInScene(&SoundEffects::cooking);
}

void CookingActivity::FinishCooking() {
    if (cook_item && cook_item->after_cook_object) {
        // The place and the prefab are read before the raw item is destroyed, since both come from
        // it.
        const Vec3 at = cook_item->object().Position();
        const Prefab cooked = cook_item->after_cook_object;
        engine::Destroy(cook_item->object());
        currentlyCookedItem = &engine::Instantiate(cooked, at, Quat(1, 0, 0, 0), food_cont);
        currentlyCookedItem->SetActive(true);
        PickableItem::RefreshPickableItems(true);
    }
    cook_item = {};
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::COOK, nullptr});
    if (m_finishFX) m_finishFX->Play();
    // Comes after the COOK event, so it looks at whichever objective is current once that has been
    // raised.
    CheckIfNextObjectiveEatCookedObject(currentlyCookedItem);
    if (player_controller && player_controller->m_animator) player_controller->m_animator->SetTrigger("Clap");
    EndActivity();
}

void CookingActivity::CheckIfNextObjectiveEatCookedObject(Ref<Object> cooked) {
    if (!MissionManager::itself) return;
    Mission* mission = MissionManager::itself->ReturnCurrentMission().m_mission;
    if (!mission || !mission->missionStarted) return;
    const int index = mission->currentObjective;
    // The index can lie outside the list, so it is checked before the objective is fetched.
    if (index < 0 || index >= mission->ReturnObjectiveCount()) return;
    Objective* objective = mission->ReturnObjectiveByIndex(index);
    if (objective && objective->m_objectiveCompletionEvent.eventType == EventTracker::EVENT_TYPE::EAT)
        objective->m_objectiveCompletionEvent.eventObject = cooked;
}

void CookingActivity::EndActivity() {
    // The state is tested before it is reset below, as it tells a cooked dish from the dialog
    // about missing food.
    if (state != State::DIALOG && DialogUI::itself) {
        DialogUI::itself->SetDialogTexts("", {kCookedLine});
        DialogUI::itself->SetDialogUIActive(true, nullptr,
                                            {*this,
                                             [this] {
                                                 if (player_controller)
                                                     player_controller->ChangeState(PlayerState::IDLE, true);
                                             }},
                                            {}, {}, true);
    }
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(true);
    state = State::DISABLED;
    if (player_controller) player_controller->ChangeState(PlayerState::IDLE, true);
}

// Only the parent is cleared: ReturnCookedItem still gives the dish afterwards.
void CookingActivity::ClearCookedFoodParent() {
    if (currentlyCookedItem) currentlyCookedItem->SetParent(nullptr);
}

void CookingActivity::Interupt() {}

}  // namespace game
