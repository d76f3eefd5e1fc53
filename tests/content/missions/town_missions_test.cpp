#include "content/missions/town_missions.h"

#include <algorithm>
#include <set>

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "game/core/player/player_controller.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/resources/inventory.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Mission;
using game::MissionManager;
using game::Objective;
using Kind = game::EventTracker::EVENT_TYPE;
using Scene = game::SceneList::SCENE_INDEX;
using Tool = game::PlayerToolManager::PLAYER_TOOLS;
using Type = game::ResourceSystem::RESOURCE_TYPE;

// The component matters: the chain test requires the object of a pick-up objective to carry a
// PickableItem.
void BuildItem(Object& root) { root.Add<game::PickableItem>(); }
// Left bare, as the mall is only compared by identity here; the test of the build buttons loads
// real building templates instead.
void BuildBuilding(Object&) {}

const engine::Template kApple{"ChainTest/Apple", BuildItem};
const engine::Template kPinecone{"ChainTest/Pinecone", BuildItem};
const engine::Template kFlower{"ChainTest/Flower", BuildItem};
const engine::Template kFish{"ChainTest/Fish", BuildItem};
const engine::Template kMall{"ChainTest/Mall", BuildBuilding};

// Holds the targets and a chain built from them. A test that changes the targets has to build the
// chain again, as the building test does.
class TownMissionsTest : public GameTest {
protected:
    TownMissionsTest() {
        NewObject("Player").Add<game::PlayerController>();
        // The inventory has to exist before the play-through adds resources to it.
        game::Inventory::Init();
        const auto spot = [](const char* name) { return Ref<Object>(NewObject(name)); };
        // Each target is an object of its own. If two shared one, a check such as "this is the
        // home door" could pass for the wrong objective.
        targets = {.mayor = spot("Mayor"),
                   .woodcutter = spot("Bram"),
                   .gardener = spot("Pip"),
                   .captain = spot("Gill"),
                   .baker = spot("Bun"),
                   .tailor = spot("Tilly"),
                   .racer = spot("Zoom"),
                   .sportsman = spot("Ace"),
                   .seeker = spot("Peek"),
                   .mall = kMall.Prototype(),
                   .home_door = spot("Home door"),
                   .tutorial_gate = spot("Garden gate"),
                   .apple = kApple.Prototype(),
                   .pinecone = kPinecone.Prototype(),
                   .flower = kFlower.Prototype(),
                   .fish = kFish.Prototype(),
                   .first_steps_spot = spot("Big tree"),
                   .armchair = spot("Armchair"),
                   .dress_up_spot = spot("Mirror"),
                   .grill = spot("Grill"),
                   .build_button = spot("Hammer"),
                   .minigames_button = spot("Games")};
        chain = content::TownMissions(targets);
    }

    // A scene's manager set up with the chain, as the game manager does when the scene loads.
    MissionManager& EnterScene(Scene scene) {
        // Removes the previous manager first, so that only one answers events. References and
        // pointers to it, or to its missions, are dead from here on, and callers must take the
        // returned one.
        for (const Ref<MissionManager>& old : Scenes::FindAll<MissionManager>()) DestroyNow(old->object());
        SetScene(scene);
        auto& manager = NewObject("Missions").Add<MissionManager>();
        // A freshly built chain, so nothing stored in the old manager's missions carries over into
        // the new scene.
        manager.m_missions = content::TownMissions(targets);
        MissionManager::Init();
        return manager;
    }

    content::MissionTargets targets;
    std::vector<Mission> chain;
};

// Walks the chain in playing order. Tools add up from mission to mission, while the collecting and
// spending flags start anew in each one.
TEST_F(TownMissionsTest, TheChainKeepsTheOrderingRulesOfItsObjectives) {
    ASSERT_GE(chain.size(), 12u);
    std::set<Tool> tools;
    for (const Mission& mission : chain) {
        SCOPED_TRACE(mission.missionName);
        const std::vector<Objective>& steps = mission.m_objectives;
        ASSERT_FALSE(steps.empty());
        // A checkpoint is an objective that can be saved, and so found again after a scene change.
        EXPECT_TRUE(steps.front().canSaveObjective) << "the first objective is a checkpoint";
        bool collected = false, spent = false;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i].objectiveName);
            const auto& event = steps[i].m_objectiveCompletionEvent;
            // The first step has no predecessor and gets an event type that none of the rules
            // below looks for, so they treat it as following nothing special.
            const Kind before = i > 0 ? steps[i - 1].m_objectiveCompletionEvent.eventType : Kind::THROW_ITEM;
            // Current while the scene changes: it must be stored to be found again.
            const bool door_before =
                i > 0 && (steps[i - 1].m_objectiveCompletionEvent.eventObject == targets.home_door ||
                          steps[i - 1].m_objectiveCompletionEvent.eventObject == targets.tutorial_gate);
            // Two groups need a checkpoint: steps right after one that leads into another scene,
            // and steps whose own event comes with a scene change or at the end of a mini-game.
            if (before == Kind::GO_INSIDE_HOUSE || before == Kind::ACCEPT_ACTIVITY || door_before ||
                event.eventType == Kind::GO_OUTSIDE || event.eventType == Kind::RACE_FINISHED ||
                event.eventType == Kind::FINISH_TENNIS_ACITVITY || event.eventType == Kind::FINISH_ZUMZUM ||
                event.eventType == Kind::FINISH_RUNNER) {
                EXPECT_TRUE(steps[i].canSaveObjective);
            }
            if (event.eventType == Kind::COLLECT) {
                EXPECT_FALSE(spent) << "collecting comes before the spending";
                // The first collect step may stand anywhere before the spending; each later one
                // must directly follow another. Collect, collect, speak passes, while collect,
                // speak, collect fails at its third step.
                EXPECT_TRUE(!collected || before == Kind::COLLECT) << "collect objectives stay together";
                collected = true;
                // Wood needs the axe, and any other resource counts as pickaxe work.
                const Tool needed = event.needsToCollect->resourceType == Type::WOOD ? Tool::AXE : Tool::PICKAXE;
                // A mission's reward joins the set only after its steps are checked, so the tool
                // has to come from an earlier mission.
                EXPECT_TRUE(tools.contains(needed)) << "the tool comes first";
            }
            // Set after the collect check, so it only affects the steps that follow.
            if (event.eventType == Kind::CONSTRUCT) spent = true;
            if (event.eventType == Kind::BUILD) {
                // Finishing a building directly follows placing it, and both steps must name the
                // same object.
                EXPECT_EQ(before, Kind::CONSTRUCT);
                EXPECT_EQ(event.eventObject, steps[i - 1].m_objectiveCompletionEvent.eventObject);
            }
            if (event.eventType == Kind::PICK_UP_ITEM) {
                ASSERT_TRUE(event.eventObject && event.eventObject->Get<game::PickableItem>());
                // A pick-up cannot close a mission, and the next step is read just below, so the
                // test stops here if there is none.
                ASSERT_LT(i + 1, steps.size());
                const Kind next = steps[i + 1].m_objectiveCompletionEvent.eventType;
                EXPECT_TRUE(next == Kind::SPEAK || next == Kind::INTERACT || next == Kind::EAT)
                    << "the item is handed over, taken somewhere or eaten";
            }
            // The size counts bytes, not letters: in UTF-8 an accented letter takes two of the 32
            // and an emoji usually four.
            for (const std::string& line : steps[i].objectiveDialogs) EXPECT_LE(line.size(), 32u) << line;
        }
        for (const Objective& step : steps) {
            // The spotlight stays until its objective ends: only a tap on what it lights may end it, or else the game
            // that the lit games button opens, where the spotlight is gone.
            if (step.m_tutorialTargets.empty()) continue;
            if (step.m_objectiveCompletionEvent.eventType == Kind::FINISH_RUNNER) {
                EXPECT_EQ(step.m_tutorialTargets.front(), targets.minigames_button) << step.objectiveName;
                continue;
            }
            EXPECT_EQ(step.m_objectiveCompletionEvent.eventType, Kind::CLICK) << step.objectiveName;
            // With several lit targets, the last one is what the player must tap to complete the
            // step.
            EXPECT_EQ(step.m_objectiveCompletionEvent.eventObject, step.m_tutorialTargets.back()) << step.objectiveName;
        }
        for (std::size_t i = 1; i < steps.size(); ++i) {
            // Looks back one step, so it starts at index 1 and also covers a mission with a single
            // step, where it does nothing.
            if (steps[i - 1].m_objectiveCompletionEvent.eventType == Kind::CLICK) {
                EXPECT_TRUE(steps[i].m_tutorialTargets.empty()) << "no spotlight right after a build-button tap";
            }
        }
        // Such a mission ends on the way into another scene, so it must not ask for a completion
        // animation.
        if (steps.back().m_objectiveCompletionEvent.eventType == Kind::GO_INSIDE_HOUSE) {
            EXPECT_FALSE(mission.showCompletionAnimation);
        }
        ASSERT_TRUE(mission.m_missionReward);
        const auto& reward = *mission.m_missionReward;
        // An EMPTY tool marks a reward paid in resources, which must then be a positive number of
        // coins. Otherwise the tool is open to the missions after this one.
        if (reward.tool == Tool::EMPTY) {
            EXPECT_EQ(reward.rewardResource.resourceType, Type::COIN);
            EXPECT_GT(reward.rewardResource.resourceCount, 0);
        } else {
            tools.insert(reward.tool);
        }
    }
    for (Tool tool : {Tool::AXE, Tool::PICKAXE, Tool::FISHING_ROD}) EXPECT_TRUE(tools.contains(tool));
    // Every mini-game is played once, and the shop's dress-up corner opens at the step that waits for it.
    std::set<Kind> kinds;
    // Gathers the event types of the whole chain, since a mini-game may belong to any mission.
    for (const Mission& mission : chain)
        for (const Objective& o : mission.m_objectives) kinds.insert(o.m_objectiveCompletionEvent.eventType);
    for (Kind game : {Kind::RACE_FINISHED, Kind::FINISH_TENNIS_ACITVITY, Kind::FINISH_ZUMZUM, Kind::FINISH_RUNNER,
                      Kind::CATCH_BUTTERFLY, Kind::COOK, Kind::CATCHED}) {
        EXPECT_TRUE(kinds.contains(game)) << engine::EnumName(game);
    }
    // The two constants are plain positions in the chain, so inserting a mission or a step ahead
    // of them shifts what they point at. The range checks come before the indexing, and the event
    // type and location then prove that they still hit the dress-up step.
    ASSERT_LT(content::kDressUpMission, static_cast<int>(chain.size()));
    const Mission& dress_up = chain[content::kDressUpMission];
    ASSERT_LT(content::kDressUpObjective, static_cast<int>(dress_up.m_objectives.size()));
    EXPECT_EQ(dress_up.m_objectives[content::kDressUpObjective].m_objectiveCompletionEvent.eventType,
              Kind::ENTER_DRESSUP);
    EXPECT_EQ(dress_up.missionLocation, Scene::MALL);
    const auto& first = chain[0].m_objectives;
    // Only asks that the gate step is somewhere in the first mission, not at which position.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const Objective& o) {
        return o.m_objectiveCompletionEvent.eventType == Kind::INTERACT &&
               o.m_objectiveCompletionEvent.eventObject == targets.tutorial_gate;
    })) << "the first mission leads into the tutorial";
}

// Each of the player's buildings is built by a mission of the chain, from its real template, and that mission
// unlocks its build button when it starts: once, however often the mission starts again.
// The mission-complete card shows a tool by the reward's picture: without one its frame stands empty.
TEST_F(TownMissionsTest, EachToolRewardCarriesItsOwnPicture) {
    // Holds addresses, so two rewards count as different only when they point to different sprite
    // objects; equal names or contents play no part.
    std::set<const engine::Sprite*> pictures;
    int tools = 0;
    for (const Mission& mission : chain) {
        const auto reward = mission.ReturnReward();
        // Skips missions without a reward and those that pay in coins.
        if (!reward || reward->ReturnTool() == Tool::EMPTY) continue;
        ++tools;
        EXPECT_TRUE(reward->ReturnIcon()) << reward->ReturnName();
        pictures.insert(reward->ReturnIcon().get());
    }
    // Counts rewards, while the set counts pictures: four rewards over three pictures would pass
    // here and fail on the next line. A further tool mission means raising both numbers.
    EXPECT_EQ(tools, 4);
    EXPECT_EQ(pictures.size(), 4u) << "two tools share a picture";
}

// Puts a button for each chain building into the interface, then fires the missions' start events
// and watches which button opens.
TEST_F(TownMissionsTest, EachBuildingMissionUnlocksItsOwnButtonOnce) {
    SetScene(Scene::MAIN_MAP);
    auto& ui = NewObject("BuildingUI").Add<game::BuildingUI>();
    for (const std::string& path : content::ChainBuildings()) {
        // Names the button after the part behind the first slash: a path "Town/Bakery" would give
        // "BakeryButton". A path without a slash keeps its full name, because find then returns
        // npos and adding 1 wraps to 0.
        auto& button = ui.object().AddChild(path.substr(path.find('/') + 1) + "Button").Add<game::BuildButton>();
        const Ref<Object> prototype = engine::Templates::Load(path);
        // Checked before the next line reads the component, and proof that the path leads to a
        // real building template.
        ASSERT_TRUE(prototype && prototype->Get<game::Building>()) << path;
        button.m_buildingToBuild = prototype->Get<game::Building>();
        // Added in the order of ChainBuildings, which the loop below relies on when it uses one
        // index for both lists.
        targets.build_buttons.push_back(&button);
    }
    game::BuildingData::LoadBuildingsData();
    // The constructor's chain was built while the list of buttons was still empty, so it has to be
    // made again for the missions to know them.
    chain = content::TownMissions(targets);

    for (std::size_t b = 0; b < targets.build_buttons.size(); ++b) {
        const Ref<game::BuildButton> button = targets.build_buttons[b];
        // The prototype's address, which is what a construct objective must point to; another
        // building of the same kind would not match.
        const Object* building = &button->m_buildingToBuild->object();
        SCOPED_TRACE(content::ChainBuildings()[b]);
        const auto builds = [&](const Mission& mission) {
            return std::any_of(mission.m_objectives.begin(), mission.m_objectives.end(), [&](const Objective& o) {
                return o.m_objectiveCompletionEvent.eventType == Kind::CONSTRUCT &&
                       o.m_objectiveCompletionEvent.eventObject.get() == building;
            });
        };
        const auto mission = std::find_if(chain.begin(), chain.end(), builds);
        ASSERT_NE(mission, chain.end()) << "no mission builds it";
        // Checked before the event fires, so an unlock that came with loading or with an earlier
        // mission shows up here.
        EXPECT_FALSE(button->buildingUnlocked);
        // Fired twice on purpose, as happens when the wrapped chain starts the mission again. The
        // button's name must still stand only once in the list of unlocked buildings.
        mission->m_missionTriggerEvent.Invoke();
        mission->m_missionTriggerEvent.Invoke();
        EXPECT_TRUE(button->buildingUnlocked);
        const auto& unlocked = game::BuildingData::itself->unlockedBuildings;
        EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), button->object().name), 1);
        // Looks only at later buttons, since the earlier ones were opened by previous rounds. This
        // also means that the missions must come in the order of ChainBuildings.
        for (std::size_t other = b + 1; other < targets.build_buttons.size(); ++other) {
            EXPECT_FALSE(targets.build_buttons[other]->buildingUnlocked) << "unlocked ahead of its mission";
        }
    }
}

// Every mission completes on the events of its own objectives, scene changes included, and the chain wraps.
TEST_F(TownMissionsTest, TheChainPlaysThroughOnItsOwnEventsAndWraps) {
    // A pointer, because each scene change puts another manager in its place.
    MissionManager* manager = &EnterScene(Scene::MAIN_MAP);
    // Captures the pointer by reference, so it asks whichever manager is current at the time of
    // the call.
    const auto bound = [&] { return manager->ReturnCurrentMission().currentMissionIndex; };
    for (int m = 0; m < static_cast<int>(chain.size()); ++m) {
        SCOPED_TRACE(chain[m].missionName);
        // The previous mission must have moved on by exactly one. A mission that got stuck is
        // reported here, in the next round.
        ASSERT_EQ(bound(), m);
        // An event that fails to advance its objective would repeat forever; twenty tries end the
        // loop and leave the failure to the checks after it.
        for (int guard = 0; bound() == m && guard < 20; ++guard) {
            Mission& mission = *manager->ReturnCurrentMission().m_mission;
            // A copy, since the event may move the mission on and entering a scene destroys the
            // manager that owns the original. The scene choices below still read it.
            const Objective objective = *mission.ReturnCurrentObjective();
            const auto& event = objective.m_objectiveCompletionEvent;
            // Worked out before the event is raised, because afterwards the current objective may
            // already be another one.
            const bool last = mission.ReturnCurrentObjectiveIndex() + 1 == mission.ReturnObjectiveCount();
            SCOPED_TRACE(objective.objectiveName);
            // The player comes back out to the map first, and that arrival is the event.
            if (event.eventType == Kind::GO_OUTSIDE) manager = &EnterScene(Scene::MAIN_MAP);
            // Collecting is completed by what enters the inventory, so the resources are really
            // added and no event is raised by hand. The full count is given, whatever is already
            // held.
            if (event.eventType == Kind::COLLECT) {
                game::Inventory::itself->AddItem(event.needsToCollect->resourceType,
                                                 event.needsToCollect->resourceCount);
            } else {
                game::EventTracker::CallEvent({event.eventType, event.eventObject});
            }
            // Applies only when the last step is done, the mission is still current and it shows
            // the animation. A mission without the animation has to move on without this call.
            if (last && bound() == m && manager->ReturnCurrentMission().m_mission->showCompletionAnimation) {
                // Stands in for the completion panel, which saves once it has granted the reward.
                manager->SaveProgress(true);
            }
            // For these steps the event comes first and the scene second, as the player acts and
            // is then taken away. Going outside is the other way round and was handled above.
            if (event.eventType == Kind::INTERACT && event.eventObject == targets.tutorial_gate) {
                manager = &EnterScene(Scene::TUTORIAL);
            } else if (event.eventType == Kind::INTERACT && event.eventObject == targets.home_door) {
                manager = &EnterScene(Scene::MAIN_HOUSE);
            } else if (event.eventType == Kind::GO_INSIDE_HOUSE) {
                manager = &EnterScene(Scene::MALL);
            } else if (event.eventType == Kind::ACCEPT_ACTIVITY) {
                // Read from the fixture's own chain, which outlives the managers being swapped.
                manager = &EnterScene(chain[m].missionLocation);
            } else if (event.eventType == Kind::RACE_FINISHED) {
                manager = &EnterScene(Scene::MAIN_MAP);
            }
        }
    }
    // The wrap leads to the second mission, index 1, so the first one with its tutorial is not
    // played again.
    EXPECT_EQ(manager->ReturnCurrentMission().currentMissionIndex, 1);
    // The stored progress must agree with the running manager: second mission, first objective.
    EXPECT_EQ(Kestrune::SavedData::GetJSON(MissionManager::SAVE_KEY),
              R"({"currentMissionIndex":1,"currentObjective":0})");
}

}  // namespace
}  // namespace tests
