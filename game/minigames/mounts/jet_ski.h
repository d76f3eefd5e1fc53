#pragma once

// The jet-ski ride scene: the rider steers the jet ski across the screen by holding a finger left or right of it,
// and the ride has no goal. JetSki sits on the jet ski, ShipMinigame is the scene's singleton.

#include "game/core/engine_names.h"

namespace game {

class PlayerController;

class ShipMinigame : public Component {
public:
    enum class GAME_STATE { GAMEPLAY = 0, PAUSED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(GAME_STATE, GAMEPLAY, PAUSED)

    static inline Ref<ShipMinigame> itself;
    GAME_STATE gameState = GAME_STATE::GAMEPLAY;

    GAME_STATE ReturnGameState() const { return gameState; }

private:
    void OnCreate() override { itself = this; }
    void OnStart() override { gameState = GAME_STATE::GAMEPLAY; }
};

class JetSki : public Component {
public:
    static constexpr float X_MOVEMENT_SPEED = 45.0f;  // units a second
    static constexpr float X_MAX_OFFSET = 23.0f;      // units either side
    static constexpr Vec3 PET_SEAT{0, 0.45f, -0.8f};  // on the body, behind the rider

    bool clicked = false;
    Ref<PlayerController> m_player;
    // The first child: the body that slides sideways.
    Ref<Object> m_jetskiMesh;
    // The steering target, -1..1 across the screen.
    float xPos = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;

    bool RiderCantWalk() const;
};

}  // namespace game
