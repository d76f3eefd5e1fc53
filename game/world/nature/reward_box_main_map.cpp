/*
 * Offers a gift in a dialog, plays a rewarded ad when the player accepts, and once the ad is
 * completed saves the opened flag and runs a short reward sequence. Control passes through
 * callbacks: the dialog calls AcceptReward or DeclineReward, the ad calls GiveReward, and a
 * routine waits before it hands the camera and the player back. Declining, an unfinished ad and
 * the end of the sequence all close through EnableRewardWindow(false). Animation clip events,
 * matched by name, make the character jump and spawn food, which OnUpdate then brings in along two
 * curves.
 */
#include "game/world/nature/reward_box_main_map.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/world_changes/map_data.h"
#include "game/world/characters/character.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/slots/ad_location.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;

Ref<PlayerController> Player() { return GameManager::ReturnPlayerRefrence(); }

void CameraTo(const Ref<Object>& pose) {
    if (PlayerCameraController::itself && pose)
        PlayerCameraController::itself->SetToCinematicCamera(pose->Position(), pose->Rotation(), nullptr, false, 1);
}

void CloseDialog(bool cameraReturnToIdle) {
    if (DialogUI::itself) DialogUI::itself->SetDialogUIActive(false, nullptr, {}, {}, {}, cameraReturnToIdle);
}

}  // namespace

// A key that was never saved reads as 0, so a new box counts as closed.
bool RewardBoxMainMap::IsOpened() const { return Kestrune::SavedData::GetIntOrDefault(giftName, 0) == 1; }

void RewardBoxMainMap::OnCreate() {
    // A scene opened first, with no loader before it, may create the box before its game manager opens the store.
    Kestrune::SavedData::Init();
    m_animator = object().Get<engine::Animator>();
    if (IsOpened()) {
        if (m_reward) {
            // Detached before the scale is set: without a parent, the local scale is also the size
            // in the world, whatever scale the box has.
            m_reward->SetParent(nullptr, engine::Keep::WorldPose);
            m_reward->SetLocalScale(engine::kOne);
        }
        for (const Ref<engine::ParticleSystem>& fx : m_FX) {
            if (fx) fx->object().SetActive(false);
        }
        LoadAsUnlocked();
        return;
    }
    if (m_ocuppiedZone) m_ocuppiedZone->object().SetActive(true);
    if (m_animator) m_animator->SetTrigger("close");
}

void RewardBoxMainMap::LoadAsUnlocked() {
    if (m_animator) m_animator->SetBool("Unlocked", true);
    DisableBoxFX();
}

void RewardBoxMainMap::DisableBoxFX() {
    for (const Ref<engine::ParticleSystem>& fx : m_FX) {
        if (fx) fx->Stop();
    }
}

// Opens the offer, or closes it and returns the player to idle. Closing does not touch the saved
// flag, so it serves both a declined and a granted gift.
void RewardBoxMainMap::EnableRewardWindow(bool state) {
    const Ref<PlayerController> player = Player();
    if (!state) {
        if (player) player->ChangeState(State::IDLE, true);
        if (DialogUI::itself) DialogUI::itself->SetAsAdOffer(false);
        CloseDialog(true);
        return;
    }
    // Stored before CameraTo below moves the camera, because ReturnFromReward steers back to this
    // pose; taken later, it could already be the cinematic one.
    if (PlayerCameraController::itself) {
        _initialCameraPos = PlayerCameraController::itself->object().Position();
        _initialCameraRot = PlayerCameraController::itself->object().Rotation();
    }
    if (player) player->ChangeState(State::CANT_WALK, true);
    UISystem::currentMenuState = UISystem::MENU_STATE::DIALOG;
    if (DialogUI::itself) {
        DialogUI::itself->SetAsAdOffer(true);
        CameraTo(m_cinematicCameraTarget);
        DialogUI::itself->SetDialogTexts("Gift", m_dialogPopUpText);
        // Of the three callbacks only the middle one accepts; the other two both decline, so every
        // way out of the dialog gives the player control again or leads to the ad.
        DialogUI::itself->SetDialogUIActive(true, nullptr, {*this, [this] { DeclineReward(); }},
                                            {*this, [this] { AcceptReward(); }}, {*this, [this] { DeclineReward(); }},
                                            true);
    }
    if (player && player->ReturnIfItemIsPicked() && player->m_animator) player->m_animator->SetTrigger("Pickup");
}

void RewardBoxMainMap::DeclineReward() { EnableRewardWindow(false); }

void RewardBoxMainMap::AcceptReward() {
    AnalyticsWrapper::TrackGiftAdUnlock(giftName);
    // When no ad can be shown the offer stays open; the player closes it by declining.
    Kestrune::AdServices::ShowAd(Kestrune::AdLocation::KEYWORD_REWARD_COINS,
                                 {*this, [this](bool completed) { GiveReward(completed); }});
}

// Receives the ad's outcome. An ad that was not completed only closes the window and leaves the
// flag unsaved, so IsOpened stays false.
void RewardBoxMainMap::GiveReward(bool completed) {
    if (!completed) {
        EnableRewardWindow(false);
        return;
    }
    // Saved before the sequence starts: if the scene is left during the wait, the box still loads
    // as opened next time.
    Kestrune::SavedData::SetInt(giftName, 1);
    Kestrune::SavedData::Save();
    if (m_animator) m_animator->SetTrigger("reward");
    DisableBoxFX();
    CameraTo(m_rewardCinematicCont);
    // Passes false where EnableRewardWindow passes true, so the dialog closes without asking for
    // the camera's return; ReturnFromReward does that after the wait.
    CloseDialog(false);
    SoundEffects::PlayInScene(&SoundEffects::quest_complete);
    if (UISystem::itself) {
        UISystem::itself->EnableThrowItemButton(false);
        UISystem::itself->SetZoomPlaceholderActive(false);
    }
    StartRoutine(ReturnFromReward());
}

// Waits 1.9 seconds, then undoes what the offer and GiveReward changed: camera, dialog, player
// state and the two controls. The throw button comes back only if the player is holding an item.
engine::Routine RewardBoxMainMap::ReturnFromReward() {
    co_await engine::Seconds(REWARD_SEQUENCE_SECONDS);
    if (PlayerCameraController::itself) {
        PlayerCameraController::itself->SetNewCinematicQuaternionAndPos(_initialCameraPos, _initialCameraRot);
        PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
    }
    EnableRewardWindow(false);
    const Ref<PlayerController> player = Player();
    if (UISystem::itself) {
        if (player && player->ReturnIfItemIsPicked()) UISystem::itself->EnableThrowItemButton(true);
    }
    if (m_char && m_char->m_animator) m_char->m_animator->SetBool("Waving", true);
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(true);
}

// Returns true only for the two names handled here; any other event is reported as not handled.
bool RewardBoxMainMap::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function == "SetCharJump") {
        SetCharJump();
    } else if (event.function == "SpawnFoodItem") {
        SpawnFoodItem();
    } else {
        return false;
    }
    return true;
}

void RewardBoxMainMap::SetCharJump() {
    if (m_char && m_char->m_animator) m_char->m_animator->SetTrigger("QuickJump");
}

void RewardBoxMainMap::SpawnFoodItem() {
    // One piece at a time: a repeated clip event adds nothing while the last food still exists.
    // Once that piece is destroyed the reference reads as empty and the next event serves again.
    if (m_currentFoodItem) return;
    // The upper bound is exclusive, so this picks index 0 to 3. If FOOD_ITEMS grows, the 4 must
    // grow with it.
    const char* name = FOOD_ITEMS[engine::Random().Int(0, 4)];
    const Ref<Object> food = engine::Templates::Load(std::string(MapData::PICKABLE_FOLDER) + name);
    if (!food) return;
    const Vec3 at = m_foodSpawnCont ? m_foodSpawnCont->Position() : object().Position();
    m_currentFoodItem = &engine::Instantiate(food, at, Quat(1, 0, 0, 0));
    if (m_appearFX) engine::Instantiate(m_appearFX, at, Quat(1, 0, 0, 0));
    deltaTimeFoodItemAppear = 0;
    animFoodApearAnimFinished = false;
    // Applied at once, so the food does not show at its template size before the first OnUpdate.
    m_currentFoodItem->SetLocalScale(Vec3(m_foodItemAppearScaleCurve.Evaluate(0)));
}

void RewardBoxMainMap::OnUpdate() {
    if (!m_currentFoodItem || animFoodApearAnimFinished) return;
    // Progress gains twice the frame time, so the entrance lasts half a second: a frame of 0.1
    // seconds adds 0.2.
    deltaTimeFoodItemAppear = engine::Clamp01(deltaTimeFoodItemAppear + 2 * engine::Time::Delta());
    const float t = deltaTimeFoodItemAppear;
    const Vec3 at = m_foodSpawnCont ? m_foodSpawnCont->Position() : object().Position();
    m_currentFoodItem->SetLocalScale(Vec3(m_foodItemAppearScaleCurve.Evaluate(t)));
    m_currentFoodItem->SetPosition(at + Vec3(0, m_foodItemAppearPositionCurve.Evaluate(t), 0));
    // The clamp makes the last step land exactly on 1, so both curves reach their end values. From
    // then on the food's position is no longer written here and other code can move it.
    if (t >= 1) animFoodApearAnimFinished = true;
}

}  // namespace game
