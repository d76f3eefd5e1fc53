#pragma once

// The town's mission chain, as every scene with a mission manager hands it over: one definition, so that the saved
// mission and objective indices mean the same in every scene. Talks are objectives of their own rather than the
// giver's dialog lists, so a scene without the giver still counts the same objectives.

#include <vector>

#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/mission.h"

namespace content {

// What the chain points at in a scene. Content passes what the scene has; a missing one stays empty, and its
// objectives then wait for a scene that has it.
struct MissionTargets {
    // Inhabitants: they are talked to (SPEAK) on their own object.
    engine::Ref<engine::Object> mayor, woodcutter, gardener, captain, baker, tailor, racer, sportsman, seeker;
    // Doorway targets: a building template's doorway raises GO_INSIDE_HOUSE with it.
    game::Prefab mall;
    // The home is no building: its door on the map counts as it is walked into (INTERACT).
    engine::Ref<engine::Object> home_door;
    // The garden hut's gate on the map, which opens the tutorial garden.
    engine::Ref<engine::Object> tutorial_gate;
    // What "Go back outside" points at: the garden's gate, a room's door.
    engine::Ref<engine::Object> way_out;
    // Items, each with a PickableItem: a template stands for any of its kind; an eating objective needs the very
    // item of its scene.
    game::Prefab apple, pinecone, flower, fish;
    // Spots and furniture the player walks into or taps.
    engine::Ref<engine::Object> first_steps_spot, armchair, dress_up_spot, grill;
    // The river's fishing reach, where a first cast goes.
    engine::Ref<engine::Object> fishing_water;
    // The HUD's build toggle, which the first build points at, its mini-game button, and its eat button, which the
    // garden's apple points at.
    engine::Ref<engine::Object> build_button, minigames_button, eat_button;
    // The build table's buttons: a mission that builds unlocks its building's button when it starts.
    std::vector<engine::Ref<game::BuildButton>> build_buttons;
};

// Where the chain reaches the shop's dress-up corner: its mission and the objective of trying clothes on.
inline constexpr int kDressUpMission = 19;
inline constexpr int kDressUpObjective = 2;

// The player's buildings that the chain has built, by their template paths ("Buildings/...").
const std::vector<std::string>& ChainBuildings();

std::vector<game::Mission> TownMissions(const MissionTargets& targets);

}  // namespace content
