#pragma once

// The eleven pets, one per pet type, on one small four-legged rig so that a single graph fits them all.
//
//   Body                      the trunk; the walk bounces it
//     Head
//       Eyes                  the blink squashes them
//       Face                  nose, mouth, cheeks, whiskers (a robot's screen); throws no shadow, nor do the eyes
//     LegFL, LegFR, LegBL, LegBR   at the hips (a two-footed pet leaves the back ones empty)
//     Tail
//
// Graph: base layer "Idle" and "Walk" chosen by the float "Speed" (metres a second); the trigger "Jump" hops;
// "JumpStart" crouches and springs, holds "InAir" until "JumpLand" squashes it back to "Idle". Layer "Face" blinks.

#include <string_view>

#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "engine/core/object.h"

namespace models {

// In the order of the pet types' numbers, from 1: POMBLE_PINK ... ROBOT.
inline constexpr int kPetCount = 11;
inline constexpr std::string_view kPetNames[kPetCount] = {
    "POMBLE_PINK",     "POMBLE_PURPLE", "POMBLE_BLUE",    "DOGGO_TAVRO",
    "DOGGO_DALMATIAN", "DOGGO_GINGER",  "DOGGO_RETRIVER", "CATTTO_PURPLE",
    "CATTO_WHITE",     "CATTO_CALICIO", "ROBOT"};

// `type` is the pet type's number, 1 to 11.
const kit::Model& PetModel(int type);
kit::GraphBuilder PetGraph();
inline constexpr float kPetWalkSpeed = 0.1f;  // metres a second from which the walk plays

// The model with its animator and dust at its paws.
engine::Object& AddPet(engine::Object& root, int type);

}  // namespace models
