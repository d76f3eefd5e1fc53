/*
 * Finishes missions through a real MissionManager and checks what the completion panel shows, pays
 * and unlocks. The fixture builds the inventory, player, resource HUD and panel; a test hands its
 * missions to Start, and a SPEAK event aimed at the shared giver finishes the current one. The
 * panel then comes up while the chain stays on that mission, until a tap on continue pays the
 * reward and moves on. The menu state is read from UISystem, since the panel and the photo mode
 * both act on it.
 */
#include "game/core/collection_book/mission_complete_ui.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/player_controller.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/photo/photo_mode.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/lootable_object.h"
#include "game/world/resources/resource_system.h"
#include "tests/game/support/hud_fixture.h"

namespace tests {
namespace {

using game::EventTracker;
using game::Mission;
using game::MissionCompleteUI;
using game::MissionManager;
using game::MissionReward;
using game::Objective;
using Kind = EventTracker::EVENT_TYPE;
using Type = game::ResourceSystem::RESOURCE_TYPE;
using Tool = game::PlayerToolManager::PLAYER_TOOLS;
using Menu = game::UISystem::MENU_STATE;
using PlayerState = game::PlayerController::PLAYER_STATE;
using PhotoState = game::PhotoMode::PHOTO_MODE_STATE;

void BuildCoin(Object& root) { root.Add<game::LootableObject>().resourceType = Type::COIN; }
// Ties the path to a builder that makes a bare LootableObject of type COIN. A reward of 3 coins is
// expected to put three such objects in the scene, which is what Pieces counts.
const engine::Template kCoinLoot{"LootableItems/Coin", BuildCoin};

// One objective done by a SPEAK with the given object, paid with the reward.
Mission Chapter(std::string name, Ref<Object> giver, MissionReward reward) {
    Mission mission;
    mission.missionName = std::move(name);
    // Being the sole objective, it lets one CallEvent with this giver finish the whole mission.
    // The chapters of a chain share the giver, so the tests tell them apart by title, reward and
    // index.
    Objective talk({Kind::SPEAK, giver});
    talk.objectiveName = "Say hello";
    mission.m_objectives = {talk};
    mission.SetMissionReward(std::make_shared<const MissionReward>(std::move(reward)));
    return mission;
}

// Leaves the tool at its default, while the axe reward further down sets a tool and leaves
// rewardResource alone. The panel chooses its text and icon by that difference.
MissionReward Coins(int count) {
    MissionReward reward;
    reward.rewardName = "Coins";
    reward.rewardResource = game::Resource(Type::COIN, count);
    return reward;
}

class MissionCompleteTest : public HudTest {
protected:
    // The giver has a member initializer, so Baker exists before this body runs. The coin
    // placeholder is assigned before resources.Init, and the panel has all its parts before
    // RunFrames gives it its first frames.
    MissionCompleteTest() {
        game::Inventory::Init();
        NewObject("Player", {3, 0, 3}).Add<game::PlayerController>();
        Object& hud = NewObject("HUD");
        auto& resources = hud.Add<game::ResourceSystem>();
        Object& coins = hud.AddChild("CoinResourcePlaceholder", {20, 10, 0});
        coins.AddChild("Count").Add<engine::Text>();
        resources.coinPlaceholderUI = coins;
        resources.Init();

        Object& canvas = NewObject("Canvas");
        MakeCanvas(canvas);
        Object& panelRoot = Box(canvas, "MissionComplete", {0, 0}, {1280, 720});
        panelRoot.Add<engine::Image>();
        panel = &panelRoot.Add<MissionCompleteUI>();
        panel->m_missionTitle = &panelRoot.AddChild("Title").Add<engine::Text>();
        panel->m_rewardItemText = &panelRoot.AddChild("RewardText").Add<engine::Text>();
        panel->m_rewardItemIcon = &panelRoot.AddChild("RewardIcon").Add<engine::Image>();
        panel->m_rewardItemCont = &panelRoot.AddChild("RewardFrame").Add<engine::Image>();
        panel->m_coinIconImage = &panelRoot.AddChild("Coin").Add<engine::Image>();
        panel->m_continueBtn = AddButton(panelRoot, "Continue", {540, 60}, {200, 100});
        // The button can still be tapped while the panel pops off, so SetAnimationInActive may be
        // called again for the same mission and has to ignore the repeat.
        panel->m_continueBtn->on_click.Bind(*panel, &MissionCompleteUI::SetAnimationInActive);
        RunFrames();
    }

    // The objective text and the chain are set before Init, so the manager already has its first
    // mission when it is initialised.
    MissionManager& Start(std::vector<Mission> chain) {
        Object& root = NewObject("Missions");
        auto& manager = root.Add<MissionManager>();
        manager.m_missionObjective = &root.AddChild("Objective").Add<engine::Text>();
        manager.m_missions = std::move(chain);
        MissionManager::Init();
        return manager;
    }
    void TapContinue() { Tap(panel->m_continueBtn); }
    // Counts loot of every type, not just coins, so a result of 0 also shows that a tool reward
    // dropped nothing at all.
    static int Pieces() { return static_cast<int>(Scenes::FindAll<game::LootableObject>().size()); }

    Ref<MissionCompleteUI> panel;
    Object& giver = NewObject("Baker");
};

// The rewards 3, 5 and 7 differ so that a wrong payment shows in the count. If both taps worked,
// the index would reach 2, which the third chapter makes a valid place to land; index 1 with 3
// pieces means one tap worked.
TEST_F(MissionCompleteTest, TheFinishedMissionWaitsOnThePanelAndOnlyTheFirstContinuePays) {
    MissionManager& manager = Start({Chapter("Bake a cake", giver, Coins(3)), Chapter("Fetch", giver, Coins(5)),
                                     Chapter("Later", giver, Coins(7))});
    EventTracker::CallEvent({Kind::SPEAK, giver});
    // No frame is run between the event and these checks, so the panel, the menu state and the
    // manager's DISABLED state must all be set within CallEvent.
    ASSERT_TRUE(panel->IsMissionCompleteEnabled());
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::MISSION_COMPLETE);
    EXPECT_EQ(manager.missionsState, MissionManager::MISSIONS_STATE::DISABLED);
    EXPECT_EQ(panel->m_missionTitle->GetText(), "Bake a cake");
    // A resource reward shows its count, not its rewardName, and lights the coin icon in place of
    // the item icon.
    EXPECT_EQ(panel->m_rewardItemText->GetText(), "3");
    EXPECT_TRUE(panel->m_coinIconImage->object().IsActive());
    EXPECT_FALSE(panel->m_rewardItemIcon->object().IsActive());
    EXPECT_EQ(manager.ReturnCurrentMission().currentMissionIndex, 0) << "the chain waits for continue";

    TapContinue();
    // The panel is still on screen while it pops off: a second tap lands on continue again.
    TapContinue();
    EXPECT_FALSE(panel->IsMissionCompleteEnabled());
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::NONE);
    EXPECT_EQ(manager.ReturnCurrentMission().currentMissionIndex, 1) << "one mission on, not two";
    EXPECT_EQ(Pieces(), 3) << "one payment";
    // The inventory is read after the last piece has left the scene, when all 3 coins must have
    // arrived.
    ASSERT_TRUE(RunUntil([] { return Pieces() == 0; }, 5));
    EXPECT_EQ(game::Inventory::itself->ReturnResourceFromInventoryByType(Type::COIN)->resourceCount, 3);
}

TEST_F(MissionCompleteTest, AToolRewardShowsItsIconAndDropsNothing) {
    // With no resource set, the panel shows rewardName and the item icon, and continue has no
    // pieces to drop.
    MissionReward axe;
    axe.rewardName = "Axe";
    axe.tool = Tool::AXE;
    MissionManager& manager = Start({Chapter("Chop", giver, axe), Chapter("Next", giver, Coins(1))});
    EventTracker::CallEvent({Kind::SPEAK, giver});
    ASSERT_TRUE(panel->IsMissionCompleteEnabled());
    EXPECT_EQ(panel->m_rewardItemText->GetText(), "Axe");
    EXPECT_TRUE(panel->m_rewardItemIcon->object().IsActive());
    EXPECT_FALSE(panel->m_coinIconImage->object().IsActive());
    TapContinue();
    EXPECT_EQ(manager.ReturnCurrentMission().currentMissionIndex, 1);
    EXPECT_EQ(Pieces(), 0);
}

// A mission finished while the camera is up: the panel takes the screen from photo mode, holds the player still,
// and lets them walk again on continue.
TEST_F(MissionCompleteTest, ThePanelLeavesPhotoModeAndHoldsThePlayerUntilContinue) {
    auto& photo = NewObject("PhotoMode").Add<game::PhotoMode>();
    RunFrames();
    Start({Chapter("Snap", giver, Coins(1)), Chapter("Next", giver, Coins(1))});
    const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
    photo.SetPhotoModeActive(true);
    // Without this the DISABLED check below would also pass if photo mode had never come on.
    ASSERT_EQ(photo.state, PhotoState::ENABLED);

    EventTracker::CallEvent({Kind::SPEAK, giver});
    ASSERT_TRUE(panel->IsMissionCompleteEnabled());
    EXPECT_EQ(photo.state, PhotoState::DISABLED);
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::MISSION_COMPLETE);
    EXPECT_EQ(player->playerState, PlayerState::CANT_WALK);

    TapContinue();
    EXPECT_EQ(player->playerState, PlayerState::IDLE);
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::NONE);
}

TEST_F(MissionCompleteTest, ContinueWhileHiddenAndNoMissionDoNothing) {
    MissionManager& manager = Start({Chapter("One", giver, Coins(2)), Chapter("Two", giver, Coins(2))});
    // A null mission must leave the panel hidden. The first mission is still unfinished here, so a
    // tap at the place of the hidden button may neither move the index from 0 nor pay.
    panel->SetMissionCompletionUIActive(nullptr);
    EXPECT_FALSE(panel->IsMissionCompleteEnabled());
    TapContinue();
    EXPECT_EQ(manager.ReturnCurrentMission().currentMissionIndex, 0);
    EXPECT_EQ(Pieces(), 0);
}

}  // namespace
}  // namespace tests
