/*
 * Checks which tools the player owns, which one is shown in the hand, and how a new one is
 * celebrated. Ownership is kept in the inventory's playerTools list, while the tool manager
 * switches the tool objects on and off. A celebration ties three parts together: the player cannot
 * walk, the camera turns cinematic, and the animator caller's event gives both back. Build has to
 * run before the tools, the player or the rig are used.
 */
#include "game/core/player/player_tool_manager.h"

#include <algorithm>

#include "content/models/characters.h"
#include "engine/animation/animator.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/resources/inventory.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using Tool = game::PlayerToolManager::PLAYER_TOOLS;
using Scene = game::SceneList::SCENE_INDEX;
using CameraState = game::PlayerCameraController::CAMERA_STATE;
using State = game::PlayerController::PLAYER_STATE;

class ToolsTest : public PlayerScene {
protected:
    // Counts entries instead of looking for one, so that a tool stored twice shows up as 2.
    static long Owned(Tool tool) {
        const auto& owned = game::Inventory::itself->playerTools;
        return std::count(owned.begin(), owned.end(), tool);
    }
};

TEST_F(ToolsTest, EveryPlayerHasTheRacketAndHidesItOutsideTennis) {
    Build();
    EXPECT_TRUE(tools->PlayerHasRightTool(Tool::TENNIS_RACKET));
    EXPECT_FALSE(tools->m_tennisRacket->IsActive());
    EXPECT_EQ(tools->ReturnCurrentTool(), Tool::EMPTY);

    RelaunchGame(Scene::TENNIS_MINIGAME);
    Build();
    // The relaunch calls for a second Build, and tools and player are read afresh after it.
    EXPECT_TRUE(tools->m_tennisRacket->IsActive());
    player->ChangeState(State::RUNNING, true);
    EXPECT_TRUE(tools->m_tennisRacket->IsActive()) << "the racket stays through state changes in tennis";
}

TEST_F(ToolsTest, HidingTheToolKeepsItAsTheLastOneUsed) {
    Build();
    tools->AddNewTool(Tool::AXE, false);
    tools->SelectTool(Tool::AXE);
    EXPECT_TRUE(axe->IsActive());
    tools->SelectTool(Tool::EMPTY);
    EXPECT_FALSE(axe->IsActive());
    // ReturnCurrentTool gives the last tool used, not the one in view; whether a tool is shown has
    // to be read from its object.
    EXPECT_EQ(tools->ReturnCurrentTool(), Tool::AXE);
    tools->SelectTool(Tool::PICKAXE);
    EXPECT_FALSE(tools->m_pickaxe->IsActive()) << "shows a tool the player does not own";
}

TEST_F(ToolsTest, TheNetIsGrantedSilentlyWhenAsked) {
    Build();
    // Unlike the pickaxe above, the net need not be added first: selecting it also puts it in the
    // inventory, with no celebration.
    tools->SelectTool(Tool::NET);
    EXPECT_TRUE(net->IsActive());
    EXPECT_EQ(Owned(Tool::NET), 1);
    EXPECT_EQ(player->playerState, State::IDLE);
    EXPECT_NE(rig->cameraState, CameraState::CINEMATIC);
}

TEST_F(ToolsTest, ANewToolIsCelebratedOnceAndStoredOnce) {
    Build();
    tools->AddNewTool(Tool::AXE, true);
    EXPECT_EQ(Owned(Tool::AXE), 1);
    EXPECT_TRUE(axe->IsActive());
    EXPECT_EQ(player->playerState, State::CANT_WALK);
    EXPECT_EQ(rig->cameraState, CameraState::CINEMATIC);
    // At 180 degrees the player looks towards negative z, the side the camera is on.
    EXPECT_NEAR(player->object().WorldEuler().y, 180, 0.01f);

    // The celebration's end event hands the player back.
    player->m_AnimatorCaller->m_event.Invoke();
    EXPECT_EQ(player->playerState, State::IDLE);
    EXPECT_EQ(rig->cameraState, CameraState::RETURN_TO_IDLE);

    // A celebration is asked for again, but the axe is already owned: no second entry is stored
    // and the player is not frozen.
    tools->AddNewTool(Tool::AXE, true);
    EXPECT_EQ(Owned(Tool::AXE), 1);
    EXPECT_EQ(player->playerState, State::IDLE);
}

// Authored mission actions give tools by their number.
TEST_F(ToolsTest, AMissionActionGivesTheNumberedToolWithItsCelebration) {
    Build();
    auto& missions = NewObject("Missions").Add<game::MissionManager>();
    missions.AddTool(static_cast<int>(Tool::PICKAXE));
    EXPECT_EQ(Owned(Tool::PICKAXE), 1);
    // The axe count guards the mapping from number to tool: a number off by one could hand out the
    // wrong one.
    EXPECT_EQ(Owned(Tool::AXE), 0);
    EXPECT_TRUE(tools->m_pickaxe->IsActive());
    EXPECT_EQ(player->playerState, State::CANT_WALK);
}

TEST_F(ToolsTest, AnInterruptLeftPendingWhileIdleDoesNotCutTheCelebrationShort) {
    Build();
    // A real character model is needed here, because the celebration has to play and reach its end
    // by itself instead of having its event invoked by hand.
    models::AddPlayerCharacter(player->object(), 0);
    player->m_animator = player->object().Get<engine::Animator>();
    RunFrames(2);
    // Standing still, the player has nothing to be interrupted from, so the trigger stays set.
    player->m_animator->SetTrigger("Interrupt");
    RunFrames(2);
    // If the leftover trigger were still set, it could break off the celebration as it begins; the
    // end event would then never come and the player would stay in CANT_WALK.
    tools->AddNewTool(Tool::AXE, true);
    EXPECT_TRUE(RunUntil([&] { return player->playerState == State::IDLE; }, 3)) << "the player stays frozen";
    EXPECT_NE(rig->cameraState, CameraState::CINEMATIC);
}

TEST_F(ToolsTest, WithoutAnInventoryThereAreNoTools) {
    game::Inventory::itself.reset();
    Object& body = NewObject("Other");
    auto& bare = body.Add<game::PlayerToolManager>();
    RunFrames(1);
    // Even the racket that every player otherwise has is missing, since ownership lives in the
    // inventory; adding a tool must then do nothing and not fail.
    EXPECT_FALSE(bare.PlayerHasRightTool(Tool::TENNIS_RACKET));
    bare.AddNewTool(Tool::AXE, false);
    EXPECT_FALSE(bare.PlayerHasRightTool(Tool::AXE));
}

}  // namespace
}  // namespace tests
