#pragma once

// A drivable car: the player's map car with the pet at the wheel, or a race car driven by the player or a bot.
// The map car registers itself with the game manager when it starts.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"
#include "game/minigames/cars/car_model.h"

namespace game {

class CarRaceGuide;
class MouseScreenControls;
class PlayerPet;
class RaceManager;
class SoundEffects;
class UITouchButton;

// How far, in degrees, a car at `car` facing `forward` must turn towards `aim`; positive to the left. The wrap round
// north is handled only one way round, which the steering was tuned with.
float SteerBearing(Vec3 car, Vec3 forward, Vec3 aim);

// One axle, front first.
struct CarAxleInfo {
    Ref<engine::WheelCollider> right_wheel;
    Ref<engine::WheelCollider> left_wheel;
    Ref<Object> right_wheel_transform;
    Ref<Object> left_wheel_transform;
    bool motor = false;
    bool steering = false;
};

// The on-screen controls of a car; only the boost button is read by code.
class CarControlsUI : public Component {
public:
    Ref<UITouchButton> exit_button, forward_button, brakes_button, left_button, right_button, boost_button;
};

class CarController : public Component, public engine::ContactReceiver {
public:
    enum class CAR_STATE { DiSABLED = 0, ENABLED = 1, WAIT = 2, SPIN = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(CAR_STATE, DiSABLED, ENABLED, WAIT, SPIN)

    static constexpr float STEER_VELOCITY = 4.0f;
    static constexpr float START_BOOST_TIME = 10.0f;  // seconds
    static constexpr const char* X_KEY = "CarXPos";
    static constexpr const char* Z_KEY = "CarZPos";
    static constexpr const char* YAW_KEY = "CarYRotation";

    bool ai_controlled = false;
    // Race driving: minimum throttle, steering assist, screen-half steering.
    bool race_controls = false;
    CAR_STATE state = CAR_STATE::ENABLED;
    // Speed cap: the motor is cut above it. Units a second.
    float MAX_VELOCITY = 4;
    // The race cap, copied into MAX_VELOCITY each step of a race car.
    float target_velocity = 12;
    Ref<PlayerPet> player;
    Ref<CarRaceGuide> race_guide;
    std::vector<Ref<Object>> player_objects, car_objects;
    std::vector<CarAxleInfo> axle_infos;
    float max_motor_torque = 0;
    float max_steering_angle = 0;  // degrees at full input
    bool speed_boost = false;
    Ref<engine::Image> m_exitButtonImageComponent;
    SpriteRef m_exitButtonSprite;
    Prefab controls_ui_template;
    Ref<Object> m_passengerSeatCont;
    Ref<Object> car_body_transform;
    Ref<UITouchButton> exit_button;
    Ref<UITouchButton> forward_button, back_button, left_button, right_button;
    Ref<Object> steering_wheel;
    // The pet's transform once seated; the homing missile aims at it.
    Ref<Object> char_head;
    Ref<Object> exit_car_target;
    Ref<RaceManager> race_manager;
    Clip engine_sound;
    Ref<engine::Rigidbody> rigid_body;
    // Throttle -1..2 and steering -1..1.
    float input_y = 0;
    float input_x = 0;

    // True while the pet drives this car on a map.
    bool isBeingDriven() const;
    // The pet gets in.
    void EnterCar();
    // The pet gets out and the player is on foot again; the position is saved.
    void ExitCar();
    void Init();
    void SpinCar();
    // "CarXPos", "CarZPos" and "CarYRotation" as doubles, without writing the file.
    void SavePos();
    void MoveForward(float speed);
    void MoveSteer(float steer);
    static float CalSteering(float angle);
    void CarPhysicsActive(bool on);
    static void ShowObjects(const std::vector<Ref<Object>>& objects, bool on);
    // Copies the wheel collider's world pose to its visible wheel.
    static void ApplyWheelTransform(const engine::WheelCollider& collider, Object& wheel, bool position = true,
                                    bool rotation = true);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;
    // The on-screen controls the car made go with it.
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsRaceCar() const { return race_controls || ai_controlled; }
    bool IsPlayerRaceCar() const { return race_controls && !ai_controlled; }
    void SetRaceFriction();
    void ControlsUpdate();
    void SteerOnMap();
    void SoundUpdate();
    // The steering angle that the race's assist, or the AI, asks for; `angle` is the player's.
    float RaceSteering(float angle);
    void ApplyToWheels(float angle, bool enabled, float throttle);
    // The seated pet and the steering wheel follow the applied angle.
    void TurnSeatAndWheel(float angle);

    bool isBeingDriven_ = false;
    Ref<Object> controls_go;
    Ref<CarControlsUI> controls_ui;
    Ref<Object> m_player;
    float timer_in_car = 0;
    Ref<engine::AudioSource> engine_audio_source, tyres_audio_source;
    float engine_volume = 0;  // the player's car, before the pause's fade: up while driven on the map
    Ref<SoundEffects> sound_effects;
    bool initted = false;
    CarModel::CAR_MODEL carModel = CarModel::CAR_MODEL::TRUCK;
    Ref<MouseScreenControls> mouse_screen_controls;
    // Where a spin began; the body's animation plays the spin itself.
    float spin_timer = 0;
    engine::Quat start_rotation;
    float stuck_timer = 0;
    float start_boost_timer = 0;
    // A speed boost lifts the cap of a car without race controls only while it lasts.
    bool boost_capped = false;
    float unboosted_velocity = 0;
};

// Screen-half steering, added at run time to the player's race car.
class MouseScreenControls : public Component {
public:
    enum class STATE { MOUSE_UP = 0, MOUSE_DOWN = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(STATE, MOUSE_UP, MOUSE_DOWN)

    STATE state = STATE::MOUSE_UP;
    // The pointer moved since the last frame.
    bool is_moving = false;
    // About -1..1: it may pass either end by one frame's worth.
    float delta_x = 0;
    // Reset on release.
    float target_delta_x = 0;
    Vec3 start_mouse_point, last_mouse_point;
    // Seconds since the pointer was last held; every 10 s the path race shows its steering hint.
    float last_interaction_timer = 0;

private:
    void OnUpdate() override;
};

}  // namespace game
