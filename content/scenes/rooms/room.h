#pragma once

// What every room behind a door shares: a cut-away dolls' house (a floor, a back wall and two side walls, open
// towards the camera), the camera rig, the player, the HUD, the game manager, the tap input and the one door back
// to the map in the back wall, facing into the room with its floor clear in front. A room's own file furnishes it.

#include <string>
#include <utility>
#include <vector>

#include "content/kit/models/model.h"
#include "content/missions/town_missions.h"
#include "content/scenes/town/town.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "game/core/manager/scene_list.h"

namespace game {
class InteractableObject;
}

namespace content::rooms {

struct RoomLook {
    engine::Color floor_a;  // the floor's boards or tiles alternate between these two
    engine::Color floor_b;
    engine::Color wall;
    engine::Color skirting;
    bool tiles = false;  // square tiles instead of boards
};

struct RoomOptions {
    game::SceneList::SCENE_INDEX scene = game::SceneList::SCENE_INDEX::MAIN_HOUSE;
    engine::Vec2 size{10, 7};  // width along x and depth along z, in metres; the room is centred on the origin
    float door_x = 0;          // where the door stands along the back wall
    RoomLook look;
};

inline constexpr float kWallHeight = 2.6f;

// Builds the room in the scene being built and gives the door's object (named "ExitDoor").
engine::Object& BuildRoom(const RoomOptions& options);

// What BuildRoom puts round a room, for a room of another shape centred on `at`: the garden along both sides of it,
// and the camera over its open front, framing the room below the HUD's `clear_rows` from the top (at 720 rows) when
// asked to.
void BuildGarden(const RoomOptions& options, engine::Vec3 at = {0, 0, 0});
void BuildCamera(const RoomOptions& options, float clear_rows = 0);
// Indoor light, bright and warm on the walls the camera looks at.
void LightRoom();

// The town's mission chain in a room where a mission is played: the manager with its bubble, the quest arrow, the
// dialog bubble and the completion panel.
void AddMissions(const MissionTargets& targets);

// A tap on a doorway's door in the wall, where a child's finger goes, walks the player out by it. The door faces
// into the room and carries its TransitionRadius.
void LeadOutOnTap(engine::Object& door);

// A piece of furniture standing at `spot` that the player walks round: its footprint (its own x by z, metres,
// turning with it) is blocked for the path finder.
engine::Object& Furnish(const kit::Model& model, std::string name, town::Spot spot, engine::Vec2 footprint);

// Something the player can tap and use: a tap box of `box` size on the "Interactable" layer over the object, and an
// InteractableObject that acts within `radius`.
game::InteractableObject& MakeUsable(engine::Object& object, engine::Vec3 box, float radius);

// An animator graph that swings parts about their hinges between a resting pose and a moved one: the moved state
// starts on one trigger, and the resting state comes back on the other once the parts have swung home.
struct Hinge {
    struct Part {
        std::string path;
        engine::Vec3 rest;   // Euler degrees
        engine::Vec3 moved;  // Euler degrees
    };
    std::vector<Part> parts;
    std::string move_trigger = "open";
    std::string rest_trigger = "close";
    std::string moved_state = "Opened";
    std::string rest_state = "Shut";
};
engine::GraphRef HingeGraph(const Hinge& hinge);

// Where the player sits on `piece`, at `at` on it, facing the piece's front: a child takes the target's turn and faces
// its Forward(), and the pieces are built facing -z.
engine::Object& AddSeatTarget(engine::Object& piece, std::string name, engine::Vec3 at);
// A seat the player hops onto, sitting at `height` facing the seat's front; gives the seat's object.
engine::Object& AddSeat(const kit::Model& model, std::string name, town::Spot spot, engine::Vec2 footprint,
                        float height);
// A cupboard, chest or fridge that opens with a close-up and says `line`.
engine::Object& AddOpenable(engine::Color body, std::string name, town::Spot spot, std::string line);
// A fireplace or oven that puffs smoke when tapped and only a wisp when off.
engine::Object& AddSmoker(const kit::Model& model, std::string name, town::Spot spot, engine::Vec2 footprint,
                          engine::Vec3 chimney);

// A window on the back wall at `x`, with a view of the sky and a flower box.
void AddWindow(float x, float wall_z);
// A picture hung on a wall.
void Hang(const kit::Model& model, std::string name, engine::Vec3 position, float yaw = 0);

}  // namespace content::rooms
