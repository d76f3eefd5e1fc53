#pragma once

// A seat: the player hops on, sits until the next tap on the room and hops off. Runs in physics steps; the seat's
// InteractableObject runs Interact.

#include "game/core/engine_names.h"

namespace game {

class PlayerController;
class SoundEffects;
class UITouchButton;

class SitFurniture : public Component {
public:
    enum class SIT_STATE { DISABLED = 0, CHAR_ON = 1, SITTING = 2, CHAR_OFF = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(SIT_STATE, DISABLED, CHAR_ON, SITTING, CHAR_OFF)

    static constexpr float ANI_SPEED = 2.0f;

    SIT_STATE state = SIT_STATE::DISABLED;
    Curve animation_curve = Curve::Constant(0);
    Ref<Object> seat_target;
    Ref<engine::Collider> collider;
    Ref<PlayerController> player_controller;
    Ref<engine::Rigidbody> player_rigidbody;
    Vec3 animation_start_point, animation_end_point;
    Quat animation_start_rotation, animation_end_rotation;
    float ani_timer = 0;
    Ref<UITouchButton> exit_button;  // not used
    Ref<SoundEffects> sound_effects;

    // Sits down unless already on the seat.
    void Interact();
    void Sit();
    void JumpOff();

private:
    void OnStart() override;
    void OnStep() override;
    void Trigger(std::string_view name);
};

}  // namespace game
