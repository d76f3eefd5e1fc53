#pragma once

// The one rig every character is built on: rigid parts under "Body" that all characters share, so that every clip
// and the animator graph fit them all. Characters differ in their look: hair, ears, hat, build and colours.
//
//   Body                      the hips; the walk bounces it
//     Head                    nearly half the height
//       Eyes                  both eyes; the blink squashes them
//       Face                  nose, mouth, cheeks, hair and hat (a robot's screen); throws no shadow, nor do the eyes
//       Hats, Glasses         wardrobe containers: each child is one item, its index its place
//     Tops, Pants, Shoes      wardrobe containers; a pants or shoes item has parts "L" and "R" that the clips swing
//                             with the legs
//     ArmL, ArmR              at the shoulders (L is the character's own left, +x while it faces -z)
//       ArmR/HandR            where a tool is held: "Axe", "Pickaxe", "FishingRod", "Racket", "Net", all hidden
//     LegL, LegR              at the hips
//     Tail                    only on characters that have one

#include <string>
#include <vector>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"

namespace models {

enum class Hair { None, Tuft, Bob, Bun, Spiky, Curly, Pigtails, Ponytail };
enum class Ears { None, Round, Long, Cat };
enum class Hat { None, Cap, Horn, Antenna };
enum class Tail { None, Cat, Puff };

// What a character wears when nothing has been chosen: an index in each wardrobe container, -1 for none.
struct Outfit {
    int hat = -1, glasses = -1, top = -1, pants = -1, shoes = -1;
};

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
    Tail tail = Tail::None;
    bool robot = false;  // a rounded metal head with a screen face instead of skin and hair
    float belly = 1;     // widens the body: 1 is the usual build, 1.3 round
    Outfit outfit;
};

// Rest positions of the parts, relative to their parents, for clips that key positions.
namespace rig {
inline constexpr engine::Vec3 kBody{0, 0.25f, 0};
inline constexpr engine::Vec3 kHead{0, 0.29f, 0};
inline constexpr engine::Vec3 kEyes{0, 0.24f, -0.2f};
inline constexpr const char* kTools[] = {"Axe", "Pickaxe", "FishingRod", "Racket", "Net"};
// The wardrobe's containers, in the order of its categories: hats, glasses, tops, pants, shoes.
inline constexpr const char* kWardrobe[] = {"Body/Head/Hats", "Body/Head/Glasses", "Body/Tops", "Body/Pants",
                                            "Body/Shoes"};
}  // namespace rig

kit::Model CharacterModel(const CharacterLook& look);

// Models are built facing -z, but a character or pet faces its object's Forward() (+z), where it walks and looks:
// its "Body" stands turned half round on the root. Everything under "Body" keeps the model's own frame, so only the
// graph's tracks on "Body" itself change: its turns gain the half turn and its moves swap sides. Call FaceForward
// after adding the model and before the animator takes the rest pose; FacingForward gives the graph to run on it.
void FaceForward(engine::Object& root);
engine::GraphRef FacingForward(const engine::GraphRef& graph);

// The rig's clips, shared by every character.
engine::ClipRef IdleClip();   // breathing, looped
engine::ClipRef WalkClip();   // a bouncing walk, looped
engine::ClipRef BlinkClip();  // on the face layer

// The rig's graph, open for more states. Base layer "Base": "Idle" and "Walk", chosen by the float "Speed" (metres
// a second). Layer "Face": "Open", and "Blink" every few seconds or on the trigger "Blink".
kit::GraphBuilder CharacterGraph();
// Keys a leg and the wardrobe parts that swing with it ("L" or "R").
void KeyLeg(kit::ClipBuilder& clip, const char* side, kit::ClipBuilder::VecKeys keys);
inline constexpr float kWalkSpeed = 0.1f;  // metres a second from which the walk plays

// The model with an animator running CharacterGraph(), its wardrobe and tools, and dust at its footsteps.
engine::Object& AddCharacter(engine::Object& root, const CharacterLook& look);
// As AddCharacter, with another graph: the player's, the friends'.
engine::Object& AddCharacter(engine::Object& root, const CharacterLook& look, engine::GraphRef graph);
// As AddCharacter, with the look's model already made, and more on it.
engine::Object& AddCharacter(engine::Object& root, const kit::Model& model, const CharacterLook& look,
                             engine::GraphRef graph);

// Defined with the wardrobe and the tools: fills the rig's containers and the hand, items hidden but for the
// look's outfit. Item names for the clips that swing the legs.
void AddWardrobe(engine::Object& character, const CharacterLook& look);
void AddTools(engine::Object& hand);
const std::vector<std::string>& LegWearNames();
// The models behind them, for budgets and pictures: a tool by its index in rig::kTools; a wardrobe item by its
// container's index in rig::kWardrobe and its own, made for that build.
const kit::Model& Tool(int index);
const kit::Model& WardrobeItem(int category, int index, float belly = 1);
inline constexpr int kItemsPerCategory = 4;  // the items of "Body/Pants" and "Body/Shoes", as "Pants/Shorts"

// The first character of the town.
CharacterLook Pip();

}  // namespace models
