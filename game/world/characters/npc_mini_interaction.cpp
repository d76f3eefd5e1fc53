/*
 * Runs one inhabitant's request for an item, from the bubble over its head to the reward.
 * NPCManager calls TrySetupNPCInteraction, which picks the item, the spoken line and the reward
 * and shows the bubble. The request then stays open until CompleteInteraction pays out or
 * DisableNPCInteraction withdraws it. npcQuestState tells whether a request is open, while
 * isAvailableForNewInteraction tells whether the manager may consider this inhabitant, and both
 * can be true at once.
 */
#include "game/world/characters/npc_mini_interaction.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_manager.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/resources/lootable_object.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

constexpr const char* kBubblePath = "UI/NPCRequestBubble";
constexpr const char* kRewardsFolder = "MapObjects/PickableObjects/";

// "ICE_CREAM_CONE" reads "ice cream cone".
std::string ItemWords(PickableItem::ITEM_TYPE type) {
    std::string words = engine::EnumName(type);
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : words) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return words;
}

}  // namespace

void NPCMiniInteraction::OnCreate() {
    if (!m_character) m_character = object().Get<Character>();
    // m_questBubble holds the template at first and the live bubble after the first request.
    // IsLive tells them apart, so code that moves, shows or hides the bubble checks it first.
    if (!m_questBubble) m_questBubble = engine::Templates::Load(kBubblePath);
    isAvailableForNewInteraction = true;
}

void NPCMiniInteraction::OnStart() {
    if (!GameManager::itself || GameManager::itself->scene_type != SceneList::SCENE_INDEX::MAIN_MAP) SetEnabled(false);
}

void NPCMiniInteraction::OnUpdate() {
    if (!isAvailableForNewInteraction) {
        currentDeltaTimeTillNewInteraction += engine::Time::Delta();
        if (currentDeltaTimeTillNewInteraction > REFRESH_NEW_INTERACTION) isAvailableForNewInteraction = true;
    }
    // The bubble is not a child of the inhabitant, so it has to be moved along every frame while a
    // request is open.
    if (npcQuestState == NPC_QUEST_STATE::ENABLED) PlaceBubble();
}

void NPCMiniInteraction::PlaceBubble() {
    if (m_questBubble && m_questBubble->IsLive())
        m_questBubble->SetPosition(object().Position() + engine::kUp * BUBBLE_HEIGHT);
}

void NPCMiniInteraction::TrySetupNPCInteraction() {
    // An open request is left as it is, so its item and reward cannot change while the player is
    // fetching.
    if (npcQuestState == NPC_QUEST_STATE::ENABLED) return;
    if (!MissionRandomizer::itself || MissionRandomizer::itself->m_objectsToFind.empty()) return;
    const auto& wanted = MissionRandomizer::itself->m_objectsToFind;
    const Ref<InteractableObject> chosen = wanted[engine::Random().Int(0, static_cast<int>(wanted.size()))];
    const Ref<PickableItem> item = chosen ? chosen->ReturnPickableItem() : nullptr;
    if (!item) return;
    itemType = item->ReturnItemType();

    // Only the first request creates the bubble; later ones find it live and reuse it. Its first
    // child is expected to carry the icon, and without an image there the bubble shows no icon.
    if (m_questBubble && !m_questBubble->IsLive()) {
        const Ref<Object> panel = ResourceSystem::itself ? Ref<Object>(&ResourceSystem::itself->object()) : nullptr;
        Object& bubble = engine::Instantiate(m_questBubble, panel);
        bubble.SetSiblingIndex(0);
        m_questBubble = &bubble;
        m_questIconImage = bubble.ChildCount() > 0 ? bubble.Child(0).Get<engine::Image>() : nullptr;
    }
    SetQuestBubble();
    askingLines = {"I was wondering... Could you bring me a " + ItemWords(itemType) + "?"};
    if (m_character) m_character->Wave(true);
    npcQuestState = NPC_QUEST_STATE::ENABLED;
    const std::vector<Ref<Object>> rewards = engine::Templates::LoadAll(kRewardsFolder);
    // The reward is fixed when the request opens, not when it is met. With no templates in the
    // folder it is null and only coins are paid.
    m_reward = rewards.empty() ? nullptr : rewards[engine::Random().Int(0, static_cast<int>(rewards.size()))];
}

void NPCMiniInteraction::SetQuestBubble() {
    if (m_questIconImage) {
        const SpriteRef icon = NPCManager::ReturnFoodIcon(itemType);
        m_questIconImage->SetSprite(icon ? *icon : engine::Sprite{});
        m_questIconImage->SetEnabled(icon != nullptr);
    }
    if (m_questBubble && m_questBubble->IsLive()) {
        m_questBubble->SetActive(true);
        // Placed at once because OnUpdate moves the bubble only when the request is already
        // ENABLED, which is set after this call.
        PlaceBubble();
    }
}

// Closes the request before paying out. Availability is left untouched, so a later manager pass
// may pick this inhabitant again without the wait that DisableNPCInteraction brings.
void NPCMiniInteraction::CompleteInteraction() {
    npcQuestState = NPC_QUEST_STATE::DISABLED;
    isInteractionCompleted = false;
    if (m_questBubble && m_questBubble->IsLive()) m_questBubble->SetActive(false);
    const Object& self = object();
    // Slightly in front and at 0.8 units up: an inhabitant at the origin facing +z drops at (0,
    // 0.8, 0.2).
    const Vec3 drop = self.Position() + self.Forward() * 0.2f + engine::kUp * 0.8f;
    if (m_reward) {
        Object& reward = engine::Instantiate(m_reward, drop, self.Rotation());
        Ref<engine::Rigidbody> body = reward.Get<engine::Rigidbody>();
        // The item's own body reference wins over one found on the root object. Turning kinematic
        // off lets the reward fall.
        if (const Ref<PickableItem> item = reward.Get<PickableItem>(); item && item->m_rigidbody)
            body = item->m_rigidbody;
        if (body) body->is_kinematic = false;
    }
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
    const Ref<LootableObject> coin = ResourceSystem::itself
                                         ? ResourceSystem::itself->ReturnLootObject(ResourceSystem::RESOURCE_TYPE::COIN)
                                         : nullptr;
    if (!coin) return;
    // A fresh draw before each coin: 2 to 5 coins, the fewer the likelier.
    for (int dropped = 0; dropped < engine::Random().Int(2, 6); ++dropped) {
        // Draws run from 2 to 5, so the first two coins are certain; a third passes 3 draws in 4,
        // a fourth 2 in 4, a fifth 1 in 4 and a sixth none. That makes 2, 3, 4 and 5 coins come up
        // 8, 12, 9 and 3 times in 32.
        Object& piece = engine::Instantiate(&coin->object(), drop, Quat{});
        if (const Ref<LootableObject> loot = piece.Get<LootableObject>()) loot->DropLoot(drop, true);
    }
}

// Withdraws the request without a reward. The bubble is hidden, not destroyed, so the next request
// can reuse it.
void NPCMiniInteraction::DisableNPCInteraction() {
    npcQuestState = NPC_QUEST_STATE::DISABLED;
    if (m_character) m_character->Wave(false);
    if (m_questBubble && m_questBubble->IsLive()) m_questBubble->SetActive(false);
    isAvailableForNewInteraction = false;
}

std::vector<std::string> NPCMiniInteraction::ReturnCompletionLines() const {
    return {"Thanks! Here, I got something for you too"};
}

// Empty until the first request is set up; afterwards the last lines remain even when no request
// is open.
std::vector<std::string> NPCMiniInteraction::ReturnMiniInteractionLines() const { return askingLines; }

bool NPCMiniInteraction::ReturnIfInteractionIsActive() const { return npcQuestState == NPC_QUEST_STATE::ENABLED; }

PickableItem::ITEM_TYPE NPCMiniInteraction::ReturnItemType() const { return itemType; }

bool NPCMiniInteraction::ReturnIfInteractionAvailable() const { return isAvailableForNewInteraction; }

}  // namespace game
