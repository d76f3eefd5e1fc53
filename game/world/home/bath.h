#pragma once

// A bathtub: the player hops in, scrubs with the soap by dragging over the foam area, may turn the shower on to
// wash the foam away, and hops out with the HUD's exit button. The tub's InteractableObject runs Interact.

#include "engine/render/particle_system.h"
#include "game/core/engine_names.h"

namespace game {

class ClickFinder;
class PlayerController;
class SoundEffects;
class UITouchButton;

class Bath : public Component {
public:
    enum class BATH_STATE { DISABLED = 0, CHAR_IN = 1, IN_BATH = 2, CHAR_OUT = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(BATH_STATE, DISABLED, CHAR_IN, IN_BATH, CHAR_OUT)

    static constexpr float ANI_SPEED = 2.0f;

    BATH_STATE state = BATH_STATE::DISABLED;
    Ref<Object> bath_target;
    Ref<engine::Collider> collider;
    Curve animation_curve = Curve::Constant(0);
    Ref<ClickFinder> click_finder;
    Ref<engine::ParticleSystem> water_particles;    // the shower
    Ref<engine::ParticleSystem> bubbles_particles;  // the foam on the character
    Ref<engine::Animator> soap_animator;
    Ref<Object> soap_tool;
    // Sent with the tub's INTERACT event.
    Ref<Object> arrowPlaceholder;
    Vec3 default_soap_pos;
    Quat default_soap_rot;
    float p_rate_on = 0;
    float bubbles_rate_on = 0;
    float p_rate_off = 0;
    Ref<PlayerController> player_controller;
    Ref<engine::Rigidbody> player_rigidbody;
    Vec3 animation_start_point, animation_end_point;
    Quat animation_start_rotation, animation_end_rotation;
    float ani_timer = 0;
    bool shower_on = false;
    std::vector<engine::ParticleSystem::Particle> particles;
    Ref<UITouchButton> exit_button;
    Ref<SoundEffects> sound_effects;

    void Interact();
    void TurnOnOffShower();
    // Does nothing.
    void BubbleCharacter();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Scrub();
    void PutSoapBack();
    void SetFoam(bool on);
    void Trigger(std::string_view name);
};

}  // namespace game
