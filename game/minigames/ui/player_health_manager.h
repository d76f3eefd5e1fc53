#pragma once

// The mini-games' heart bars with head portraits, in a container under the HUD.

#include "engine/core/layers.h"
#include "game/core/engine_names.h"

namespace engine {
class StaticReset;
}

namespace game {

class PlayerHealth : public Component {
public:
    enum class HEALTH_BAR_TYPE { OPPONENT = 0, MAIN_PLAYER = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(HEALTH_BAR_TYPE, OPPONENT, MAIN_PLAYER)

    Ref<engine::RawImage> m_rawImage;
    Ref<engine::Camera> m_characterRenderer;
    Ref<engine::Animator> m_emojiEmote;
    SpriteRef m_heartActive, m_heartInActive;
    Ref<Object> m_health;
    Prefab m_healthLooseFX;

    void RemoveHealthPoint();
    void AddHealthPoint();
    void RefreshHealth();
    int ReturnHealth() const;
    void CallEmoji();
    void TurnOffEmoji();
    // Sets a new bar up: its head copy under the portrait camera, its label, its hearts and its picture.
    void Fill(Prefab head, HEALTH_BAR_TYPE type, const std::string& name);
    // Only the portrait cameras draw it.
    static engine::Layer PortraitLayer();

private:
    std::vector<Ref<engine::Image>> m_healthIcons;
    Ref<Object> m_headObject;
    int currentHealth = 0;
};

class PlayerHealthManager : public Component {
public:
    static constexpr const char* TEMPLATE = "UI/MinigameHealthUI/MinigameHealthManager";
    static constexpr const char* OPPONENT_TEMPLATE = "UI/MinigameHealthUI/CharacterMask";
    static constexpr const char* PLAYER_TEMPLATE = "UI/MinigameHealthUI/MainPlayerHealthbar";

    static inline Ref<PlayerHealthManager> itself;
    static inline bool healthBarState = true;

    // Downward offset of the next opponent bar.
    float healthBarCurrentY = 0;

    // Creates the container under the HUD.
    static void Init();
    static Ref<PlayerHealth> AddPlayerHealth(Prefab head, PlayerHealth::HEALTH_BAR_TYPE type, std::string name);
    static void SetHealthBarsActive(bool state);
    static const std::vector<Ref<PlayerHealth>>& Bars();

private:
    static const engine::StaticReset kReset;
    static inline std::vector<Ref<PlayerHealth>> m_playersHealthBar;
    // No list before the first Init.
    static inline bool m_listMade = false;
};

}  // namespace game
