#pragma once

// The on-screen stick and the gamepad cursor. The game supports no gamepad, so the stick's angle and the cursor's
// hiding are all that others reach.

#include "game/core/engine_names.h"

namespace game {

class PlayerController;

class Analog : public Component {
public:
    enum class AnalogState { CLICKED = 0, NOT_USED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(AnalogState, CLICKED, NOT_USED)

    static constexpr float ANALOG_INACTIVE_ZONE = 15.0f;  // pixels

    static inline AnalogState state = AnalogState::NOT_USED;
    static inline Vec2 deltaPos;
    static inline float angle = 1.5f;  // radians

    Ref<engine::RectTransform> m_analogObject;
    Ref<engine::Animator> m_analogAnimator;

    // -1, 0 or 1.
    static int AnalogAngle();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;
    Vec2 Centre() const;
    float PixelsPerUnit() const;  // of the stick's canvas

    Ref<engine::RectTransform> m_analogOrigin;
    Ref<PlayerController> m_playerController;
    float analogRadius = 0;  // pixels, half the stick's width
    float magnitude = 0;     // pixels, at most analogRadius
    int fingerID = 0;
};

class JoystickManager : public Component {
public:
    enum class CURSOR_STATE { ENABLED = 0, BUILD_MODE = 1, DISABLED = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(CURSOR_STATE, ENABLED, BUILD_MODE, DISABLED)

    static constexpr float SENSITIVITY_CURSOR = 60.0f;

    static inline Vec2 screenPosBuildingModeJoystick;
    static inline Ref<JoystickManager> itself;

    std::vector<Ref<Object>> joystickIcons;
    Ref<engine::Image> m_cursor;
    CURSOR_STATE cursorState = CURSOR_STATE::ENABLED;

    // Without a gamepad only hides the cursor image.
    static void SetCursorState(CURSOR_STATE state);
    void SetJoystickIconsActive(bool state);

private:
    void OnStart() override;
};

}  // namespace game
