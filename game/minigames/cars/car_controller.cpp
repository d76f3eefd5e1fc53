/*
 * Turns input into wheel motion for the player's car on a map and for race cars steered by the
 * player or a bot. Each frame ControlsUpdate fills input_x and input_y, and SoundUpdate sets the
 * loops' volume and pitch. Each physics step OnStep settles the speed cap and throttle, lets
 * RaceSteering correct the angle, and passes both to the wheel colliders. The state field gates
 * both paths: a disabled car reads no input and takes no steps. Init has to run before EnterCar,
 * since it finds the pet and makes the sound sources and on-screen controls.
 */
#include "game/minigames/cars/car_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/tutorial_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/walk_cursor.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/race/new_race_manager.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;
using engine::Time;

constexpr float kSpeedBoostCap = 14;  // units a second
constexpr float kStartBoostCap = 12;  // units a second
constexpr float kStuckSeconds = 4;
constexpr float kMapTargetReach = 0.7f;  // squared units: the car has arrived
constexpr float kReverseBeyond = 110;    // degrees between heading and target

const engine::Layer& Walkable() {
    static const engine::Layer layer{"Walkable"};
    return layer;
}

// False as well when there is no game manager, so a car set up without one neither registers
// itself nor loads a saved position.
bool InScene(Scene scene) { return GameManager::itself && GameManager::itself->scene_type == scene; }
void ShowZoomButtons(bool show) {
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(show);
}

// The line from the car to where the pointer aims; none hides it.
void ShowWalkCursor(const std::vector<Vec3>& points) {
    if (!WalkCursor::itself) return;
    WalkCursor::itself->SetWalkingCursorActive(!points.empty(), points.empty() ? nullptr : &points, false);
}

bool OnAMap() { return InScene(Scene::MAIN_MAP) || InScene(Scene::TUTORIAL); }
bool PathRaceRacing() {
    return NewRaceManager::itself && NewRaceManager::itself->state == NewRaceManager::RACE_STATE::RACE;
}

float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// The engine's yaw, 0..360.
float YawOf(Vec3 direction) { return engine::Repeat(engine::Yaw(direction), 360); }

}  // namespace

// Both yaws are taken 180 degrees round, which cancels in the difference, so the result is the
// car's yaw minus the target's. Facing yaw 0 with the aim at yaw 90, c is 270 and d is 180, which
// gives -90.
float SteerBearing(Vec3 car, Vec3 forward, Vec3 aim) {
    float c = YawOf(car - aim);
    float d = engine::Repeat(YawOf(forward) + 180, 360);
    // Lifts the smaller yaw by a full turn when the two lie on either side of 0: d 10 and c 350
    // become 370 and 350, so the result is 20 and not -340.
    if (d < 90 && c > 270) d += 360;
    if (d > 270 && c < 90) c += 360;
    return d - c;
}

bool CarController::isBeingDriven() const { return isBeingDriven_; }

// A bot's car is live from the start; any other car, a player's race car included, begins disabled
// with its car_objects hidden.
void CarController::OnCreate() {
    rigid_body = object().Get<engine::Rigidbody>();
    if (rigid_body) rigid_body->center_of_mass = IsRaceCar() ? Vec3{} : Vec3{0, 0.35f, 0};
    if (ai_controlled) {
        state = CAR_STATE::ENABLED;
    } else {
        state = CAR_STATE::DiSABLED;
        ShowObjects(car_objects, false);
    }
}

// Runs the set-up once. If Init was already called from elsewhere, this returns at once, and the
// model lookup, the registration and the saved position are skipped with it.
void CarController::OnStart() {
    if (initted) return;
    Init();
    if (const auto model = object().GetInChildren<CarModel>(engine::Search::IncludeInactive))
        carModel = model->car_model;
    if (!InScene(Scene::MAIN_MAP)) return;
    if (GameManager::itself) GameManager::itself->SetCarReference(this);
    const float x = static_cast<float>(Kestrune::SavedData::GetDouble(X_KEY, 0));
    const float z = static_cast<float>(Kestrune::SavedData::GetDouble(Z_KEY, 0));
    const float yaw = static_cast<float>(Kestrune::SavedData::GetDouble(YAW_KEY, 0));
    // Missing keys read as 0, so a position at the origin counts as none saved and the car stays
    // where the scene put it. Otherwise the height becomes 0, and pitch and roll are kept.
    if (glm::dot(Vec2(x, z), Vec2(x, z)) < 1e-10f) return;
    object().SetPosition({x, 0, z});
    const Vec3 euler = object().WorldEuler();
    object().SetWorldEuler({euler.x, yaw, euler.z});
}

// Chooses the set-up from race_controls and ai_controlled, so both must be set before it runs. A
// player assigned earlier is overwritten with the currently selected pet.
void CarController::Init() {
    if (IsRaceCar()) {
        SetRaceFriction();
        if (rigid_body) rigid_body->center_of_mass = Vec3{};
    }
    if (IsPlayerRaceCar()) {
        start_boost_timer = START_BOOST_TIME;
        mouse_screen_controls = &object().Add<MouseScreenControls>();
    }
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    const auto add_loop = [this](Clip clip) {
        auto& source = object().Add<engine::AudioSource>();
        source.play_on_enable = false;
        source.clip = std::move(clip);
        source.loop = true;
        source.volume = 0;
        return Ref<engine::AudioSource>(&source);
    };
    engine_audio_source = add_loop(engine_sound);
    tyres_audio_source = add_loop(sound_effects ? sound_effects->car_tyres : Clip{});
    if (!InScene(Scene::MAIN_MAP)) {
        engine_audio_source->Play();
        tyres_audio_source->Play();
    } else if (!exit_button && UISystem::itself && UISystem::itself->m_fishing_button) {
        // With no exit button of its own, the map car borrows this one, which EnterCar then
        // rewires and shows.
        exit_button = UISystem::itself->m_fishing_button;
        m_exitButtonImageComponent = exit_button->object().Get<engine::Image>();
    }
    player = PetManager::m_currentPetSelected;
    m_player = player ? Ref<Object>(&player->object()) : Ref<Object>();
    // A parked map car is held still, with its wheel colliders off, until EnterCar; race cars skip
    // this and stay under physics.
    if (!IsRaceCar()) CarPhysicsActive(false);
    if (!ai_controlled && controls_ui_template) {
        controls_go = &engine::Instantiate(controls_ui_template);
        controls_ui = controls_go->Get<CarControlsUI>();
        if (RaceManager::itself) {
            // The car set up last is the player's: a placeholder's controls must not keep the button.
            Ref<BoostBtn>& boost = RaceManager::itself->boost_btn;
            // boost refers to the race manager's own field, so assigning it replaces the manager's
            // button. Without a button here the manager's existing one is kept, and either way it
            // is pointed at this car.
            if (controls_ui && controls_ui->boost_button) {
                if (const auto own = controls_ui->boost_button->object().Get<BoostBtn>()) boost = own;
            }
            if (boost) boost->player_transform = &object();
        }
        controls_go->SetActive(false);
    }
    initted = true;
}

void CarController::OnDestroy() {
    if (controls_go) engine::Destroy(controls_go);
}

void CarController::SetRaceFriction() {
    // Firm along the tyres, and rear tyres that hold sideways, so that a car neither spins nor slides out.
    for (std::size_t i = 0; i < axle_infos.size(); ++i) {
        for (const auto& wheel : {axle_infos[i].right_wheel, axle_infos[i].left_wheel}) {
            if (!wheel) continue;
            wheel->forward_stiffness = 2;
            // Index 0 is taken as the front axle, so the order of axle_infos matters: listed rear
            // first, the stiffness of 8 would end up on the front tyres.
            wheel->sideways_stiffness = i == 0 ? 2 : 8;
        }
    }
}

// Seats the pet and wakes the car. A car already enabled is left alone, so a second call neither
// reseats the pet nor restarts the ride timer.
void CarController::EnterCar() {
    if (state == CAR_STATE::ENABLED || ai_controlled) return;
    AnalyticsWrapper::TrackEnterCar();
    timer_in_car = 0;
    CarPhysicsActive(true);
    if (exit_button) {
        exit_button->object().SetActive(true);
        if (m_exitButtonImageComponent && m_exitButtonSprite)
            m_exitButtonImageComponent->SetSprite(*m_exitButtonSprite);
        // Cleared first so that repeated rides do not stack several ExitCar calls on one press;
        // handlers that others put on this button go too.
        exit_button->OnTouchDown.RemoveAll();
        exit_button->OnTouchDown.Add(*this, &CarController::ExitCar);
    }
    if (PetManager::itself && player) player->JumpInCar(m_passengerSeatCont);
    ShowObjects(car_objects, true);
    if (controls_go) controls_go->SetActive(true);
    if (player) {
        Object& pet = player->object();
        char_head = &pet;
        // The pet is now carried by the car's body, so its own physics is switched off below: a
        // live rigidbody or collider would work against the car.
        if (car_body_transform) pet.SetParent(car_body_transform);
        if (const auto body = pet.Get<engine::Rigidbody>()) body->is_kinematic = true;
        if (const auto collider = pet.Get<engine::Collider>()) collider->SetEnabled(false);
        pet.SetLocalScale(engine::kOne);
        if (const auto model = object().GetInChildren<CarModel>(engine::Search::IncludeInactive))
            model->SetPlayerPosInSeat();
    }
    const Ref<PlayerCameraController> rig = PlayerCameraController::itself;
    // The camera goes into car mode and isBeingDriven turns true only on a map; elsewhere the rig
    // is just given the body's position.
    if (OnAMap()) {
        isBeingDriven_ = true;
        if (rig) {
            rig->ZoomOut();
            rig->ChangeCameraState(PlayerCameraController::CAMERA_STATE::CAR);
        }
        ShowZoomButtons(false);
    } else if (rig && car_body_transform) {
        rig->SetCameraOffset(car_body_transform->Position());
    }
    engine_volume = 1;
    if (engine_audio_source) {
        engine_audio_source->volume = engine_volume;
        if (sound_effects && sound_effects->car_enter) engine_audio_source->PlayOneShot(sound_effects->car_enter);
    }
    // A player's race car keeps its state here, so it stays still until something else sets it to
    // ENABLED.
    if (!race_controls) state = CAR_STATE::ENABLED;
}

// Undoes EnterCar and ends by saving the position. OnUpdate calls it every frame of a tutorial,
// where the state check makes the later calls return early. In the race scene the player cannot
// leave, and only the driven flag is cleared.
void CarController::ExitCar() {
    isBeingDriven_ = false;
    if (state == CAR_STATE::DiSABLED || InScene(Scene::RACE_MINIGAME)) return;
    if (PetManager::itself && player) player->JumpOffTheCar();
    ShowZoomButtons(true);
    CarPhysicsActive(false);
    if (exit_button) exit_button->object().SetActive(false);
    if (player) {
        Object& pet = player->object();
        // Detached before it is placed, so the rotation reset below is relative to the world and
        // not to the car.
        pet.SetParent({});
        if (const auto body = pet.Get<engine::Rigidbody>()) body->is_kinematic = false;
        if (const auto collider = pet.Get<engine::Collider>()) collider->SetEnabled(true);
    }
    AnalyticsWrapper::TrackExitCar(engine::RoundToInt(timer_in_car));
    if (player) {
        Object& pet = player->object();
        if (exit_car_target) pet.SetPosition(exit_car_target->Position());
        pet.SetActive(true);
        pet.SetLocalRotation({});
    }
    ShowObjects(car_objects, false);
    if (controls_go) controls_go->SetActive(false);
    if (PlayerCameraController::itself)
        PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::ZOOM_IN);
    engine_volume = 0;
    if (engine_audio_source) engine_audio_source->volume = engine_volume;
    state = CAR_STATE::DiSABLED;
    SavePos();
}

void CarController::OnUpdate() {
    if (TutorialUI::tutorialIsEnabled) {
        ExitCar();
        if (const Ref<PlayerController> walker = GameManager::ReturnPlayerRefrence())
            walker->ChangeState(PlayerController::PLAYER_STATE::CANT_WALK, true);
        return;
    }
    // Controls go first because they switch the sound sources on or off and silence a disabled
    // car; SoundUpdate then returns for such a car and leaves the volume at 0.
    ControlsUpdate();
    SoundUpdate();
}

void CarController::SoundUpdate() {
    if (state == CAR_STATE::DiSABLED || !rigid_body || !engine_audio_source || !tyres_audio_source) return;
    // Speeds are compared squared: the tyres' threshold of 0.1 is about 0.32 units a second.
    const float speed2 = engine::SquaredLength(rigid_body->Velocity());
    const float world = sound_effects ? sound_effects->WorldLevel() : 1;
    if (ai_controlled) {
        float v = 1;
        if (const auto pet = PetManager::m_currentPetSelected) {
            const float d = engine::Distance(pet->object().Position(), rigid_body->Position());
            // A bot's car fades evenly to silence at 10 units from the selected pet: at 5 units v
            // is 0.5, so the engine plays at 0.3 of the world level. Without a pet v stays 1.
            v = 1 - std::min(d, 10.f) / 10;
        }
        tyres_audio_source->volume = speed2 > 0.1f ? v * world : 0;
        engine_audio_source->volume = 0.6f * v * world;
    } else {
        tyres_audio_source->volume = speed2 > 0.1f ? world : 0;
        engine_audio_source->volume = engine_volume * world;
    }
    // The pitch grows with the square of the speed's share of the cap: 1.1 at half the cap, 1.4 at
    // the cap, and never above 1.8. The floor of 1e-6 keeps a cap of 0 from dividing by zero.
    const float cap2 = std::max(MAX_VELOCITY * MAX_VELOCITY, 1e-6f);
    const float pitch = std::min(1 + 0.4f * speed2 / cap2, 1.8f);
    engine_audio_source->pitch = pitch;
    tyres_audio_source->pitch = pitch;
}

void CarController::ControlsUpdate() {
    if (state == CAR_STATE::DiSABLED) {
        for (const auto& source : {engine_audio_source, tyres_audio_source}) {
            if (source && source->volume > 0) source->volume = 0;
        }
        return;
    }
    const bool sounds_on = !sound_effects || sound_effects->sounds_on;
    for (const auto& source : {engine_audio_source, tyres_audio_source}) {
        if (source) source->SetEnabled(sounds_on);
    }
    // A bot's inputs stay at what MoveForward and MoveSteer gave them; for other cars the lines
    // below overwrite such values every frame.
    if (ai_controlled) return;
    if (!race_controls) {
        SteerOnMap();
        return;
    }
    input_x = engine::Input::AxisValue(engine::Axis::Horizontal);
    input_y = engine::Input::AxisValue(engine::Axis::Vertical);
    // While the pointer is held, screen steering replaces the horizontal axis instead of adding to
    // it; the vertical axis still counts.
    if (mouse_screen_controls && mouse_screen_controls->state == MouseScreenControls::STATE::MOUSE_DOWN) {
        input_x = mouse_screen_controls->delta_x;
    }
}

void CarController::SteerOnMap() {
    engine::RaycastHit hit;
    if (engine::Input::PointerHeld()) hit = ObjectSelector::ReturnRaycastInLayer(Walkable());
    if (hit) {
        const Vec3 car = object().Position();
        const float e = SteerBearing(car, object().Forward(), hit.point);
        // Beyond 110 degrees the car backs up, with the steering sign turned round because the
        // nose swings the other way in reverse. A bearing of 45 gives input_y 1 and input_x -0.5;
        // a bearing of 120 gives -1 and, clamped, 1.
        if (std::abs(e) > kReverseBeyond) {
            input_y = -1;
            input_x = engine::Clamp(e / 90, -1, 1);
        } else {
            input_y = 1;
            input_x = -engine::Clamp(e / 90, -1, 1);
        }
        const Vec2 apart{car.x - hit.point.x, car.z - hit.point.z};
        // The limit is squared, so it means about 0.84 units. Within it the code falls through,
        // and the inputs just set are zeroed.
        if (glm::dot(apart, apart) > kMapTargetReach) {
            ShowWalkCursor({car, Vec3(hit.point.x, 0, hit.point.z)});
            return;
        }
    }
    ShowWalkCursor({});
    input_x = 0;
    // Exactly 0 is what makes ApplyToWheels brake, so letting go stops the car instead of letting
    // it roll on.
    input_y = 0;
}

// The order matters: the cap is reset first, boosts then raise it, and the wheels get their torque
// last, from the final cap and throttle.
void CarController::OnStep() {
    if (state == CAR_STATE::DiSABLED || TutorialUI::tutorialIsEnabled) return;
    const float step = Time::Delta();
    // Once a step, not once a frame: on a slow frame several steps would carry a car heading away off the road.
    if (IsRaceCar() && race_guide && race_guide->guide_transform && rigid_body && race_guide->GetDeltaPoint() != 0) {
        const float speed = glm::length(rigid_body->Velocity());
        rigid_body->SetVelocity(race_guide->guide_transform->Forward() * speed);
    }
    // Reset every step, so a boost on a race car needs no undoing: once it ends, the next step
    // brings target_velocity back.
    if (IsRaceCar()) MAX_VELOCITY = target_velocity;
    if (speed_boost) {
        // A map car has no such reset, so its cap is stored once, as the boost begins; without the
        // flag the second step would store 14 as the normal cap. A cap of 4 goes to 14 and back to
        // 4.
        if (!IsRaceCar() && !boost_capped) {
            boost_capped = true;
            unboosted_velocity = MAX_VELOCITY;
        }
        input_y = 2;
        MAX_VELOCITY = kSpeedBoostCap;
    } else if (boost_capped) {
        boost_capped = false;
        MAX_VELOCITY = unboosted_velocity;
    }
    // Keeps a player's race car at half throttle or more, even with reverse pressed, so input_y
    // never reaches the 0 that brakes.
    if (IsPlayerRaceCar()) input_y = std::max(input_y, 0.5f);
    // Comes after the speed boost, so the cap is 12 here even with speed_boost on. Init sets the
    // timer for the player's race car alone, and it runs down only while the race is on.
    if (start_boost_timer > 0 && PathRaceRacing()) {
        input_y = 2;
        MAX_VELOCITY = kStartBoostCap;
        start_boost_timer -= step;
    }
    const float throttle = input_y;
    float angle = max_steering_angle * input_x;
    if (IsRaceCar()) angle = RaceSteering(angle);

    // The old state is kept because a spin ends in the step that starts its animation: the trigger
    // fires once and the car drives on.
    const CAR_STATE before = state;
    if (state == CAR_STATE::SPIN) {
        if (car_body_transform) {
            if (const auto animator = car_body_transform->Get<engine::Animator>()) animator->SetTrigger("play");
        }
        state = CAR_STATE::ENABLED;
    }
    // A waiting car steers straight, and since it is not enabled, ApplyToWheels brakes it hard.
    const float applied = before == CAR_STATE::WAIT ? 0 : angle;
    TurnSeatAndWheel(applied);
    ApplyToWheels(applied, state == CAR_STATE::ENABLED, throttle);

    if (!IsRaceCar()) {
        timer_in_car += step;
        if (PlayerCameraController::itself && car_body_transform)
            PlayerCameraController::itself->Follow(car_body_transform->Position());
    }
}

// Without a guide or a body the player's angle comes back unchanged. For a bot the angle is
// replaced; for the player this may also move the body itself, to free a stuck car or bring back
// one that strays.
float CarController::RaceSteering(float angle) {
    if (!race_guide || !race_guide->guide_transform || !rigid_body) return angle;
    const float step = Time::Delta();
    const Object& guide = *race_guide->guide_transform;
    const Vec3 car = rigid_body->Position();

    if (IsPlayerRaceCar() && PathRaceRacing()) {
        if (engine::SquaredLength(rigid_body->Velocity()) < 1) {
            stuck_timer += step;
            // More than four unbroken seconds under 1 unit a second put the car one unit above the
            // guide, at rest. The guide's up axis serves as the car's right, so the object is
            // turned first and its rotation then copied to the body.
            if (stuck_timer > kStuckSeconds) {
                rigid_body->SetPosition(guide.Position() + engine::kUp);
                object().SetRight(guide.Up());
                rigid_body->SetRotation(object().Rotation());
                rigid_body->SetVelocity({});
                rigid_body->SetAngularVelocity({});
                stuck_timer = 0;
            }
        } else {
            stuck_timer = 0;
        }
    }

    const float heading = engine::SignedAngle(object().Forward(), guide.Forward(), engine::kUp);
    if (ai_controlled) {
        angle = heading;
        if (engine::SquaredLength(guide.Position() - car) > 9) {
            const float s = engine::SignedAngle(guide.Forward(), car - guide.Position(), -guide.Right());
            // More than 3 units from the guide and facing less than 60 degrees off, a bot steers
            // back by half its angular offset: an s of 40 gives -20. Otherwise it turns to the
            // guide's heading.
            if (std::abs(angle) < 60) angle = -0.5f * s;
        }
        return angle;
    }
    const float r = HorizontalDistance(guide.Position(), car);
    const float p = race_guide->GetDeltaPoint();
    if (r > 5) {
        // Only steering whose sign is opposite to p is corrected, more strongly from 5 to 6 units:
        // at r 5.5, an angle of 30 with a heading of -10 becomes 30 + 0.5 * -40 = 10.
        if ((p < 0 && input_x > 0) || (p > 0 && input_x < 0)) angle += engine::Clamp(r - 5, 0, 1) * (heading - angle);
        if (r >= 6 && p != 0) rigid_body->MovePosition(rigid_body->Position() + guide.Up() * (step * p));
    } else if (std::abs(heading) > 60) {
        // Near the guide but facing more than 60 degrees off, the body is turned by up to 180
        // degrees a second. The added 90 makes up for the guide's rolled axes: a roll of 270
        // becomes 360, which is level.
        const Vec3 euler = guide.WorldEuler();
        const engine::Quat target = engine::Euler(euler.x, euler.y, std::abs(euler.z) + 90);
        rigid_body->MoveRotation(engine::RotateTowards(rigid_body->Rotation(), target, 180 * step));
        angle = heading;
    }
    return angle;
}

void CarController::TurnSeatAndWheel(float angle) {
    const float step = Time::Delta();
    if (char_head) {
        // The pet turns at no more than 100 degrees a second, while the steering wheel takes the
        // angle at once.
        char_head->SetLocalRotation(
            engine::RotateTowards(char_head->LocalRotation(), CarModel::SeatTurn(angle), 100 * step));
    }
    if (steering_wheel) {
        const Vec3 euler = steering_wheel->LocalEuler();
        steering_wheel->SetLocalEuler({euler.x, euler.y, -angle});
    }
}

void CarController::ApplyToWheels(float angle, bool enabled, float throttle) {
    const float step = Time::Delta();
    // Without a body the motor stays off. Above the cap the torque is cut but no brake is applied,
    // so a car coasts down when a boost ends.
    const bool under_cap = rigid_body && engine::SquaredLength(rigid_body->Velocity()) <= MAX_VELOCITY * MAX_VELOCITY;
    for (const CarAxleInfo& axle : axle_infos) {
        for (const auto& wheel : {axle.right_wheel, axle.left_wheel}) {
            if (!wheel) continue;
            // At most 200 degrees a second, or 4 degrees in a step of 0.02 s, so a sudden input
            // does not snap the wheels round.
            if (axle.steering) wheel->steer_angle = engine::MoveTowardsAngle(wheel->steer_angle, angle, 200 * step);
            if (!axle.motor) continue;
            if (enabled) {
                wheel->brake_torque = input_y == 0 ? 50 : 0;
                wheel->motor_torque = under_cap ? max_motor_torque * throttle : 0;
            } else {
                wheel->motor_torque = 0;
                wheel->brake_torque = 500;
            }
        }
        if (axle.right_wheel && axle.right_wheel_transform) {
            ApplyWheelTransform(*axle.right_wheel, *axle.right_wheel_transform);
        }
        if (axle.left_wheel && axle.left_wheel_transform) {
            ApplyWheelTransform(*axle.left_wheel, *axle.left_wheel_transform);
        }
    }
}

// Gives a race car its full cap along the guide, however slowly it came in. A boost active in the
// last step counts, since MAX_VELOCITY still holds the raised value.
void CarController::OnTriggerEnter(engine::Collider& other) {
    if (!IsRaceCar() || other.object().tag != "Jump" || !rigid_body || !race_guide || !race_guide->guide_transform)
        return;
    rigid_body->SetVelocity(race_guide->guide_transform->Forward() * MAX_VELOCITY);
}

// Only marks the spin. The next step that OnStep handles plays it and sets ENABLED whatever the
// state was before, so a waiting car comes out free to drive.
void CarController::SpinCar() {
    state = CAR_STATE::SPIN;
    spin_timer = 0;
    start_rotation = object().Rotation();
}

void CarController::SavePos() {
    const Vec3 position = object().Position();
    Kestrune::SavedData::SetDouble(X_KEY, position.x);
    Kestrune::SavedData::SetDouble(Z_KEY, position.z);
    Kestrune::SavedData::SetDouble(YAW_KEY, object().WorldEuler().y);
}

void CarController::MoveForward(float speed) { input_y = speed; }

void CarController::MoveSteer(float steer) { input_x = steer; }

// Maps a bearing to steering input as the forward case of SteerOnMap does: 45 gives -0.5, and -90
// gives 1.
float CarController::CalSteering(float angle) { return -engine::Clamp(angle / 90, -1, 1); }

void CarController::CarPhysicsActive(bool on) {
    if (rigid_body) rigid_body->is_kinematic = !on;
    for (const CarAxleInfo& axle : axle_infos) {
        for (const auto& wheel : {axle.right_wheel, axle.left_wheel}) {
            if (wheel) wheel->SetEnabled(on);
        }
    }
}

void CarController::ShowObjects(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& shown : objects) {
        if (shown) shown->SetActive(on);
    }
}

void CarController::ApplyWheelTransform(const engine::WheelCollider& collider, Object& wheel, bool position,
                                        bool rotation) {
    Vec3 where;
    engine::Quat turn;
    collider.GetWorldPose(where, turn);
    if (position) wheel.SetPosition(where);
    if (rotation) wheel.SetRotation(turn);
}

// Turns the time the pointer is held on one side into steering: delta_x moves by 1 a second, so
// half a second on the left gives -0.5. Letting go drops it to 0 at once.
void MouseScreenControls::OnUpdate() {
    const float frame = Time::Delta();
    if (last_interaction_timer < 10) {
        last_interaction_timer += frame;
    } else {
        last_interaction_timer = 0;
        if (PathRaceRacing() && NewRaceManager::itself->race_tutorial) {
            NewRaceManager::itself->race_tutorial->SetActive(true);
        }
    }
    if (!engine::Input::PointerHeld()) {
        state = STATE::MOUSE_UP;
        delta_x = 0;
        target_delta_x = 0;
        is_moving = false;
        return;
    }
    last_interaction_timer = 0;
    const Vec2 pointer = engine::Input::PointerPosition();
    const Vec3 point{pointer.x, pointer.y, 0};
    // On the first held frame both points start at the pointer, so the jump from the last touch
    // does not count as movement.
    if (state == STATE::MOUSE_UP) {
        start_mouse_point = point;
        last_mouse_point = point;
    }
    const float width = static_cast<float>(engine::Screen::Width());
    // The middle tenth, 450 to 550 on a screen 1000 wide, holds the steering reached. Crossing
    // over unwinds delta_x from where it stands, so -0.5 takes half a second to return to 0.
    if (pointer.x < 0.45f * width && delta_x > -1) delta_x -= frame;
    if (pointer.x > 0.55f * width && delta_x < 1) delta_x += frame;
    is_moving = engine::SquaredLength(point - last_mouse_point) >= 1e-10f;
    last_mouse_point = point;
    state = STATE::MOUSE_DOWN;
}

}  // namespace game
