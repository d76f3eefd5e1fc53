// Where a new player's first mission leads on the map: a big tree a few steps from the start, and a little garden
// hut whose gate opens into the tutorial garden.

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "engine/physics/collider.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/manager/call_method_on_collision.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/objects/interactable_object.h"

namespace content::town {

namespace {

using namespace engine;
namespace p = kit::palette;

// Near enough to the start that a 4:3 screen, the narrowest, shows its trunk and most of its crown there.
constexpr Vec3 kBigTree{-3.2f, 0, -3.4f};
constexpr Vec3 kSpotInFront{0, 0, -1.2f};
constexpr Vec3 kHut{-8, 0, -9.5f};

const kit::Model& Hut() {
    static const kit::Model model = [] {
        kit::Model m("GardenHut", 81);
        kit::PartBuilder& hut = m.Part("").SolidBox({0, 0.8f, 0.2f}, {2.2f, 1.6f, 1.6f});
        hut.Box({2.0f, 1.3f, 1.5f}, 0.06f).At({0, 0.75f, 0.2f}).Color(p::kLeafLight);
        for (float side : {-1.f, 1.f}) {
            hut.Box({1.35f, 0.1f, 1.9f}, 0.04f)
                .At({side * 0.55f, 1.62f, 0.2f})
                .Turn({0, 0, -side * 32})
                .Color(p::kRoofRed);
        }
        const Vec2 gable[] = {{-0.75f, 0}, {0.75f, 0}, {0, 0.5f}};
        hut.Extrude(gable, 1.5f, 0).At({0, 1.38f, 0.2f}).Color(p::kCream);
        // An arched gate of flowers in front of the door.
        hut.Box({0.6f, 0.95f, 0.06f}, 0.03f).At({0, 0.55f, -0.57f}).Color(p::kWood);
        hut.Ball(0.04f, 6).At({0.2f, 0.55f, -0.62f}).Color(p::kYellow);
        for (int i = 0; i <= 8; ++i) {
            const float a = glm::radians(180.f * static_cast<float>(i) / 8);
            const Color bloom = i % 3 == 0 ? p::kPink : (i % 3 == 1 ? p::kYellow : p::kPurple);
            hut.Ball(0.09f, 6).At({0.55f * std::cos(a), 0.1f + 1.1f * std::sin(a) + 0.1f, -0.85f}).Color(bloom);
        }
        hut.Box({0.12f, 1.1f, 0.12f}, 0.03f).At({-0.55f, 0.55f, -0.85f}).Color(p::kWood);
        hut.Box({0.12f, 1.1f, 0.12f}, 0.03f).At({0.55f, 0.55f, -0.85f}).Color(p::kWood);
        return m;
    }();
    return model;
}

Ref<Object> BuildBigTree() {
    Object& tree = Place(models::Tree(), "BigTree", {kBigTree, 20, 1.9f});
    // Its crown hides a player standing behind it. The box is the crown's core, not its reach, so that a player
    // beside it is not taken as hidden, and starts above the feet, so that one standing under the crown is outside it.
    AddSeeThrough(tree, {0.1f, 1.5f, 0}, {1.7f, 2.3f, 1.5f});
    // Reaching the tree counts, by a tap on the ground round it that walks the player to the spot, or by the player
    // walking into a zone about the trunk. The spot, where the arrow stands and a walk ends, is on the camera's side
    // of the trunk: under the crown both are hidden.
    Object& spot = NewObject("BigTreeSpot", kBigTree + kSpotInFront);
    // What a tap on the tree finds: its trunk and roots up to the crown, and the spot before them where the arrow
    // stands. Not the open grass beside it, where a tap walks on past, nor the crown, which turns see-through over a
    // player behind it.
    AddTapZone(spot, Vec3{0, 1.05f, -0.4f} - kSpotInFront, {1.4f, 1.9f, 2.2f});
    auto& interactable = spot.Add<game::InteractableObject>();
    // A walk there ends at the spot and counts, from whichever side it comes: from the camera's side it stops short
    // of the zone about the trunk.
    interactable.interactionRadius = 1.2f;
    interactable.Action.Bind(spot, [] {
        if (const Ref<game::PlayerController> player = game::GameManager::ReturnPlayerRefrence())
            player->ChangeState(game::PlayerController::PLAYER_STATE::IDLE, true);
    });
    // Once a visit, and only for the player: small enough that whoever stands in it is within the distance at which
    // it wakes again.
    Object& zone = spot.AddChild("BigTreeZone", -kSpotInFront);
    zone.layer = Layer::IgnoreRaycast();
    auto& walk_in = zone.Add<BoxCollider>();
    walk_in.size = {2.2f, 1.5f, 2.2f};
    walk_in.center = {0, 0.85f, 0};
    walk_in.is_trigger = true;
    auto& reached = zone.Add<game::CallMethodOnCollision>();
    reached.collider = &walk_in;
    reached.callback_method.Bind(zone, [&spot] {
        game::EventTracker::CallEvent({game::EventTracker::EVENT_TYPE::INTERACT, &spot});
    });
    // A little wider than the trunk's core, so that it takes the cell it stands in off the walks, which go round it.
    AddBlocker("BigTreeTrunk", kBlocking, kBigTree + Vec3{0, 1, 0}, {0.9f, 2, 0.9f});
    return &spot;
}

Ref<Object> BuildHut() {
    Object& hut = Place(Hut(), "GardenHut", {kHut});
    hut.layer = kBlocking;
    // It hides a player behind it. The box reaches a little past the hut's solid on every side, so that the line from
    // the player to the camera meets it before the solid, and takes the hut for what stands in the way.
    AddSeeThrough(hut, {0, 0.95f, 0.2f}, {2.3f, 1.9f, 1.8f});
    AddBlocker("GardenHutZone", kBlocking, kHut + Vec3{0, 0.8f, 0.2f}, {2.2f, 1.6f, 1.6f});
    // Walking into the gate counts for the mission, then a second doorway behind it opens the garden.
    Object& garden = NewObject("GardenDoorway", kHut + Vec3{0, 0, -1.4f});
    auto& opens = garden.Add<game::TransitionRadius>();
    opens.to_scene = game::SceneList::SCENE_INDEX::TUTORIAL;
    opens.isResponsive = false;
    Object& gate = NewObject("GardenGate", kHut + Vec3{0, 0, -1.4f});
    AddDoorwayGlow(gate, AddDoorwayThrough(gate, opens));
    // The door under the arch answers a tap itself: the ground the finger meets behind it lies under the hut, and a
    // walk there from behind the hut ended at its back wall. The wall beside it stays the hut's.
    AddTapZone(gate, {0, 0.55f, 0.7f}, {0.9f, 1.1f, 0.5f});
    return &gate;
}

}  // namespace

FirstSteps BuildFirstSteps() { return {.big_tree = BuildBigTree(), .garden_gate = BuildHut()}; }

}  // namespace content::town
