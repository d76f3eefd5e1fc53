#pragma once

// A running speed boost: four seconds at the boost's throttle and cap, with flames on the car and, for the path
// race's player, speed lines and a wider chase camera. Made out of sight by a pickup, or placed on a track as a pad
// that the first car over it takes.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class CarController;

class RaceEnergy : public Component, public engine::ContactReceiver {
public:
    static constexpr float FOV_OFFSET = 10;       // degrees
    static constexpr float BOOST_TIME = 4;        // seconds
    static constexpr float CAM_LERP_TIME = 0.5f;  // seconds

    Prefab boost_particles;
    float timer = 0;
    bool add_boost = false;
    Ref<engine::Rigidbody> car_rigid_body;
    Ref<Object> cam_particles_obj;
    Ref<engine::VirtualCamera> cinema_camera;
    float default_cam_fov = 60;
    Ref<CarController> car_controller;

    // Starts the boost on the car of `body`.
    void Init(Ref<engine::Rigidbody> body);
    // Ends it and removes the object.
    void Explode();

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Starts on the car; `with_camera` takes the path race's speed lines and chase camera.
    void Begin(Ref<engine::Rigidbody> body, bool with_camera);
    bool IsPlayersCar() const;

    Ref<Object> particles;
};

}  // namespace game
