/*
 * Opens and closes the dress-up panel through one switch, SetUIActive, which the player trigger
 * calls with true and the close button with false. The switch moves the pet, camera, cursor, menu
 * state, player state and the other on-screen controls together, so each thing changed on opening
 * has its counterpart on closing. OnStart gathers the references the rest relies on, and isEnabled
 * holds which side the panel is on.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/joystick_manager.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "game/minigames/cars/customization_item.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;
using State = PlayerController::PLAYER_STATE;
using Popup = InteractableObject::INTERACTION_POPUP_VISIBILITY;

// Angles read back as 0..360, as the camera's pose is written in them.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    // fmod keeps the sign of its input, so negatives need one more turn: -30 stays -30 and becomes
    // 330, while 400 becomes 40.
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void PetSelection::OnStart() {
    // Inactive objects are included so that item buttons on hidden pages are in the list too.
    m_customizationItems = engine::Scenes::FindAll<CustomizationItem>(engine::Search::IncludeInactive);
    player_controller = GameManager::ReturnPlayerRefrence();
    if (dress_up_UI) m_animator = dress_up_UI->Get<engine::Animator>();
    if (m_closeButton) {
        m_closeButton->on_click.Add(*this, [this] {
            SetUIActive(false);
            if (m_closeButton) EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, &m_closeButton->object()});
        });
    }
    // Comes last, once the references are found and the close button is wired.
    object().SetActive(false);
}

void PetSelection::OnTriggerEnter(engine::Collider& other) {
    // SetUIActive raises isEnabled before it moves the player's body to the target, so an entry
    // caused by that move is ignored here.
    if (isEnabled || other.object().layer != engine::Layer("Player")) return;
    SetUIActive(true);
}

void PetSelection::SetUIActive(bool _state) {
    if (!object().IsActiveSelf()) object().SetActive(true);
    if (!player_controller) player_controller = GameManager::ReturnPlayerRefrence();
    // A carried item is let go before the player is placed at the target and loses the ability to
    // walk.
    if (player_controller && player_controller->ReturnIfItemIsPicked()) player_controller->Throw();
    if (MissionManager::itself) MissionManager::itself->SetMissionUIActive(!_state);
    // Hidden in both directions at first; the closing branch below shows it again.
    if (CollectionUI::itself) CollectionUI::itself->SetCollectionToggleState(false);
    isEnabled = _state;
    const Ref<PlayerPet> pet = PetManager::m_currentPetSelected;
    const Ref<PlayerCameraController> camera = PlayerCameraController::itself;
    if (_state) {
        if (pet) pet->object().SetActive(false);
        InteractableObject::SetInteractionButtonVisible(Popup::HIDDEN);
        JoystickManager::SetCursorState(JoystickManager::CURSOR_STATE::ENABLED);
        UISystem::currentMenuState = Menu::DRESS_UP;
        if (dress_up_target) {
            const Object& target = *dress_up_target;
            const Vec3 angles = target.WorldEuler();
            // Adding 167.5 degrees turns the camera almost back towards the target, 12.5 short of
            // a straight front view. The sum may pass 360: a yaw of 300 gives 467.5, the same
            // heading as 107.5.
            const Quat view = engine::Euler({Wrap360(angles.x), Wrap360(angles.y) + 167.5f, Wrap360(angles.z)});
            if (camera)
                camera->SetToCinematicCamera(target.Position() + target.Forward() * 3.5f + Vec3(0, 0.6f, 0), view, {},
                                             true, 1);
            if (player_controller) {
                if (Ref<engine::Rigidbody> body = player_controller->object().Get<engine::Rigidbody>()) {
                    body->SetPosition(target.Position());
                    body->SetRotation(target.Rotation());
                } else {
                    player_controller->object().SetPosition(target.Position());
                    player_controller->object().SetRotation(target.Rotation());
                }
            }
        }
        EventTracker::CallEvent({EventTracker::EVENT_TYPE::ENTER_DRESSUP, m_dressupRadiusCont});
        if (player_controller) player_controller->ChangeState(State::CANT_WALK, true);
    } else {
        if (pet) pet->object().SetActive(true);
        InteractableObject::SetInteractionButtonVisible(Popup::VISIBLE);
        JoystickManager::SetCursorState(JoystickManager::CURSOR_STATE::DISABLED);
        // Cleared only while it is still DRESS_UP, so a menu state set by other code in the
        // meantime survives the closing.
        if (UISystem::currentMenuState == Menu::DRESS_UP) UISystem::currentMenuState = Menu::NONE;
        if (CollectionUI::itself) CollectionUI::itself->SetCollectionToggleState(true);
        if (player_controller) player_controller->ChangeState(State::IDLE, true);
        if (camera) camera->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
    }
    if (m_animator) m_animator->SetBool("Enabled", _state);
}

void PetSelection::RefreshAllButtons() {
    for (const Ref<CustomizationItem>& item : m_customizationItems) {
        if (item) item->RefreshButton();
    }
}

}  // namespace game
