#pragma once

// The one rig every character is built on: rigid parts under "Body" that all characters share, so that every clip
// and the animator graph fit them all. Characters differ in their look: hair, ears, hat, build and colours.
//
//   Body                      the hips; the walk bounces it
//     Head                    nearly half the height
//       Eyes                  both eyes; the blink squashes them
//     ArmL, ArmR              at the shoulders (L is the character's own left, +x while it faces -z)
//       ArmR/HandR            empty: where a tool is held
//     LegL, LegR              at the hips

#include <string>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"

namespace models {

enum class Hair { Tuft, Bob, Bun };
enum class Ears { None, Round, Long };
enum class Hat { None, Cap };

struct CharacterLook {
    std::string name = "Character";
    engine::Color skin = kit::palette::kSkinLight;
    engine::Color hair_color = kit::palette::kHairBrown;
    engine::Color shirt = kit::palette::kBlue;
    engine::Color trousers = kit::palette::kTeal;
    engine::Color shoes = kit::palette::kRed;
    engine::Color hat_color = kit::palette::kYellow;
    Hair hair = Hair::Tuft;
    Ears ears = Ears::None;
    Hat hat = Hat::None;
    float belly = 1;  // widens the body: 1 is the usual build, 1.3 round
};

// Rest positions of the parts, relative to their parents, for clips that key positions.
namespace rig {
inline constexpr engine::Vec3 kBody{0, 0.25f, 0};
inline constexpr engine::Vec3 kHead{0, 0.29f, 0};
inline constexpr engine::Vec3 kEyes{0, 0.24f, -0.2f};
}  // namespace rig

kit::Model CharacterModel(const CharacterLook& look);

// The rig's clips, shared by every character.
engine::ClipRef IdleClip();   // breathing, looped
engine::ClipRef WalkClip();   // a bouncing walk, looped
engine::ClipRef BlinkClip();  // on the face layer

// The rig's graph, open for more states. Base layer "Base": "Idle" and "Walk", chosen by the float "Speed" (metres
// a second). Layer "Face": "Open", and "Blink" every few seconds or on the trigger "Blink".
kit::GraphBuilder CharacterGraph();
inline constexpr float kWalkSpeed = 0.1f;  // metres a second from which the walk plays

// The model with an animator running CharacterGraph(), and dust at its footsteps.
engine::Object& AddCharacter(engine::Object& root, const CharacterLook& look);

// The first character of the town.
CharacterLook Pip();

}  // namespace models
