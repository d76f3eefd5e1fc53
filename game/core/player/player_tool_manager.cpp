/*
 * Keeps at most one tool model showing in the player's hand and checks each choice against the
 * inventory's list of owned tools. SelectTool swaps the shown model, and AddNewTool puts a tool in
 * the inventory and may then select it with a celebration. Both depend on the inventory: without
 * it nothing counts as owned and nothing can be added.
 */
#include "game/core/player/player_tool_manager.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/resources/inventory.h"

namespace game {

namespace {

std::vector<PlayerToolManager::PLAYER_TOOLS>* OwnedTools() {
    return Inventory::itself ? &Inventory::itself->playerTools : nullptr;
}

}  // namespace

void PlayerToolManager::OnStart() {
    itself = this;
    currentToolUsed = PLAYER_TOOLS::EMPTY;
    if (!Inventory::itself) return;
    SelectTool(PLAYER_TOOLS::EMPTY);
    // The list must be filled before DisableAllTools, which hides just what is in it.
    all_tools = {m_axe, m_pickaxe, m_fishing_rod, m_tennisRacket, m_net};
    DisableAllTools();
    // The racket is given in every scene where the inventory exists, but shown at start only in
    // the tennis game.
    AddNewTool(PLAYER_TOOLS::TENNIS_RACKET, false);
    if (GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::TENNIS_MINIGAME) {
        SelectTool(PLAYER_TOOLS::TENNIS_RACKET);
    }
}

bool PlayerToolManager::PlayerHasRightTool(PLAYER_TOOLS tool) const {
    const auto* owned = OwnedTools();
    return owned && std::find(owned->begin(), owned->end(), tool) != owned->end();
}

Ref<Object> PlayerToolManager::ModelOf(PLAYER_TOOLS tool) const {
    switch (tool) {
        case PLAYER_TOOLS::AXE: return m_axe;
        case PLAYER_TOOLS::PICKAXE: return m_pickaxe;
        case PLAYER_TOOLS::FISHING_ROD: return m_fishing_rod;
        case PLAYER_TOOLS::TENNIS_RACKET: return m_tennisRacket;
        case PLAYER_TOOLS::NET: return m_net;
        case PLAYER_TOOLS::EMPTY: break;
    }
    return {};
}

void PlayerToolManager::SelectTool(PLAYER_TOOLS tool) {
    if (active_tool) active_tool->SetActive(false);
    // The net needs no earlier gift: choosing it adds it. Passing false makes AddNewTool return
    // before its own SelectTool call, so the two do not call each other in a loop.
    if (tool == PLAYER_TOOLS::NET && !PlayerHasRightTool(tool)) AddNewTool(tool, false);
    if (!PlayerHasRightTool(tool)) return;
    active_tool = ModelOf(tool);
    if (active_tool) active_tool->SetActive(true);
    currentToolUsed = tool;
}

void PlayerToolManager::AddNewTool(PLAYER_TOOLS toolToAdd, bool withCelebrationAnimation) {
    if (!Inventory::itself || PlayerHasRightTool(toolToAdd)) return;
    // Added before the checks on the player, so a mounted player still gets the tool, just without
    // the show. SelectTool below also needs it owned by then.
    Inventory::itself->AddTool(toolToAdd);
    if (!withCelebrationAnimation) return;
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player || player->isMounted) return;
    player->object().SetRotation(engine::AngleAxis(180, engine::kUp));
    if (m_shineParticle) {
        // Half a unit behind the player and 0.8 up, measured after the turn above, since Forward
        // follows the new rotation.
        const Vec3 at = object().Position() - object().Forward() * 0.5f + engine::kUp * 0.8f;
        engine::Instantiate(m_shineParticle, at, engine::Quat(1, 0, 0, 0));
    }
    SelectTool(toolToAdd);
    player->SetCelebrationAnim(true);
}

void PlayerToolManager::DisableAllTools() {
    for (const Ref<Object>& tool : all_tools) {
        if (tool) tool->SetActive(false);
    }
}

Ref<Object> PlayerToolManager::ReturnPalmTransform() const { return m_rightPalm; }
Ref<Object> PlayerToolManager::ReturnButterflyNet() const { return m_net; }
PlayerToolManager::PLAYER_TOOLS PlayerToolManager::ReturnCurrentTool() const { return currentToolUsed; }

}  // namespace game
