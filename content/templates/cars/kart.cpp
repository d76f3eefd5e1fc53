// The kart that the player drives: the model on a low, heavy body with four wheels, driven at all four and steered
// at the front. Its weight sits at the ground between the wheels, so that hard steering never rolls it over.

#include "content/templates/cars/kart.h"

#include "content/models/car_models.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/minigames/cars/car_controller.h"

namespace content {

namespace {

using namespace engine;
using game::CarController;

constexpr float kSuspension = 0.22f;  // metres of travel

}  // namespace

void BuildKart(Object& root) {
    Rigidbody& body = root.Add<Rigidbody>();
    body.mass = 800;
    body.angular_drag = 0.6f;
    body.continuous = true;
    BoxCollider& shell = root.Add<BoxCollider>();
    shell.center = {0, 0.72f, 0};
    shell.size = {1.4f, 0.56f, 2.6f};

    // The model faces -z; the car drives along +z.
    Object& model = root.AddChild("Model");
    model.SetLocalEuler({0, 180, 0});
    kit::AddModel(model, models::Kart());

    auto& car = root.Add<CarController>();
    car.max_motor_torque = 1600;
    car.max_steering_angle = 16;  // gentle at 12 units a second: a held half turns about 90 degrees a second
    car.car_body_transform = model.Find("Body");
    car.steering_wheel = model.Find("Body/SteeringWheel");
    car.m_passengerSeatCont = model.Find("Body/Seat");
    car.exit_car_target = &root.AddChild("ExitTarget", {-1.6f, 0, 0});
    root.Add<game::CarModel>().car_model = game::CarModel::CAR_MODEL::CART;

    Ref<WheelCollider> wheels[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 hub = models::KartHub(i);
        // In the car's frame the model is turned round.
        Object& holder = root.AddChild(std::string(models::kKartWheels[i]) + "Collider",
                                       {-hub.x, hub.y + kSuspension * 0.6f, -hub.z});
        WheelCollider& wheel = holder.Add<WheelCollider>();
        wheel.radius = models::kKartWheelRadius;
        wheel.suspension_distance = kSuspension;
        wheels[i] = &wheel;
    }
    const auto visible = [&](int i) { return model.Find(models::kKartWheels[i]); };
    car.axle_infos = {
        {.right_wheel = wheels[1],
         .left_wheel = wheels[0],
         .right_wheel_transform = visible(1),
         .left_wheel_transform = visible(0),
         .motor = true,
         .steering = true},
        {.right_wheel = wheels[3],
         .left_wheel = wheels[2],
         .right_wheel_transform = visible(3),
         .left_wheel_transform = visible(2),
         .motor = true,
         .steering = false},
    };
}

namespace {

const Template kKart{"Cars/Kart", BuildKart};

}  // namespace

}  // namespace content
