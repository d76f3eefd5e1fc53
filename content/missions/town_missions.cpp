/*
 * Builds the town's missions as one ordered list, from the scene objects in MissionTargets. Make
 * and Gather produce objectives, Coins and Gift produce rewards, and Chapter joins them into a
 * mission; BuildMission and Activity do so for two recurring patterns. The order of the list
 * carries the story: a tool is given before the mission that uses it, and the shop is built before
 * the one played inside it. Two kinds of callback are bound here but run later, so they look up
 * the managers and screens at that moment instead of keeping what exists now.
 */
#include "content/missions/town_missions.h"

#include <memory>

#include "content/screens/model_icons.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "game/core/hud/minigames_ui.h"
#include "game/world/building/building.h"
#include "game/world/characters/character.h"
#include "game/world/missions/mission_manager.h"

namespace content {

namespace {

using game::EventTracker;
using game::Mission;
using game::MissionReward;
using game::Objective;
using Kind = EventTracker::EVENT_TYPE;
using Scene = game::SceneList::SCENE_INDEX;
using Tool = game::PlayerToolManager::PLAYER_TOOLS;
using Type = game::ResourceSystem::RESOURCE_TYPE;

// Steps are written as positional lists, so the order of the fields is part of how they are used.
// Lines come last, which is why a step that has lines but is no checkpoint must spell out the
// false.
struct Step {
    std::string name;
    Kind kind;
    // Null where the event concerns no particular object, as with cooking or catching a butterfly.
    engine::Ref<engine::Object> target;
    // A save checkpoint: the first of each mission and any that is current while the scene changes.
    bool checkpoint = false;
    std::vector<std::string> lines = {};
};

// The target becomes part of the completion event, so the kind and the object together decide what
// finishes the objective. Resource goals need a third part and go through Gather.
Objective Make(const Step& step) {
    Objective objective({step.kind, step.target});
    objective.objectiveName = step.name;
    objective.objectiveDialogs = step.lines;
    objective.canSaveObjective = step.checkpoint;
    return objective;
}

// The spotlight shows the child which button to tap.
Objective Spotlit(Objective objective, const engine::Ref<engine::Object>& target) {
    // A null target leaves the objective as it came, so a missing button costs the highlight and
    // not the step.
    if (target) objective.m_tutorialTargets = {target};
    return objective;
}

// The event names a resource and a count in place of an object. The checkpoint flag is left at the
// objective's own default, so a gathering step should not open a mission, where a checkpoint is
// expected; in every mission here a talk comes before it.
Objective Gather(const char* name, Type type, int count) {
    Objective objective({Kind::COLLECT, nullptr, game::Resource(type, count)});
    objective.objectiveName = name;
    return objective;
}

std::shared_ptr<const MissionReward> Coins(int count) {
    return std::make_shared<const MissionReward>(
        MissionReward{.rewardName = "Shiny coins", .rewardResource = game::Resource(Type::COIN, count)});
}

// With EMPTY at 0, the first real tool has the value 1 and takes picture 0. EMPTY itself must not
// be passed, as it would ask for picture -1.
std::shared_ptr<const MissionReward> Gift(Tool tool, const char* name) {
    // The tools' pictures follow the order of the tool enum, which starts after EMPTY.
    return std::make_shared<const MissionReward>(
        MissionReward{.rewardName = name, .tool = tool, .m_rewardIcon = ToolIcon(static_cast<int>(tool) - 1)});
}

// The location defaults to the main map; the missions set in the house and in the shop pass their
// own scene. The giver is worked out from the first objective, so reordering the objectives can
// change whose mission it is.
Mission Chapter(const char* name, std::vector<Objective> objectives, std::shared_ptr<const MissionReward> reward,
                Scene location = Scene::MAIN_MAP) {
    Mission mission;
    mission.missionName = name;
    mission.m_objectives = std::move(objectives);
    mission.m_missionReward = std::move(reward);
    mission.missionLocation = location;
    // A mission that opens with a talk is that inhabitant's: it asks for nothing else meanwhile.
    const Objective* first = mission.m_objectives.empty() ? nullptr : &mission.m_objectives.front();
    // Both the kind and the object are checked before the character is read. "A Pinecone for Bram"
    // opens with a talk and so belongs to Bram, while "Hello, Pebblebrook!" opens with a walk and
    // gets no giver, although the Mayor speaks in its second step.
    if (first && first->m_objectiveCompletionEvent.eventType == Kind::SPEAK &&
        first->m_objectiveCompletionEvent.eventObject)
        mission.m_missionGiver = first->m_objectiveCompletionEvent.eventObject->Get<game::Character>();
    return mission;
}

// Filled in by position, like Step. The talk must come from an inhabitant for the mission to have
// a giver, since it becomes the first objective.
struct BuildPlan {
    const char* name;
    const char* building;  // under "Buildings/"
    Step talk;
    std::vector<Objective> gather;
    const char* place;
    const char* wait;
    int coins;
};

// Talk, gather, place, wait. The building's button unlocks when the mission starts, at every load, so that the
// table offers what the mission asks for; the wait follows the placing.
Mission BuildMission(const MissionTargets& t, BuildPlan plan, bool through_toggle) {
    // This one template is the target of the placing and waiting steps and also the key for
    // finding the building's button below. A plan naming "GuestHouse" loads
    // "Buildings/GuestHouse".
    const game::Prefab building = engine::Templates::Load(std::string("Buildings/") + plan.building);
    std::vector<Objective> objectives{Make(plan.talk)};
    // The plan was passed by value, so its objectives can be moved out without touching the
    // caller's.
    for (Objective& gather : plan.gather) objectives.push_back(std::move(gather));
    // The first build shows where the table opens; the table's own buttons need no pointing.
    if (through_toggle)
        objectives.push_back(Spotlit(Make({"Tap the hammer", Kind::CLICK, t.build_button}), t.build_button));
    // Both steps watch the same template with different events: CONSTRUCT for putting it down,
    // BUILD for the end of the wait. A guest house runs talk, wood, stones, hammer, place, wait,
    // which is six steps; Gill's hut has no hammer step and runs five.
    objectives.push_back(Make({plan.place, Kind::CONSTRUCT, building}));
    objectives.push_back(Make({plan.wait, Kind::BUILD, building}));
    Mission mission = Chapter(plan.name, std::move(objectives), Coins(plan.coins));
    for (const engine::Ref<game::BuildButton>& button : t.build_buttons) {
        // Empty entries and buttons without a building are passed over before anything is read
        // from them. The match is by identity, not by name, so the button has to refer to the very
        // object that Load returned. If none matches, the mission is still made but unlocks
        // nothing.
        if (!button || !button->m_buildingToBuild || &button->m_buildingToBuild->object() != building.get()) continue;
        // The callback keeps its own reference to the button and tests it again, because the
        // button may be gone by the time the mission starts. It can run at every load, so a button
        // that is already unlocked is left alone. The building screen is looked up at that time as
        // well, and nothing happens if there is none.
        mission.m_missionTriggerEvent.Bind(*button, [button] {
            if (button && !button->buildingUnlocked && game::BuildingUI::itself)
                game::BuildingUI::itself->UnlockNewBuilding(button);
        });
    }
    return mission;
}

// The inhabitant is given twice, as the object to talk to and as the name shown in the step
// titles; the two have to agree.
struct ActivityPlan {
    const char* name;
    engine::Ref<engine::Object> who;
    const char* who_name;
    std::vector<std::string> hello;
    const char* play;
    Kind finished;  // raised back on the map when the game ends or is left
    std::vector<std::string> after;
};

// Talk, say yes, play the inhabitant's game and come back to tell them. The game is played in its own scene and
// ends back on the map, so every step from the yes on is a checkpoint.
Mission Activity(ActivityPlan plan) {
    // A string is needed here because two plain character pointers cannot be joined with a plus.
    // For "Ace" the titles become "Talk to Ace", "Say yes to Ace", the plan's own play text and
    // "Tell Ace".
    const std::string who = plan.who_name;
    return Chapter(plan.name,
                   {Make({"Talk to " + who, Kind::SPEAK, plan.who, true, plan.hello}),
                    Make({"Say yes to " + who, Kind::ACCEPT_ACTIVITY, plan.who, true}),
                    Make({plan.play, plan.finished, nullptr, true}),
                    Make({"Tell " + who, Kind::SPEAK, plan.who, true, plan.after})},
                   Coins(50));
}

// The spotlight leads through the chooser: the games button, then the runner's button in the chooser that the tap
// opens. The chooser is made with the HUD, after the missions, so the step finds the button as it starts.
Objective RunnerThroughTheChooser(const MissionTargets& t) {
    // Without the games button the step has no highlight and no trigger, yet it can still be
    // finished by the runner's event.
    Objective play = Spotlit(Make({"Play the running game", Kind::FINISH_RUNNER, nullptr, true}), t.minigames_button);
    const engine::Ref<engine::Button> toggle = t.minigames_button ? t.minigames_button->Get<engine::Button>() : nullptr;
    if (!toggle) return play;
    // The objective being built here is copied or moved into a mission afterwards, so the callback
    // must not refer to it. It asks the mission manager for the current objective instead, and
    // therefore relies on this step already being the current one when its trigger fires.
    play.m_ObjectiveTriggerAction.Bind(*toggle, [toggle] {
        const engine::Ref<game::MinigamesUI> chooser = game::MinigamesUI::instance;
        const engine::Ref<engine::Object> runner = chooser ? chooser->object().FindDescendant("RunnerGame") : nullptr;
        game::Mission* mission =
            game::MissionManager::itself ? game::MissionManager::itself->ReturnCurrentMission().m_mission : nullptr;
        Objective* now = mission ? mission->ReturnCurrentObjective() : nullptr;
        // This replaces the single highlight set above with two, the games button first and the
        // runner's button second. If the chooser, its runner button or the current objective
        // cannot be found, the first highlight stays as it was.
        if (now && runner && toggle) now->m_tutorialTargets = {&toggle->object(), runner};
    });
    return play;
}

}  // namespace

// These are the full template paths of the buildings that TownMissions asks for through
// BuildMission, in the same order. Nothing ties the two together, so a building added to or taken
// from the chain has to be changed here too. The list is made on the first call and the reference
// stays valid afterwards.
const std::vector<std::string>& ChainBuildings() {
    static const std::vector<std::string> built{"Buildings/GuestHouse",  "Buildings/FishingHut", "Buildings/Garage",
                                                "Buildings/FuelStation", "Buildings/BathHouse",  "Buildings/Mall"};
    return built;
}

// Each call makes a fresh set of missions and binds their callbacks anew. The targets are read
// while the list is built, so they must be filled in beforehand; a reference still empty at this
// point goes into the objectives empty.
std::vector<Mission> TownMissions(const MissionTargets& t) {
    std::vector<Mission> chain;
    chain.push_back(
        Chapter("Hello, Pebblebrook!",
                {Make({"Walk to the big tree", Kind::INTERACT, t.first_steps_spot, true}),
                 Make({"Say hello to the Mayor",
                       Kind::SPEAK,
                       t.mayor,
                       false,
                       {"Hello, little friend!", "Welcome to Pebblebrook!", "Peek in the little hut!"}}),
                 Make({"Go in the little hut", Kind::INTERACT, t.tutorial_gate}),
                 Make({"Pick up the apple", Kind::PICK_UP_ITEM, t.apple, true}),
                 // The apple is in the hand, so the arrow has nothing to show: the button that eats it is lit.
                 Spotlit(Make({"Munch the apple", Kind::EAT, t.apple}), t.eat_button),
                 // Any way back out counts; in the garden the arrow shows its gate.
                 Make({"Go back outside", Kind::GO_OUTSIDE, t.way_out, true})},
                Coins(20)));
    // Both talks name the same inhabitant, so what tells them apart is their place in the
    // sequence, with the pinecone step between them. The axe is the reward for the whole mission,
    // ready for the chopping that comes next.
    chain.push_back(Chapter("A Pinecone for Bram",
                            {Make({"Say hello to Bram",
                                   Kind::SPEAK,
                                   t.woodcutter,
                                   true,
                                   {"Hi! I am Bram.", "I love pinecones.", "Can you find one?"}}),
                             Make({"Pick up a pinecone", Kind::PICK_UP_ITEM, t.pinecone}),
                             // Bram takes the pinecone and thanks the child in one tap.
                             Make({"Bring it to Bram",
                                   Kind::SPEAK,
                                   t.woodcutter,
                                   false,
                                   {"A pinecone! Thank you!", "Here is my old axe for you."}})},
                            Gift(Tool::AXE, "An axe")));
    // The pickaxe comes at the end of this mission because the next one sends the child to dig
    // rocks.
    chain.push_back(Chapter(
        "Chop Chop!",
        {Make({"Talk to Bram", Kind::SPEAK, t.woodcutter, true, {"Tap a tree to chop it.", "Bring the wood home!"}}),
         Gather("Get wood", Type::WOOD, 5),
         Make({"Show Bram", Kind::SPEAK, t.woodcutter, false, {"What a lot of wood!", "Take my pickaxe for rocks."}})},
        Gift(Tool::PICKAXE, "A pickaxe")));
    chain.push_back(Chapter(
        "Rock Hunt",
        {Make({"Talk to the Mayor", Kind::SPEAK, t.mayor, true, {"Rocks make strong walls.", "Tap a rock to dig it!"}}),
         Gather("Get stones", Type::STONE, 4)},
        Coins(30)));
    // The one build that passes true and so gets the hammer step. It has to remain the first build
    // in the chain, or a later one would be explained after the child has already found the table.
    chain.push_back(
        BuildMission(t,
                     {"A House for Guests",
                      "GuestHouse",
                      {"Talk to the Mayor",
                       Kind::SPEAK,
                       t.mayor,
                       true,
                       {"Friends want to visit!", "Let us build a guest house.", "We need wood and stones."}},
                      {Gather("Get wood", Type::WOOD, 8), Gather("Get stones", Type::STONE, 4)},
                      "Put the guest house down",
                      "Wait for the guest house",
                      40},
                     true));
    // The home is played inside: its door on the map, the armchair, and out again.
    chain.push_back(Chapter("Home Sweet Home",
                            {Make({"Go in your house", Kind::INTERACT, t.home_door, true}),
                             Make({"Sit in your armchair", Kind::INTERACT, t.armchair, true}),
                             Make({"Go back outside", Kind::GO_OUTSIDE, t.way_out, true})},
                            Coins(20), Scene::MAIN_HOUSE));
    chain.push_back(Chapter("A Flower for Pip",
                            {Make({"Say hello to Pip",
                                   Kind::SPEAK,
                                   t.gardener,
                                   true,
                                   {"Hello! I am Pip.", "I miss my flowers.", "Can you bring me one?"}}),
                             Make({"Pick a flower", Kind::PICK_UP_ITEM, t.flower}),
                             Make({"Bring it to Pip",
                                   Kind::SPEAK,
                                   t.gardener,
                                   false,
                                   {"Oh, how pretty!", "Here is my net.", "Go and catch butterflies!"}})},
                            Gift(Tool::NET, "A butterfly net")));
    // Any butterfly counts, since no target is given. The mission opens with the catch and not
    // with a talk, so Pip is not its giver even though the last step leads back to him.
    chain.push_back(
        Chapter("Butterfly Garden",
                {Make({"Catch a butterfly", Kind::CATCH_BUTTERFLY, nullptr, true}),
                 Make({"Tell Pip", Kind::SPEAK, t.gardener, false, {"You caught one!", "Look in your book!"}})},
                Coins(30)));
    // A reward belongs to a mission and not to a step, so handing over the rod takes a mission of
    // its own, a single talk, before the one that needs it.
    chain.push_back(Chapter("Gone Fishing",
                            {Make({"Talk to Captain Gill",
                                   Kind::SPEAK,
                                   t.captain,
                                   true,
                                   {"Ahoy, little sailor!", "Do you like fish?", "Take my fishing rod!"}})},
                            Gift(Tool::FISHING_ROD, "A fishing rod")));
    chain.push_back(Chapter("Fish for Dinner",
                            {Make({"Throw your line in the river", Kind::START_FISHING, t.fishing_water, true}),
                             Make({"Catch a fish", Kind::CATCHED, nullptr}),
                             Make({"Show Captain Gill", Kind::SPEAK, t.captain, false, {"What a big fish!"}})},
                            Coins(30)));
    // The fish to pick up and the grill are particular objects, while cooking and eating name
    // none. Compare the apple in the first mission, where the eating step names the apple itself.
    chain.push_back(Chapter("Yummy Dinner",
                            {Make({"Pick up a fish", Kind::PICK_UP_ITEM, t.fish, true}),
                             Make({"Take it to the grill", Kind::INTERACT, t.grill}),
                             Make({"Cook it", Kind::COOK, nullptr}), Make({"Eat your dinner", Kind::EAT, nullptr})},
                            Coins(40)));
    chain.push_back(Activity({"Tennis with Ace",
                              t.sportsman,
                              "Ace",
                              {"Hi! I am Ace.", "I love tennis!", "Will you play with me?"},
                              "Play tennis",
                              Kind::FINISH_TENNIS_ACITVITY,
                              {"Great game!", "You hit so well!"}}));
    chain.push_back(BuildMission(
        t,
        {"A Hut for Gill",
         "FishingHut",
         {"Talk to Captain Gill", Kind::SPEAK, t.captain, true, {"My rods need a home.", "Build me a fishing hut?"}},
         {Gather("Get wood", Type::WOOD, 6), Gather("Get coins", Type::COIN, 10)},
         "Put the hut by the river",
         "Wait for the hut",
         30},
        false));
    chain.push_back(
        BuildMission(t,
                     {"A Garage for Zoom",
                      "Garage",
                      {"Talk to Zoom", Kind::SPEAK, t.racer, true, {"Vroom! I need a garage.", "Can you build one?"}},
                      {Gather("Get wood", Type::WOOD, 6), Gather("Get stones", Type::STONE, 4)},
                      "Put the garage down",
                      "Wait for the garage",
                      40},
                     false));
    // The race follows the garage mission, and both open with a talk to the same racer.
    chain.push_back(Activity({"Race Day",
                              t.racer,
                              "Zoom",
                              {"Vroom! Do you want to race?"},
                              "Finish the race",
                              Kind::RACE_FINISHED,
                              {"You were so fast!"}}));
    chain.push_back(BuildMission(
        t,
        {"Fuel for the Cars",
         "FuelStation",
         {"Talk to Zoom", Kind::SPEAK, t.racer, true, {"My car is thirsty!", "Build a fuel station?"}},
         {Gather("Get wood", Type::WOOD, 5), Gather("Get stones", Type::STONE, 5), Gather("Get coins", Type::COIN, 20)},
         "Put the fuel station down",
         "Wait for the fuel station",
         40},
        false));
    chain.push_back(Activity({"Peek's Gift Boxes",
                              t.seeker,
                              "Peek",
                              {"Hello! I am Peek.", "I hid a prize in a box.", "Can you find it?"},
                              "Find the prize",
                              Kind::FINISH_ZUMZUM,
                              {"You found it!", "You are so clever!"}}));
    chain.push_back(BuildMission(
        t,
        {"Splish Splash",
         "BathHouse",
         {"Talk to the Mayor", Kind::SPEAK, t.mayor, true, {"Everyone is muddy!", "Let us build a bath house."}},
         {Gather("Get wood", Type::WOOD, 6), Gather("Get stones", Type::STONE, 6), Gather("Get coins", Type::COIN, 20)},
         "Put the bath house down",
         "Wait for the bath house",
         50},
        false));
    // This has to stay ahead of "Dress Up Day", which sends the child into the shop and has the
    // shop's scene as its location.
    chain.push_back(BuildMission(
        t,
        {"A Shop for Bun",
         "Mall",
         {"Talk to Auntie Bun", Kind::SPEAK, t.baker, true, {"I want to sell my cakes!", "Can you build a big shop?"}},
         {Gather("Get wood", Type::WOOD, 10), Gather("Get stones", Type::STONE, 8),
          Gather("Get coins", Type::COIN, 40)},
         "Put the shop down",
         "Wait for the shop",
         60},
        false));
    // In the new shop: its dress-up corner opens once the mission has come to it.
    chain.push_back(Chapter(
        "Dress Up Day",
        {Make({"Talk to Tilly", Kind::SPEAK, t.tailor, true, {"Hello! Do you like hats?", "Come to the shop!"}}),
         Make({"Go in the shop", Kind::GO_INSIDE_HOUSE, t.mall, true}),
         Make({"Try on new clothes", Kind::ENTER_DRESSUP, t.dress_up_spot, true}),
         Make({"Go back outside", Kind::GO_OUTSIDE, t.way_out, true}),
         Make({"Show Tilly", Kind::SPEAK, t.tailor, true, {"You look great!"}})},
        Coins(30), Scene::MALL));
    // A mission of one step, so that step is also its opening one and is marked as a checkpoint.
    // It starts without a talk and therefore has no giver.
    chain.push_back(Chapter("Run, Run, Run!", {RunnerThroughTheChooser(t)}, Coins(50)));
    return chain;
}

}  // namespace content
