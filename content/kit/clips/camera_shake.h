#pragma once

// The world camera's shake, for the camera rig's animator: the trigger "Shake" jolts the camera about its rest place
// under the rig, hard while the float "ShakeStrength" is above 0.6 and soft otherwise. The amounts are in units of the
// scene, so that each scene picks what reads as a jolt at its camera's distance.

#include "content/kit/clips/graph_builder.h"

namespace kit {

engine::GraphRef CameraShakeGraph(float soft, float hard);

}  // namespace kit
