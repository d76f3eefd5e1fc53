/*
 * Tests how buildings are placed, timed, saved and loaded, and how paths are drawn between them. A
 * test either places a preview, with CheckIfAvailable choosing the footprint and
 * ConstructAnimation confirming it, or writes records to the store and lets
 * BuildingData::LoadBuildingsData build from them. The grid, the loaded buildings and the time
 * spent off the map are static state, so a test that loads more than once destroys the buildings
 * and initialises the grid again in between. Positions are in world units, while path tiles have
 * cells of their own, two units wide, with the world's origin in cell (20, 20).
 */
#include "game/world/building/building.h"

#include "content/templates/food_items.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/platform/json_record.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/grid/world_grid.h"
#include "game/core/player/player_controller.h"
#include "game/core/world_changes/map_data.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"
#include "game/world/building/building_data.h"
#include "game/world/building/building_timer.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/path_tiles/path_tile_manager.h"
#include "game/world/resources/inventory.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Building;
using game::BuildingData;
using game::PathTileManager;
using game::Vec2Int;
using game::WorldGrid;
using State = Building::BUILDING_STATE;
using Kestrune::SavedData;

// Gives the shared template itself, so tests change only the copies that Preview makes of it.
Ref<Building> Template(const char* name) { return BuildingData::ReturnTemplate(name); }

// Sets up the grid and the path manager for each test, with a material of its own for each tile
// shape, so that a test can tell by the material which shape a tile took.
class BuildingTest : public GameTest {
protected:
    BuildingTest() {
        NewObject("World").Add<WorldGrid>();
        WorldGrid::Init();
        auto& paths = NewObject("Paths").Add<PathTileManager>();
        paths.m_pathNode = engine::Templates::Load("BuildingParts/PathTile");
        paths.m_matPathEnd = std::make_shared<engine::Material>("End");
        paths.m_matPathCorner = std::make_shared<engine::Material>("Corner");
        paths.m_matPathStraight = std::make_shared<engine::Material>("Straight");
        // Comes last, once the tile template and the three materials are in place.
        PathTileManager::Init();
    }

    // A copy being placed, as a build button makes it.
    static Building& Preview(const char* name) {
        Building& copy = *engine::Instantiate(&Template(name)->object()).Get<Building>();
        copy.m_itselfBuildable = Template(name);
        return copy;
    }
    // Takes whole node coordinates, not a point: node (x, z) has its centre at (x - 0.5, z - 0.5).
    static Ref<WorldGrid::Node> Node(int x, int z) { return WorldGrid::itself->ReturnAtPosition({x, z}); }

    // A saved building record at a node, its footprint filled in as a fresh construction would.
    static BuildingData::SingleBuilding Record(std::string name, int x, int z, int id, int time_left) {
        std::vector<game::SavedVector2Int> nodes;
        // Four by four nodes, from two below the given one to one above. The store counts from the
        // grid's corner, hence the 40: x 10 gives 48 to 51.
        for (int j = -2; j < 2; ++j) {
            for (int k = -2; k < 2; ++k) nodes.push_back({x + j + 40, z + k + 40});
        }
        // Half a unit back from the node's number is its centre, where CheckIfAvailable would put
        // the building too: node 10 gives 9.5.
        BuildingData::SingleBuilding record(std::move(nodes), std::move(name), {x - 0.5f, 0, z - 0.5f}, time_left,
                                            game::SceneList::SCENE_INDEX::MAIN_MAP);
        record.buildingId = id;
        return record;
    }
    // Replaces the whole stored list, so the next load sees these records and no others.
    static void Save(std::vector<BuildingData::SingleBuilding> records) {
        BuildingData data;
        data.m_allBuildings = std::move(records);
        SavedData::SetJSON(BuildingData::SAVE_KEY, engine::ToJsonText(data));
    }
    // Parses the store afresh on each call, so it shows what was written and not what the
    // buildings in memory hold. Something must have been stored before, as neither the lookup nor
    // the parse is checked.
    static std::vector<BuildingData::SingleBuilding> Saved() {
        return engine::FromJsonText<BuildingData>(*SavedData::FindJSON(BuildingData::SAVE_KEY))->m_allBuildings;
    }
};

TEST_F(BuildingTest, TheFootprintNeedsEveryNodeFreeAndOnTheGrid) {
    Building& garage = Preview("Garage");
    // 10.3 falls in node 11, centred on 10.5, and 5.6 in node 6, centred on 5.5. The footprint
    // reaches from two nodes below to one above, so it runs from (9, 4) to (12, 7), sixteen nodes
    // in all.
    EXPECT_TRUE(garage.CheckIfAvailable({10.3f, 0, 5.6f}));
    EXPECT_EQ(garage.object().Position(), Vec3(10.5f, 0, 5.5f)) << "not centred on the node under the point";
    ASSERT_EQ(garage.m_nodesOccupied.size(), 16u);
    EXPECT_EQ(garage.m_nodesOccupied.front(), Node(9, 4));
    EXPECT_EQ(garage.m_nodesOccupied.back(), Node(12, 7));

    Node(12, 7)->canBuildPath = false;  // water, a rock, a wall
    EXPECT_FALSE(garage.CheckIfAvailable({10.3f, 0, 5.6f}));
    // A refusal empties the list, so the nodes of the earlier success cannot be taken by mistake.
    EXPECT_TRUE(garage.m_nodesOccupied.empty());
    // x 39 needs nodes 37 to 40, and the last one on the grid is 39.
    EXPECT_FALSE(garage.CheckIfAvailable({39, 0, 0})) << "reaches past the grid's edge";
    EXPECT_EQ(garage.object().Position(), Vec3(38.5f, 0, -0.5f)) << "moves to the node all the same";
    // Wholly outside the grid the preview still moves in whole nodes: 55.2 goes to 55.5.
    EXPECT_FALSE(garage.CheckIfAvailable({55.2f, 0, 3.1f}));
    EXPECT_EQ(garage.object().Position(), Vec3(55.5f, 0, 3.5f));
}

TEST_F(BuildingTest, TheCountdownReadsHoursMinutesOrSeconds) {
    // The label shows the largest unit and the next one down, and the change comes at the full
    // hour: 3600 is already "1h 0min", while 3599 is 59 * 60 + 59. The hour form has no seconds,
    // so 7260, or 2 * 3600 + 60, ends at the minute.
    const std::pair<int, const char*> cases[] = {
        {3600, "1h 0min"}, {3599, "59min 59s"}, {59, "59s"}, {7260, "2h 1min"}};
    for (const auto& [seconds, label] : cases) EXPECT_EQ(game::BuildingTimer::FormatTime(seconds), label) << seconds;
}

TEST_F(BuildingTest, AConfirmedBuildingPaysTakesItsFootprintCountsDownAndIsBuilt) {
    game::Inventory::Init().AddItem(game::ResourceSystem::RESOURCE_TYPE::WOOD, 10);
    // With the counter at 0 and no building saved, the first id given out is 1.
    engine::StoredSettings::SetInt(BuildingData::ID_SETTING, 0);
    Building& garage = Preview("Garage");
    ASSERT_TRUE(garage.CheckIfAvailable({10, 0, 5}));
    garage.ConstructAnimation();
    EXPECT_EQ(garage.buildingState(), State::CONSTRUCTION);
    EXPECT_EQ(garage.buildingId(), 1);
    EXPECT_EQ(Node(10, 5)->ReturnBuilding(), Ref<Building>(garage));
    EXPECT_FALSE(Node(10, 5)->canBuildPath) << "a fresh footprint forbids paths";
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].buildingPrefabName, "Garage");
    EXPECT_EQ(Saved()[0].timeLeft, garage.buildTime);

    // Half a second more than the build time, so that the end of the countdown surely falls within
    // the run.
    RunSeconds(garage.buildTime + 0.5);
    EXPECT_EQ(garage.buildingState(), State::BUILT);
    EXPECT_EQ(garage.buildTimeLeft(), 0);
    // Leaves time for what follows completion before the doorway is looked at.
    RunSeconds(2);
    EXPECT_TRUE(garage.entrance_object->IsActive()) << "the doorway stays shut once built";
    // After this the store must hold 0, where confirming had written the full build time.
    PathTileManager::SaveProgress();
    EXPECT_EQ(Saved()[0].timeLeft, 0);
}

TEST_F(BuildingTest, LooseThingsOnTheFootprintAreSetDownBesideItAndStayThere) {
    game::MapData::Init();
    // Each apple carries map data with an id chosen by the test, linked to its interactable, so
    // that the entry in the map's log can be traced back to one apple.
    const auto apple = [](Vec3 at, int id) {
        using Item = game::PickableItem::ITEM_TYPE;
        Object& item = engine::Instantiate(
            engine::Templates::Load(content::FoodTemplatePath(content::FindFood(Item::APPLE))), at, Quat());
        auto& data = item.Add<game::ObjectMapData>();
        data.SetCustomPersistentID(id);
        item.Get<game::InteractableObject>()->m_objectData = &data;
        return Ref<Object>(item);
    };
    // Around (10, 5) the footprint covers x 7 to 11 and z 2 to 6. This apple lies inside it, the
    // next one at x 14 does not, and the third is inside but hangs from a hand.
    const Ref<Object> under = apple({10.2f, 0.2f, 5.3f}, 1);
    const Ref<Object> beside = apple({14, 0.2f, 5}, 2);
    Object& hand = NewObject("Hand", {10, 1, 5});
    const Ref<Object> held = apple({10, 1, 5}, 3);
    // The apple is already at the hand's position, so its local position becomes zero, and the
    // check after building expects it to stay so.
    held->SetParent(&hand);
    RunFrames(1);

    Building& garage = Preview("Garage");
    ASSERT_TRUE(garage.CheckIfAvailable({10, 0, 5}));
    garage.ConstructAnimation();
    const Ref<WorldGrid::Node> now = WorldGrid::itself->ReturnNodeAtWorldPosition(under->Position());
    // Must hold before the count below means anything: an empty node is not in the footprint
    // either, so an apple thrown off the grid would pass.
    ASSERT_TRUE(now);
    EXPECT_EQ(std::count(garage.m_nodesOccupied.begin(), garage.m_nodesOccupied.end(), now), 0)
        << "still under the building at " << under->Position().x << ", " << under->Position().z;
    EXPECT_LT(engine::Distance(under->Position(), garage.object().Position()), 5.f) << "not set down beside it";
    EXPECT_FLOAT_EQ(under->Position().y, 0.2f) << "put into the ground";
    EXPECT_EQ(beside->Position(), Vec3(14, 0.2f, 5));
    EXPECT_EQ(held->LocalPosition(), Vec3()) << "taken out of the hand that holds it";

    // Its new place is the one the next visit builds it at.
    const std::vector<game::MapData::MapObject>& logged =
        game::MapData::Loaded()->affectedInstances.back().affectedObjects;
    // Only the apple that was moved is logged; neither the one beside the building nor the held
    // one leaves an entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].index, 1);
    EXPECT_EQ(logged[0].objectState, game::MapData::MapObject::MAP_OBJECT_STATE::EDIT);
    EXPECT_FLOAT_EQ(logged[0].position[0], under->Position().x);
}

TEST_F(BuildingTest, TheNextIdPassesTheCounterAndEverySavedId) {
    engine::StoredSettings::SetInt(BuildingData::ID_SETTING, 2);
    // The saved id 7 is above the counter's 2, so the next id is 8, and the counter is moved up to
    // it. With the counter at 20 it is the counter that decides, giving 21.
    Save({Record("Garage", 10, 5, 7, 0)});
    BuildingData::LoadBuildingsData();
    EXPECT_EQ(BuildingData::NextBuildingId(), 8);
    EXPECT_EQ(engine::StoredSettings::GetInt(BuildingData::ID_SETTING), 8);
    engine::StoredSettings::SetInt(BuildingData::ID_SETTING, 20);
    EXPECT_EQ(BuildingData::NextBuildingId(), 21);
}

TEST_F(BuildingTest, ABuildingFinishedWhileAwayStaysFinished) {
    Save({Record("Garage", 10, 5, 1, 100)});
    // 100 seconds were left and 150 have passed, so the garage is loaded as built and its record
    // drops to 0.
    game::GameManager::timeSpentOffMap = 150;
    BuildingData::LoadBuildingsData();
    ASSERT_EQ(BuildingData::itself->m_allBuildingsOnMap().size(), 1u);
    EXPECT_EQ(BuildingData::itself->m_allBuildingsOnMap()[0]->buildingState(), State::BUILT);
    EXPECT_EQ(Saved()[0].timeLeft, 0);
    EXPECT_TRUE(Node(10, 5)->canBuildPath) << "a loaded footprint allows paths";

    // Clears the map as leaving it would. Without the destruction and the new grid, the second
    // load would meet the first garage on its own nodes.
    for (const Ref<Building>& building : engine::Scenes::FindAll<Building>()) DestroyNow(building->object());
    WorldGrid::Init();
    PathTileManager::SaveProgress();
    // Shorter than the 100 seconds first saved: had the record kept them, 90 would remain and the
    // garage would be under construction again.
    game::GameManager::timeSpentOffMap = 10;
    BuildingData::LoadBuildingsData();
    EXPECT_EQ(BuildingData::itself->m_allBuildingsOnMap()[0]->buildingState(), State::BUILT)
        << "under construction again after another visit";
}

TEST_F(BuildingTest, ABuiltGarageParksTheCarTheChildDrivesOrTheTruckForOneItDoesNotKnow) {
    using Model = game::CarModel::CAR_MODEL;
    for (const auto& [driven, parked] : {std::pair{Model::BEETLE, Model::BEETLE}, std::pair{Model::TRUCK, Model::TRUCK},
                                         std::pair{static_cast<Model>(70), Model::TRUCK}}) {
        // The driven car has to be set before the load, which is when the garage gets the car it
        // parks. The model made from 70 is one the game has no car for.
        game::CarCustomization::Init();
        game::CarCustomization::itself->current_car_model = driven;
        Save({Record("Garage", 10, 5, 1, 0)});
        BuildingData::LoadBuildingsData();
        const std::vector<Ref<game::CarModel>> cars = engine::Scenes::FindAll<game::CarModel>();
        ASSERT_EQ(cars.size(), 1u);
        EXPECT_EQ(cars[0]->car_model, parked) << "driving " << static_cast<int>(driven);
        for (const Ref<Building>& building : engine::Scenes::FindAll<Building>()) DestroyNow(building->object());
        // The car outlives its garage, so it is destroyed too; otherwise the next round would find
        // two.
        DestroyNow(cars[0]->object().Root());
        WorldGrid::Init();
    }
}

TEST_F(BuildingTest, ABadRecordIsSkippedAndKept) {
    BuildingData::SingleBuilding off_grid = Record("Garage", 30, 5, 3, 0);
    // Stored coordinates run from 0 to 79, so this one node, a step past the edge, spoils a
    // footprint that otherwise fits.
    off_grid.nodesOccupied.push_back({80, 3});
    // Two names without a template, one footprint off the grid and one good record. Only the mall,
    // id 4, is built, yet saving must write all four back.
    Save({Record("Castle", 10, 5, 1, 0), Record("../Player", 0, 5, 2, 0), off_grid, Record("Mall", -20, 5, 4, 0)});
    BuildingData::LoadBuildingsData();
    ASSERT_EQ(BuildingData::itself->m_allBuildingsOnMap().size(), 1u);
    EXPECT_EQ(BuildingData::itself->m_allBuildingsOnMap()[0]->buildingId(), 4);
    BuildingData::SaveBuildingData();
    EXPECT_EQ(Saved().size(), 4u) << "a record the game cannot place is lost";
    EXPECT_TRUE(log.Has("skipped a saved building"));
}

TEST_F(BuildingTest, ConfirmingKeepsTheBuildingWhenItsEventLeavesBuildingMode) {
    NewObject("Player").Add<game::PlayerController>();
    Object& hud = NewObject("BuildingUI");
    auto& ui = hud.Add<game::BuildingUI>();
    RunFrames(1);
    // A mission whose construct objective ends it: its panel leaves building mode at once.
    auto& missions = NewObject("Missions").Add<game::MissionManager>();
    game::Mission mission;
    game::Objective objective({game::EventTracker::EVENT_TYPE::CONSTRUCT, &Template("Garage")->object()});
    // Runs while Build is still at work on the garage, so leaving building mode here must not
    // throw it away as a preview given up.
    objective.m_ObjectiveCompletionAction.Bind({ui, [&ui] { ui.SetBuildingUIOff(true, true); }});
    // The second objective is still open when the first is met.
    mission.m_objectives = {objective, game::Objective({game::EventTracker::EVENT_TYPE::BUILD, nullptr})};
    missions.m_missions = {mission};
    game::MissionManager::Init();

    const Ref<Building> garage = Preview("Garage");
    ui.SetBuildingModeActive(true, garage);
    ui.SetBuildingAvailabilityColor();
    ui.Build();
    // Gives a destruction put off to the end of a frame time to happen; the reference would then
    // test false.
    RunFrames(2);
    ASSERT_TRUE(garage) << "the building just paid for was destroyed";
    EXPECT_EQ(garage->buildingState(), State::CONSTRUCTION);
}

TEST_F(BuildingTest, APathRunsAlongZThenXAndTakesItsShape) {
    // The end point (5, -3) lies in cell (22, 19). The path goes one cell along z and then two
    // along x, which makes four tiles with the corner counted once.
    PathTileManager::DrawPathBetweenPoints({0, 0}, {5, -3});
    const Vec2Int cells[] = {{20, 20}, {20, 19}, {21, 19}, {22, 19}};
    for (const Vec2Int& cell : cells) EXPECT_TRUE(PathTileManager::itself->ReturnTile(cell)) << cell.x << "," << cell.y;
    // Counts the tiles of the whole 40 by 40 area, so that one laid off the path fails the test as
    // well.
    int tiles = 0;
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) tiles += PathTileManager::itself->ReturnTile({x, y}) ? 1 : 0;
    }
    EXPECT_EQ(tiles, 4);
    // (20, 19) has neighbours on +x and +y: a bend at 90°; (21, 19) on both x sides: a straight at −90°.
    const auto turned = [](Vec2Int cell, float degrees) {
        const Quat rotation = PathTileManager::itself->ReturnTile(cell)->object().LocalRotation();
        // A quaternion and its negative are the same turn, hence the absolute value. Above 0.9999
        // the two rotations differ by less than about 1.6 degrees.
        return std::abs(glm::dot(rotation, engine::Euler({90, 0, degrees}))) > 0.9999f;
    };
    EXPECT_TRUE(turned({20, 19}, 90));
    EXPECT_TRUE(turned({21, 19}, -90));
    EXPECT_TRUE(turned({22, 19}, -90)) << "an end joined on its -x side";
    EXPECT_TRUE(turned({20, 20}, 0)) << "an end joined on its -y side";
    EXPECT_EQ(PathTileManager::itself->ReturnTile({20, 19})->materials.front(),
              PathTileManager::itself->m_matPathCorner);

    // Each row is a direction in x and y with its angle. The tiles above use three of them: the
    // bend is (1, 1) at 90, the end joined on -x is (-1, 0) at -90, and the one joined on -y is
    // (0, -1) at 0.
    const std::tuple<int, int, float> angles[] = {{1, 0, 90},   {1, 1, 90},    {1, -1, 0}, {0, 1, 180}, {-1, 1, 180},
                                                  {-1, 0, -90}, {-1, -1, -90}, {0, -1, 0}, {0, 0, 0}};
    for (const auto& [x, y, degrees] : angles) EXPECT_EQ(PathTileManager::CalculateNodeAngle(x, y), degrees);
}

TEST_F(BuildingTest, ATileClearsInteractablesUnderItEvenWhereItCannotLie) {
    const Ref<Object> rock = NewObject("Rock");
    rock->Add<game::InteractableObject>();
    Node(3, 3)->SetOccupied(rock, true, true, false);
    Node(4, 4)->canBuildPath = false;
    // The tile would take cell (22, 22), as 4 / 2 + 20 is 22, and cover both nodes prepared above.
    // The forbidden one keeps the tile from being laid, but the rock on the other is cleared all
    // the same.
    PathTileManager::itself->CreatePathAtPosition(PathTileManager::ConvertPositionToGrid({4, 0, 4}), {4, 0.005f, 4});
    RunFrames(1);
    EXPECT_FALSE(rock);
    EXPECT_FALSE(Node(3, 3)->IsOccupied());
    EXPECT_FALSE(PathTileManager::itself->ReturnTile({22, 22}));
}

TEST_F(BuildingTest, BuildingsOnOppositeBanksJoinThroughTheNearestBridge) {
    Object& far_bridge = NewObject("Bridge", {0, 0, 14});
    Object& near_bridge = NewObject("Bridge", {0, 0, -16});
    // The far bridge stands first in the list, so taking the first entry instead of the nearest
    // would fail the test.
    PathTileManager::itself->m_bridges = {&far_bridge, &near_bridge};
    // The garage at x -10 and the mall at x 12 have the bridges at x 0 between them. From the
    // garage's z of -14 the near bridge is 2 away along z and the far one 28.
    Save({Record("Garage", -10, -14, 1, 0), Record("Mall", 12, 4, 2, 0)});
    BuildingData::LoadBuildingsData();
    PathTileManager::RefreshPath();
    // The run from the first reaches the near bridge's cell; none passes the far one.
    EXPECT_TRUE(PathTileManager::itself->ReturnTile(PathTileManager::ConvertPositionToGrid({0, 0, -16})));
    EXPECT_FALSE(PathTileManager::itself->ReturnTile(PathTileManager::ConvertPositionToGrid({0, 0, 14})));
}

}  // namespace
}  // namespace tests
