/*
 * Keeps the list of inhabitants on the main map and, about every five seconds, lets some of them
 * ask the player for an item. Inhabitants enter through AddCharacter, which needs a live manager,
 * and NPCBehaviour reads the same list to find someone to wave at. Each pass first brings the
 * candidate list up to date, leaving out the giver of the current mission, and then draws at
 * random who tries to ask.
 */
#include "game/world/characters/npc_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "game/core/manager/game_manager.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/missions/mission_manager.h"

namespace game {

namespace {

using Item = PickableItem::ITEM_TYPE;

const engine::StaticReset kResetCharacters(NPCManager::m_allCharacters);

// The game manager's scene type decides when there is one; otherwise the active scene's index is
// compared with the same enum value.
bool OnMainMap() {
    const int scene =
        GameManager::itself ? static_cast<int>(GameManager::itself->scene_type) : engine::Scenes::ActiveIndex();
    return scene == static_cast<int>(SceneList::SCENE_INDEX::MAIN_MAP);
}

}  // namespace

void NPCManager::OnCreate() {
    // Elsewhere only this component is destroyed, not its object. With itself null, AddCharacter
    // and ReturnFoodIcon do nothing.
    if (!OnMainMap()) {
        itself = nullptr;
        engine::Destroy(Ref<Component>(this));
        return;
    }
    itself = this;
}

void NPCManager::OnUpdate() {
    if (currentInteractionDeltaTime < INTERACTION_REFRESH_TIME) {
        currentInteractionDeltaTime += engine::Time::Delta();
        return;
    }
    AssignCharacterInteraction();
    currentInteractionDeltaTime = 0;
}

// Adding the same inhabitant twice has no effect, so callers need not check first.
void NPCManager::AddCharacter(Ref<Character> character) {
    if (!itself || !character) return;
    if (std::find(m_allCharacters.begin(), m_allCharacters.end(), character) != m_allCharacters.end()) return;
    m_allCharacters.push_back(character);
}

SpriteRef NPCManager::ReturnFoodIcon(PickableItem::ITEM_TYPE itemType) {
    if (!itself) return {};
    const NPCManager& icons = *itself;
    switch (itemType) {
        case Item::CARROT: return icons.m_carrotSprite;
        case Item::PINECONE: return icons.m_pineConeSprite;
        case Item::APPLE: return icons.m_appleSprite;
        case Item::PIE: return icons.m_cakeSprite;
        case Item::BANNANA: return icons.m_BananaSprite;
        case Item::HOTDOG: return icons.m_hotDogSprite;
        case Item::MILK: return icons.m_milkSprite;
        case Item::SOUP: return icons.m_soupSprite;
        case Item::BANNANA_BREAD: return icons.m_batonSprite;
        // Items without an icon give a null sprite, which the request bubble answers by hiding its
        // image.
        default: return {};
    }
}

// Entries may be null between passes, since destroyed inhabitants are dropped only in
// AssignCharacterInteraction; callers must check each one.
const std::vector<Ref<Character>>& NPCManager::ReturnAllCharacters() { return m_allCharacters; }

void NPCManager::AssignCharacterInteraction() {
    const Mission* mission = MissionManager::itself ? MissionManager::itself->m_currentMission.m_mission : nullptr;
    const Ref<Character> giver = mission ? mission->m_missionGiver : nullptr;
    // A destroyed entry is dropped, and the one after it waits for the next pass.
    for (std::size_t i = 0; i < m_allCharacters.size(); ++i) {
        const Ref<Character> character = m_allCharacters[i];
        if (!character) {
            m_allCharacters.erase(m_allCharacters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Ref<NPCMiniInteraction> request = character->ReturnMiniInteraction();
        if (character->npcType != Character::NPC_TYPE::CASUAL || !request || !request->ReturnIfInteractionAvailable())
            continue;
        const auto listed =
            std::find(m_charactersWithInteraction.begin(), m_charactersWithInteraction.end(), character);
        const bool isGiver = mission && character == giver;
        // An inhabitant who becomes the mission giver loses any open request, so that the two do
        // not compete. Disabling also makes it unavailable, which keeps it off the list until its
        // wait is over.
        if (isGiver && listed != m_charactersWithInteraction.end()) {
            request->DisableNPCInteraction();
            m_charactersWithInteraction.erase(listed);
        } else if (listed == m_charactersWithInteraction.end() && !isGiver) {
            m_charactersWithInteraction.push_back(character);
        }
    }
    // Int(0, 3) gives 0, 1 or 2, so each candidate has a one in three chance: of nine, about three
    // try in a pass. Looping over a copy keeps the iteration valid should a call change the list.
    for (const Ref<Character>& character : std::vector(m_charactersWithInteraction)) {
        if (!character || engine::Random().Int(0, 3) != 1) continue;
        if (const Ref<NPCMiniInteraction> request = character->ReturnMiniInteraction())
            request->TrySetupNPCInteraction();
    }
}

}  // namespace game
