/*
 * Runs a timed speed boost on one car. It starts either through Init, which also takes the path
 * race's camera, or through the touch of a race car, which does not; both go through Begin, where
 * add_boost lets only the first start count. OnUpdate then keeps the car's speed_boost flag raised
 * and moves the field of view until the time is out, and Explode undoes the camera, removes the
 * flames and destroys the object.
 */
#include "game/minigames/pickups/race_energy.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/pickups/pickup_contacts.h"
#include "game/minigames/race/new_race_manager.h"

namespace game {

void RaceEnergy::Init(Ref<engine::Rigidbody> body) { Begin(body, true); }

void RaceEnergy::Begin(Ref<engine::Rigidbody> body, bool with_camera) {
    if (add_boost || !body) return;
    car_rigid_body = body;
    car_controller = body->object().Get<CarController>();
    if (boost_particles) particles = &engine::Instantiate(boost_particles, Ref<Object>(&body->object()));
    add_boost = true;
    timer = 0;
    // The object has to live on to run the timer, so it is only hidden and made untouchable.
    for (const Ref<engine::MeshRenderer>& renderer : object().GetAllInChildren<engine::MeshRenderer>())
        renderer->SetEnabled(false);
    for (const Ref<engine::Collider>& collider : object().GetAllInChildren<engine::Collider>())
        collider->SetEnabled(false);
    if (with_camera && NewRaceManager::itself) {
        cam_particles_obj = NewRaceManager::itself->boost_camera_particles;
        cinema_camera = NewRaceManager::itself->cinema_camera;
        default_cam_fov = NewRaceManager::itself->default_cam_fov;
    }
}

bool RaceEnergy::IsPlayersCar() const {
    return NewRaceManager::itself && car_controller && NewRaceManager::itself->player_car == car_controller;
}

void RaceEnergy::OnTriggerEnter(engine::Collider& other) {
    if (add_boost) return;
    const Ref<Object> car = RaceCarOfBody(other);
    if (car) Begin(car->Get<engine::Rigidbody>(), false);
}

void RaceEnergy::OnUpdate() {
    if (!add_boost) return;
    if (!car_controller) {
        Explode();
        return;
    }
    if (cinema_camera && IsPlayersCar()) {
        if (cam_particles_obj) cam_particles_obj->SetActive(true);
        // Widens during the first 0.5 s: at 0.25 s the factor is 0.5, so a default of 60 gives 65.
        if (timer <= CAM_LERP_TIME) {
            cinema_camera->field_of_view = default_cam_fov + std::clamp(timer / CAM_LERP_TIME, 0.f, 1.f) * FOV_OFFSET;
        }
        // Narrows during the last 0.5 s: at 3.75 s a default of 60 gives 60 + 10 - 5 = 65.
        if (timer >= BOOST_TIME - CAM_LERP_TIME) {
            cinema_camera->field_of_view =
                default_cam_fov + FOV_OFFSET -
                std::clamp((timer - (BOOST_TIME - CAM_LERP_TIME)) / CAM_LERP_TIME, 0.f, 1.f) * FOV_OFFSET;
        }
    }
    timer += engine::Time::Delta();
    // Raised again at each update, since another boost ending on the same car clears it.
    car_controller->speed_boost = true;
    if (timer >= BOOST_TIME) {
        car_controller->speed_boost = false;
        Explode();
    }
}

void RaceEnergy::Explode() {
    if (cinema_camera && IsPlayersCar()) {
        // The last fade step ran before the timer reached its end, so the default is set outright.
        cinema_camera->field_of_view = default_cam_fov;
        if (cam_particles_obj) cam_particles_obj->SetActive(false);
    }
    // The flames go with the boost, or the car would burn on for good.
    if (particles) engine::Destroy(particles);
    add_boost = false;
    engine::Destroy(&object());
}

}  // namespace game
