#pragma once

// The main map's shared measures and placing helpers. The map is built by BuildMainMap (main_map.cpp) in the order
// the game manager needs; each area of the town adds itself there through one Build function declared below. Where
// each area lies is in docs/town_layout.md.

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/models/model.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine
namespace game {
class InteractableObject;
class TransitionRadius;
}  // namespace game

namespace content::town {

constexpr float kRiverHalfWidth = 1.5f;
// Over the ground by more than its waves are high.
constexpr float kWaterLevel = 0.07f;
constexpr float kSandFrom = 20;
constexpr float kSeaFrom = 32;
constexpr float kBridgeZ[] = {-16, 0, 14};  // the one at 0 is where a new player stands
constexpr float kBridgeHalfWidth = 1.5f;

inline const engine::Layer kWalkable{"Walkable"};
inline const engine::Layer kBlocking{"Buildings"};
inline const engine::Layer kWater{"Water"};

struct Spot {
    engine::Vec3 position;
    float yaw = 0;
    float scale = 1;
    bool is_static = false;  // never moves: merged with the scenery around it, so it draws and shadows as one
};

// A scene object showing `model` at `spot`.
engine::Object& Place(const kit::Model& model, std::string_view name, Spot spot);

// The camera rig of a town scene: the world camera looking north and down, with its see-through overlay.
void BuildCameraRig();
// The player's camera of any scene: a "CameraRig" at `at`, pitched down by `pitch` degrees, with its
// PlayerCameraController, and an orthographic "WorldCamera" tagged MainCamera under it that shakes by `shake` (soft,
// hard) when the controller asks. The caller sets the rest.
engine::Camera& BuildPlayerCamera(engine::Vec3 at, float pitch, float size, float far_plane,
                                  engine::Vec2 shake = {0.05f, 0.12f});

// A solid that the player cannot walk through and whose cells the path finder keeps clear of.
engine::Object& AddBlocker(std::string name, engine::Layer layer, engine::Vec3 center, engine::Vec3 size);
// Turns what `shown` draws see-through while it stands between the camera and a character, as a house does: a
// trigger box under it, in its own units, that stops nothing. Make it reach past any blocker inside it, so that the
// character's line to the camera meets the box first.
void AddSeeThrough(engine::Object& shown, engine::Vec3 center, engine::Vec3 size);
// Lets a tap on `object` find it rather than the ground behind: a trigger box, in its own units, on the layer that
// answers taps and stops no walk.
engine::BoxCollider& AddTapZone(engine::Object& object, engine::Vec3 center, engine::Vec3 size);
// A doorway on `door` that, walked into, runs the door's interactable (which tells the missions) and that runs
// `opens`, a doorway that never arms by itself. It names the same scene: never the map, as a doorway to the map would
// take the player onto itself when the map starts.
game::TransitionRadius& AddDoorwayThrough(engine::Object& door, game::TransitionRadius& opens);
// The sparkle at the feet of `doorway`, on `door`, that it shows while the child may walk in.
void AddDoorwayGlow(engine::Object& door, game::TransitionRadius& doorway);

// `count` copies scattered over `area` (x, z, width, depth) by `random`, away from `keep_clear` (empty: nothing)
// and, on the map, from the river, the bridges' lanes and the spot where the player starts.
void Scatter(engine::RandomStream& random, const kit::Model& model, std::string_view name, int count, float min_scale,
             float max_scale, engine::Rect area, engine::Rect keep_clear = {}, bool on_map = true,
             bool is_static = false);

// The areas of the town, each in its own file under content/scenes/town/.
void BuildPetShop();

// The notice board at the square's north-east corner, whose poster is an in-game ad surface (notice_board.cpp).
void BuildNoticeBoard();

// The pony's paddock, the jet ski, its dock and the checkpoint race's gate (rides.cpp).
void BuildRides();
// The jet ski, also ridden in its own scene.
const kit::Model& JetSkiModel();

// The woods, the quarry, gift boxes, butterflies and breakable props (nature.cpp).
void BuildNature();

// The building ground (building_ground.cpp), with the path tiles, the building mode under `hud` and the resource
// counters; after the bridges, the camera rig and the HUD.
void BuildBuildingGround(engine::Object& hud);

// The player's cottage with its door, the hose by its wall and the beach speakers; gives what the child walks into.
engine::Ref<engine::Object> BuildHome();

// The fishing reach of the river with its fish, and a grill up its bank (fishing.cpp); the fishing button on
// `hud` shows when a fish is on. The mission chain points at the grill and at a fish.
struct FishingPlaces {
    engine::Ref<engine::Object> water;  // where a cast goes, for the arrow
    engine::Ref<engine::Object> grill;
    engine::Ref<engine::Object> fish;  // a fish item's template
};
FishingPlaces BuildFishing(engine::Object& hud);

// The inhabitants' manager: made first, so that every inhabitant registers with it.
void BuildInhabitantsManager();

// Who lives on the square, for the missions that talk to them, and the food lying about for their requests.
struct SquareFolk {
    engine::Ref<engine::Object> mayor, woodcutter, gardener, baker, racer, tailor, captain, sportsman, seeker;
    std::vector<engine::Ref<game::InteractableObject>> foods;
    // Flowers in Pip's bed, for the gardener's mission.
    engine::Ref<engine::Object> flower;
};
SquareFolk BuildSquare();

// A new player's first goals: the big tree near the start, and the garden hut's gate into the tutorial garden.
struct FirstSteps {
    engine::Ref<engine::Object> big_tree, garden_gate;
};
FirstSteps BuildFirstSteps();

// The mission chain with its bubble and the quest arrow, and the foods that requests draw from. Made with the HUD
// panels, before the game manager.
void BuildQuest(const SquareFolk& folk, const FirstSteps& first_steps, const FishingPlaces& fishing,
                const engine::Object& hud, engine::Ref<engine::Object> home_door);

// The arrow at the player's feet that points to the current objective; one in each scene with missions.
void BuildQuestArrow();

}  // namespace content::town
