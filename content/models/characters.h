#pragma once

// The nine player characters, one per skin, on the shared rig, and the player's animator graph: the rig's walk and
// blink, the work and play moves the game asks for by trigger, and the wardrobe's reactions.
//
// Base layer states besides "Idle" and "Walk": "IdleWithItem" and "WalkWithItem" (after "Pickup", left by "Throw"
// or "Interrupt"), "Mining", "CuttingTree", "Catch", "ShowButterfly", "Happy", "Eat", "Jump", "JumpStart" (held
// in the air until "JumpLand"), "Sit", "Dance", "Spin", and the wardrobe's "kitten_wave_once" ("WaveOnce"),
// "kitten_clap" ("Clap") and "kitten_dress_up" ("Dressup"); the bool "Waving" waves on the layer "Wave".
// The clips of chops, pickaxe hits and catches raise "Callback" at the moment of the blow, and "Happy" at its end.

#include <string_view>

#include "content/models/character_rig.h"

namespace models {

// In the order of the skins' numbers: GINGER, BLUE, DARK, CATTICORN, BOY, WALDO, POPPY, GIRL, ROBOT.
inline constexpr int kSkinCount = 9;
inline constexpr std::string_view kSkinNames[kSkinCount] = {"GINGER", "BLUE",  "DARK", "CATTICORN", "BOY",
                                                            "WALDO",  "POPPY", "GIRL", "ROBOT"};
CharacterLook SkinLook(int skin);

kit::GraphBuilder PlayerGraph();
engine::GraphRef PlayerGraphRef();  // built once

// A player character: the skin's look with the player's graph. Named after the skin.
engine::Object& AddPlayerCharacter(engine::Object& root, int skin);

}  // namespace models
