/*
 * Shows the panel for a finished mission and pays the reward when the player continues. Showing it
 * first ends whatever else may hold the screen, such as driving, a butterfly catch, the building
 * UI, the book or photo mode, and then locks the player. The reward waits in m_reward until
 * SetAnimationInActive takes it, releases the menu and the missions, saves, and hands out a tool
 * or drops loot. The flag missionCompleteUIisEnabled links the two halves: showing sets it and the
 * first continue clears it.
 */
#include "game/core/collection_book/mission_complete_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/ads_handler.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/collection/butterfly.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/photo/photo_mode.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "game/world/resources/lootable_object.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;
using Tool = PlayerToolManager::PLAYER_TOOLS;
using State = PlayerController::PLAYER_STATE;

void SetShown(const Ref<engine::Image>& image, bool shown) {
    // Switches the whole object of the image, so its children go with it.
    if (image) image->object().SetActive(shown);
}

}  // namespace

void MissionCompleteUI::OnCreate() {
    m_CompletionAnimator = object().Get<engine::Animator>();
    m_backgroundImage = object().Get<engine::Image>();
    itself = this;
}

void MissionCompleteUI::SetMissionCompletionUIActive(Mission* _mission) {
    if (!_mission) return;
    // While the panel is up its background catches the taps; continuing lets them through again.
    if (m_backgroundImage) m_backgroundImage->SetRaycastTarget(true);
    if (BuildingUI::itself) BuildingUI::itself->SetBuildingTableUIActive(false);
    // Set before the book is closed further down: that call resets the menu state only if it is
    // still COLLECTION_BOOK, so this value is kept.
    UISystem::currentMenuState = Menu::MISSION_COMPLETE;
    if (GameManager::itself && GameManager::itself->m_carController &&
        GameManager::itself->m_carController->isBeingDriven()) {
        GameManager::itself->m_carController->ExitCar();
    }
    missionCompleteUIisEnabled = true;
    SoundEffects::PlayInScene(&SoundEffects::quest_complete);
    if (Butterfly::m_catchedButterfly) Butterfly::m_catchedButterfly->EndInteraction();
    m_reward = _mission->ReturnReward();
    if (BuildingUI::itself) BuildingUI::itself->SetBuildingUIOff(true, true);
    if (CollectionUI::itself) CollectionUI::itself->ToggleCollectionUI(false);
    if (PhotoMode::itself) PhotoMode::itself->SetPhotoModeActive(false);
    if (MissionManager::itself) {
        // Missions stay disabled until the player continues, which sets them to ENABLED again.
        MissionManager::itself->missionsState = MissionManager::MISSIONS_STATE::DISABLED;
        MissionManager::itself->SetMissionUIActive(false);
    }
    if (m_missionTitle) m_missionTitle->SetText(_mission->ReturnMissionName());
    if (m_CompletionAnimator) m_CompletionAnimator->SetTrigger("Pop");
    // A mission may come without a reward; then the title is shown and the reward widgets are left
    // as they are.
    if (m_reward) {
        if (m_rewardItemText) m_rewardItemText->SetText(m_reward->ReturnName());
        // A tool goes before a resource, and SetAnimationInActive pays in the same order. Both
        // must agree, or the panel would promise something other than what is handed out.
        if (m_reward->ReturnTool() != Tool::EMPTY) {
            if (m_rewardItemIcon && m_reward->ReturnIcon()) m_rewardItemIcon->SetSprite(*m_reward->ReturnIcon());
            SetShown(m_coinIconImage, false);
            SetShown(m_rewardItemIcon, true);
            SetShown(m_rewardItemCont, true);
        } else if (m_reward->ReturnResource().resourceCount != 0) {
            SetShown(m_rewardItemIcon, false);
            SetShown(m_rewardItemCont, false);
            // Replaces the reward's name set above: a reward of 25 shows "25" beside the coin
            // icon.
            if (m_rewardItemText) m_rewardItemText->SetText(std::to_string(m_reward->ReturnResource().resourceCount));
            SetShown(m_coinIconImage, true);
        }
    }
    // The lock comes last because closing the book above can put the player into IDLE, which would
    // undo an earlier CANT_WALK.
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (player && !player->isMounted) {
        player->Interrupt();
        player->DeselectPickedItem();
        player->ChangeState(State::CANT_WALK, true);
    }
}

void MissionCompleteUI::SetAnimationInActive() {
    // The continue button stays tappable while the panel pops off: only the tap that closes it pays.
    if (!missionCompleteUIisEnabled) return;
    // Cleared before any other call, so a second tap, or a call back into this method from the
    // work below, returns at once.
    missionCompleteUIisEnabled = false;
    // Saving may start the next mission, which can show this panel again with its own reward.
    const std::shared_ptr<const MissionReward> reward = std::move(m_reward);
    m_reward.reset();

    if (m_backgroundImage) m_backgroundImage->SetRaycastTarget(false);
    if (AdsHandler::itself) AdsHandler::itself->ShowInterstitial();
    if (m_CompletionAnimator) m_CompletionAnimator->SetTrigger("PopOff");
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    // Read before saving, which may move on to another mission.
    const Mission* current =
        MissionManager::itself ? MissionManager::itself->ReturnCurrentMission().m_mission : nullptr;
    if (player && current && current->IsTransit()) player->ChangeState(State::CANT_WALK, true);
    // Released before saving, so that a panel the next mission opens keeps its lock.
    if (UISystem::currentMenuState == Menu::MISSION_COMPLETE) UISystem::currentMenuState = Menu::NONE;
    if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(true);
    if (MissionManager::itself) {
        // Has to come before SaveProgress: if saving shows the panel again, that sets DISABLED,
        // and enabling afterwards would overwrite it.
        MissionManager::itself->missionsState = MissionManager::MISSIONS_STATE::ENABLED;
        MissionManager::itself->SetMissionUIActive(true);
        MissionManager::itself->SaveProgress(true);
    }
    if (player && !player->isMounted) player->ChangeState(State::IDLE, true);
    // Showing switched the building mode off, toggle included; only a close-up's end would bring the toggle back,
    // and a mission that ends without one left the town with no build button.
    if (BuildingUI::itself) BuildingUI::itself->SetBuildingToggleActive(true);
    // Everything above also applies to a mission without a reward; only the sound and the payment
    // are left out.
    if (!reward) return;
    SoundEffects::PlayInScene(&SoundEffects::item_received);

    if (reward->ReturnTool() != Tool::EMPTY) {
        if (PlayerToolManager::itself) PlayerToolManager::itself->AddNewTool(reward->ReturnTool(), true);
        // A tool ends the payment, so a resource count in the same reward is not dropped as well.
        return;
    }
    const Resource& resource = reward->ReturnResource();
    if (resource.resourceCount == 0 || !ResourceSystem::itself) return;
    Ref<LootableObject> loot = ResourceSystem::itself->ReturnLootObject(resource.resourceType);
    if (!player || !loot) return;
    // Taken once, so the pieces all get the same centre even if the player moves.
    const Vec3 home = player->object().Position();
    // One piece is made for each unit: a count of 5 drops five copies, each starting at most 0.5
    // from the player along x and z, at the player's height.
    for (int i = 0; i < resource.resourceCount; ++i) {
        const float x = engine::Random().Float(-0.5f, 0.5f);
        const float z = engine::Random().Float(-0.5f, 0.5f);
        Object& copy = engine::Instantiate(Ref<Object>(&loot->object()), home + Vec3(x, 0, z), Quat());
        copy.Get<LootableObject>()->DropLoot(home, true);
    }
}

// Turns false as soon as the player continues, while the panel may still be popping off.
bool MissionCompleteUI::IsMissionCompleteEnabled() const { return missionCompleteUIisEnabled; }

}  // namespace game
