#pragma once

// A toilet in a cubicle: the seat opens, the player hops on, the doors close for a moment, it flushes and the
// player hops off. Runs in physics steps; the toilet's InteractableObject runs Interact.

#include "game/core/engine_names.h"

namespace game {

class PlayerController;
class BathSounds;
class SoundEffects;

class Toilet : public Component {
public:
    enum class TOILET_STATE {
        DISABLED = 0,
        SEAT_UP = 1,
        CHAR_SIT = 2,
        DOOR_CLOSE = 3,
        USING = 4,
        DOOR_OPEN = 5,
        CHAR_OFF = 6,
        SEAT_DOWN = 7,
    };
    BOOST_DESCRIBE_NESTED_ENUM(TOILET_STATE, DISABLED, SEAT_UP, CHAR_SIT, DOOR_CLOSE, USING, DOOR_OPEN, CHAR_OFF,
                               SEAT_DOWN)

    static constexpr float ANI_SPEED = 2.0f;
    static constexpr float USING_TIME = 1.0f;  // seconds behind closed doors
    static constexpr const char* ANI_ON = "On";
    static constexpr const char* ANI_OFF = "Off";

    TOILET_STATE state = TOILET_STATE::DISABLED;
    // Triggers and states "On" and "Off".
    Ref<engine::Animator> doors_animator;
    Ref<engine::Animator> seat_animator;
    Curve animation_curve = Curve::Constant(0);
    Ref<Object> seat_target;
    Ref<engine::Collider> collider;
    Ref<PlayerController> player_controller;
    Ref<engine::Rigidbody> player_rigidbody;
    Vec3 animation_start_point, animation_end_point;
    Quat animation_start_rotation, animation_end_rotation;
    float ani_timer = 0;
    Ref<SoundEffects> sound_effects;

    void Interact();

private:
    void OnStart() override;
    void OnStep() override;
    void Trigger(std::string_view name);
    bool Hop(bool back);
    void Play(Clip BathSounds::*clip);
};

}  // namespace game
