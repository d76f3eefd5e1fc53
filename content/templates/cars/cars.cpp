// The seven drivable cars, "Cars/<name>" ("Cars/Kart" among them): each model on a low, heavy body with four wheels,
// driven at all four and steered at the front. Its weight sits at the ground between the wheels, so that hard
// steering never rolls it over.

#include <string>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/showcase.h"
#include "content/models/car_models.h"
#include "content/models/pets.h"
#include "content/templates/cars/car_looks.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_model.h"

namespace content {

namespace {

using namespace engine;
using game::CarController;

constexpr float kSuspension = 0.22f;  // metres of travel

// A hit car's body whirls once round on its wheels ("play").
GraphRef SpinGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Trigger("play");
        const ClipRef spin =
            kit::ClipBuilder("Spin", 0.9f)
                .Rotate("", {{0, {0, 0, 0}}, {0.3f, {0, 120, 0}}, {0.6f, {0, 240, 0}}, {0.9f, {0, 360, 0}}});
        graph.Layer("Base")
            .State("Still", kit::ClipBuilder("Still", 1).Loop())
            .State("Spin", spin)
            .Default("Still")
            .FromAny("Spin", {kit::Condition::Trigger("play")}, 0)
            .After("Spin", "Still", 0);
        return graph.Build();
    }();
    return graph;
}

}  // namespace

void BuildDrivableCar(Object& root, int index) {
    // Pickups, trees and rocks know a car by it.
    root.tag = "race_car";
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
    AddCarLooks(model, index);

    auto& car = root.Add<CarController>();
    car.max_motor_torque = 1600;
    car.max_steering_angle = 16;  // gentle at 12 units a second: a held half turns about 90 degrees a second
    car.car_body_transform = model.Find("Body");
    if (car.car_body_transform) kit::AddAnimator(*car.car_body_transform, SpinGraph());
    car.steering_wheel = model.Find("Body/SteeringWheel");
    car.m_passengerSeatCont = model.Find("Body/Seat");
    car.exit_car_target = &root.AddChild("ExitTarget", {-1.6f, 0, 0});

    Ref<WheelCollider> wheels[4];
    const float radius = models::CarWheelRadius(index);
    for (int i = 0; i < 4; ++i) {
        const Vec3 hub = models::CarHub(index, i);
        // In the car's frame the model is turned round.
        Object& holder = root.AddChild(std::string(models::kKartWheels[i]) + "Collider",
                                       {-hub.x, hub.y + kSuspension * 0.6f, -hub.z});
        WheelCollider& wheel = holder.Add<WheelCollider>();
        wheel.radius = radius;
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

Template CarTemplate(int index) {
    return {std::string("Cars/") + models::kCarNames[index], [index](Object& root) { BuildDrivableCar(root, index); }};
}

const Template kCars[] = {CarTemplate(0), CarTemplate(1), CarTemplate(2), CarTemplate(3),
                          CarTemplate(4), CarTemplate(5), CarTemplate(6)};

// Each car with a pet where getting in seats it: parented to the car body at the model's seat offset.
void BuildCarsWithPets(Object& root, int first, int last) {
    for (int index = first; index <= last; ++index) {
        const float x = 3.4f * static_cast<float>(index - first) - 1.7f * static_cast<float>(last - first);
        Object& car = root.AddChild(models::kCarNames[index], {x, 0, 0});
        car.SetLocalEuler({0, 200, 0});
        AddCarLooks(car, index);
        const Ref<Object> body = car.Find("Body");
        if (!body) continue;
        Object& pet = body->AddChild("Pet");
        models::AddPet(pet, 1 + (index * 3) % models::kPetCount);
        game::CarModel::Seat(pet, static_cast<game::CarModel::CAR_MODEL>(index));
    }
}

const kit::ShowcaseModel kCarsWithPets[] = {
    {"cars-with-pets-1", [](Object& root) { BuildCarsWithPets(root, 0, 3); }},
    {"cars-with-pets-2", [](Object& root) { BuildCarsWithPets(root, 4, 6); }},
};

}  // namespace

game::CarModel& AddCarLooks(Object& root, int index) {
    kit::AddModel(root, models::Car(index));
    auto& looks = root.Add<game::CarModel>();
    looks.car_model = static_cast<game::CarModel::CAR_MODEL>(index);
    if (const Ref<Object> shell = root.Find("Body")) looks.m_meshCarBody = shell->Get<MeshRenderer>();
    for (const char* wheel : models::kKartWheels) {
        if (const Ref<Object> part = root.Find(wheel)) looks.m_allWheelMeshFilter.push_back(part->Get<MeshRenderer>());
    }
    looks.m_wheelModel = [radius = models::CarWheelRadius(index)](int style) {
        return models::WheelMesh(style, radius);
    };
    looks.m_wheelCount = models::kWheelStyleCount;
    return looks;
}

}  // namespace content
