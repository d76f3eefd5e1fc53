#pragma once

// An inhabitant's fetch request: a bubble asks for an item and a reward thanks the player for it.

#include "game/core/engine_names.h"
#include "game/world/objects/pickable_item.h"

namespace game {

class Character;

class NPCMiniInteraction : public Component {
public:
    enum class NPC_QUEST_STATE { DISABLED = 0, ENABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(NPC_QUEST_STATE, DISABLED, ENABLED)

    static constexpr float WAIT_FOR_MINI_INTERACTION = 5;  // seconds
    static constexpr float REFRESH_NEW_INTERACTION = 5;    // seconds

    bool isInteractionCompleted = false;
    Ref<Object> m_questBubble;
    Ref<engine::Image> m_questIconImage;
    std::vector<std::string> askingLines;
    Prefab m_reward;
    bool isAvailableForNewInteraction = true;
    static constexpr float BUBBLE_HEIGHT = 2;  // units above the inhabitant

    // Cooldown seconds; only the first wait lasts the full time, since it is never reset.
    float currentDeltaTimeTillNewInteraction = 0;
    NPC_QUEST_STATE npcQuestState = NPC_QUEST_STATE::DISABLED;
    Ref<Character> m_character;
    PickableItem::ITEM_TYPE itemType = PickableItem::ITEM_TYPE::CARROT;

    void TrySetupNPCInteraction();
    void SetQuestBubble();
    void CompleteInteraction();
    // Also when the inhabitant becomes a mission giver.
    void DisableNPCInteraction();
    std::vector<std::string> ReturnCompletionLines() const;
    std::vector<std::string> ReturnMiniInteractionLines() const;
    bool ReturnIfInteractionIsActive() const;
    PickableItem::ITEM_TYPE ReturnItemType() const;
    bool ReturnIfInteractionAvailable() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void PlaceBubble();
};

}  // namespace game
