#pragma once

// The cars. Each returns one shared Model, built on first use. A car's front faces -z like every model; its wheels
// are parts of their own ("WheelFrontLeft", ...) with their pivots at the hubs, so that they can roll and steer.

#include "content/kit/models/model.h"

namespace models {

// A chunky go-kart: round nose, fat tyres, a seat for the pet and a spoiler.
const kit::Model& Kart();

// Where the kart's hubs are in its model space, front left first, then front right, rear left, rear right.
inline constexpr float kKartWheelRadius = 0.38f;  // metres
engine::Vec3 KartHub(int wheel);
inline constexpr const char* kKartWheels[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};

}  // namespace models
