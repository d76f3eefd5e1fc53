#pragma once

// The robot's face: a screen on its head that shows one picture of a sheet of three (eyes open, shut and happy),
// chosen by the events of its animator's clips through the robot's RobotFaceBehaviour.

#include "engine/animation/animator_graph.h"

namespace engine {
class Object;
}  // namespace engine

namespace models {

// The sheet's pictures, as texture offsets.
inline constexpr float kRobotFaceOpen = 0;
inline constexpr float kRobotFaceShut = 1.f / 3;
inline constexpr float kRobotFaceHappy = 2.f / 3;

// The screen on a robot's model made by AddCharacter, and its RobotFaceBehaviour on the root.
void AddRobotFace(engine::Object& root);
// The graph with the face's events: a blink shuts the screen's eyes and the celebration smiles. Made once a graph.
engine::GraphRef WithRobotFace(const engine::GraphRef& graph);

}  // namespace models
