#pragma once

// The main map's inhabitants and their item requests. One on the main map.

#include "game/core/engine_names.h"
#include "game/world/objects/pickable_item.h"

namespace game {

class Character;

class NPCManager : public Component {
public:
    static inline Ref<NPCManager> itself;
    static inline std::vector<Ref<Character>> m_allCharacters;
    static constexpr float INTERACTION_REFRESH_TIME = 5;  // seconds between request passes

    // Seconds since the last request pass.
    float currentInteractionDeltaTime = 0;
    // Candidates for requests.
    std::vector<Ref<Character>> m_charactersWithInteraction;

    SpriteRef m_carrotSprite, m_appleSprite, m_pineConeSprite, m_cakeSprite, m_milkSprite, m_hotDogSprite,
        m_BananaSprite, m_soupSprite, m_batonSprite;

    static void AddCharacter(Ref<Character> character);
    static SpriteRef ReturnFoodIcon(PickableItem::ITEM_TYPE itemType);
    static const std::vector<Ref<Character>>& ReturnAllCharacters();
    void AssignCharacterInteraction();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
