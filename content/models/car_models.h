#pragma once

// The cars. Each returns one shared Model, built on first use. A car's front faces -z like every model; its wheels
// are parts of their own ("WheelFrontLeft", ...) with their pivots at the hubs, so that they can roll and steer.
//
//   Body              the paint shell: near-white vertices on the paint material, so that its palette texel
//                     gives the colour (CarModel points every texture coordinate at one texel)
//     Trim            bumpers, lights, windows and details in their own colours
//     Seat            where the pet sits
//     SteeringWheel
//   WheelFrontLeft, WheelFrontRight, WheelRearLeft, WheelRearRight

#include <memory>

#include "content/kit/models/model.h"

namespace engine {
class Texture;
}

namespace models {

inline constexpr int kCarCount = 7;  // in the order of CarModel::CAR_MODEL: TRUCK ... BURGER
inline constexpr const char* kCarNames[kCarCount] = {"Truck", "Monster", "Race", "Beetle", "Super", "Kart", "Burger"};
inline constexpr int kWheelStyleCount = 6;

// `model` is the CAR_MODEL number, 0 to 6.
const kit::Model& Car(int model);
// The go-kart, CART.
const kit::Model& Kart();

// Where a car's hubs are in its model space, front left first, then front right, rear left, rear right.
engine::Vec3 CarHub(int model, int wheel);
float CarWheelRadius(int model);
inline constexpr const char* kKartWheels[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};
inline constexpr float kKartWheelRadius = 0.38f;  // metres

// A wheel of that style and radius about its own hub, as one mesh for every wheel of a car.
std::shared_ptr<engine::Mesh> WheelMesh(int style, float radius);

// The lit material of the paint shells, over the paint palette.
std::shared_ptr<engine::Material> CarPaintMaterial();
// The paint palette: each paint colour's texel lies at its palette point, the nearest one's colour fills the rest.
std::shared_ptr<const engine::Texture> CarPaintPalette();

}  // namespace models
