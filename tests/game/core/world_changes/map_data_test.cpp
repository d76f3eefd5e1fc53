/*
 * Checks the log of what was moved, removed or added in each scene. Init loads the log and replays
 * the current scene's entries onto its objects, AddEntry records a change, and SaveData writes the
 * log and unloads it, so calls come in that order. Entries find their objects by persistent id,
 * and the tests play a return to a scene by saving, relaunching and building objects with the same
 * ids again. The later tests write the stored text by hand to see what replay does with odd
 * entries.
 */
#include "game/core/world_changes/map_data.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::InteractableObject;
using game::MapData;
using Scene = game::SceneList::SCENE_INDEX;
using State = MapData::MapObject::MAP_OBJECT_STATE;
using Type = MapData::MapObject::MAP_OBJECT_TYPE;
using Kestrune::SavedData;

void BuildLoggedThing(Object& root) { root.Add<InteractableObject>(); }

// The log holds a template's short name and its type, and replay looks in the folder for that
// type: carryable items under PickableObjects, resources directly under MapObjects.
const engine::Template kApple{"MapObjects/PickableObjects/LogApple", BuildLoggedThing};
const engine::Template kRock{"MapObjects/LogRock", BuildLoggedThing};
// Lies outside both folders. It has to exist, or the names in the last test that lead to it would
// fail simply for want of a template.
const engine::Template kSecret{"Secret/LogThing", BuildLoggedThing};

class MapDataTest : public GameTest {
protected:
    // A world object with a persistent id set by content, made from a template.
    static InteractableObject& Thing(const std::string& name, int id, Vec3 position = {}) {
        Object& object = NewObject(name, position);
        auto& data = object.Add<game::ObjectMapData>();
        data.persistentID = id;
        data.isSet = true;
        auto& interactable = object.Add<InteractableObject>();
        interactable.m_objectData = &data;
        // The logged name comes from this template and not from the object's own name, which is
        // why a rock is stored as LogApple below.
        interactable.m_prefabInstance = kApple.Prototype();
        return interactable;
    }
    static std::string Stored() { return SavedData::GetJSON(MapData::SAVE_KEY); }
    // Leaves the scene: writes the log, and the new scene starts empty.
    void EnterScene(Scene scene) {
        MapData::SaveData();
        RelaunchGame(scene);
    }
};

TEST_F(MapDataTest, TheStoredFormIsTheRecordsPublicFieldsInOrder) {
    MapData::Init();
    InteractableObject& apple = Thing("Apple", 7, {1.5f, 0, -2.25f});
    InteractableObject& rock = Thing("Rock", 12, {-3, 0.5f, 4});
    MapData::AddEntry(apple, State::EDIT, Type::PICKABLE);
    MapData::AddEntry(rock, State::REMOVED, Type::RESOURCE);
    MapData::SaveData();
    // Enums are stored as numbers: EDIT as 2, REMOVED as 1, PICKABLE as 0 and RESOURCE as 1.
    // Renumbering them would change the meaning of logs already stored.
    EXPECT_EQ(
        Stored(),
        R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[)"
        R"({"index":7,"name":"LogApple","position":[1.5,0.0,-2.25],"eulerAngles":[0.0,0.0,0.0],"objectState":2,"objectType":0},)"
        R"({"index":12,"name":"LogApple","position":[-3.0,0.5,4.0],"eulerAngles":[0.0,0.0,0.0],"objectState":1,"objectType":1}]}]})");
    // Saving also unloads the log, so Init has to come before the next entry.
    EXPECT_FALSE(MapData::Loaded());
}

TEST_F(MapDataTest, OneEntryAnObjectKeepsItsLastPoseAndState) {
    MapData::Init();
    InteractableObject& apple = Thing("Apple", 7);
    apple.object().SetPosition({1, 0, 1});
    MapData::AddEntry(apple, State::EDIT, Type::PICKABLE);
    apple.object().SetPosition({2, 0, 3});
    MapData::AddEntry(apple, State::EDIT, Type::PICKABLE);
    // This reference is read again after the third AddEntry. That works because an object's entry
    // is updated in place and the list does not grow.
    const auto& entries = MapData::Loaded()->affectedInstances.at(0).affectedObjects;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].position, (std::vector<float>{2, 0, 3}));
    // Eaten later: gone on the next visit.
    MapData::AddEntry(apple, State::REMOVED, Type::PICKABLE);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].objectState, State::REMOVED);
    EnterScene(Scene::MAIN_MAP);
    // The scene builds its apple again under the same id; the stored entry has to take it away.
    Thing("Apple", 7);
    MapData::Init();
    RunFrames(1);
    EXPECT_FALSE(Scenes::FindByName("Apple"));
}

TEST_F(MapDataTest, ReplayMovesAndRemovesTheCurrentScenesObjectsOnly) {
    MapData::Init();
    InteractableObject& thrown = Thing("Ball", 3, {5, 0, 5});
    thrown.object().SetWorldEuler({0, 90, 0});
    MapData::AddEntry(thrown, State::EDIT, Type::PICKABLE);
    MapData::AddEntry(Thing("Tree", 4), State::REMOVED, Type::RESOURCE);
    // An interior has its own record; the map's survives the visit.
    EnterScene(Scene::BAKERY);
    MapData::Init();
    // The bun has the same id as the ball on the map. Ids are matched within a scene's own record,
    // so removing the bun must leave the ball alone.
    MapData::AddEntry(Thing("Bun", 3), State::REMOVED, Type::PICKABLE);
    EnterScene(Scene::MAIN_MAP);

    // Built at the origin this time, so only the replay can bring it to its logged place and
    // heading.
    Thing("Ball", 3);
    Thing("Tree", 4);
    // Has no entry under its id 5, so it must stay where it is.
    Thing("Unrelated", 5, {1, 1, 1});
    MapData::Init();
    RunFrames(1);
    const Ref<Object> ball = Scenes::FindByName("Ball");
    ASSERT_TRUE(ball);
    EXPECT_NEAR(Distance(ball->Position(), {5, 0, 5}), 0, 1e-5f);
    EXPECT_NEAR(ball->WorldEuler().y, 90, 1e-3f);
    EXPECT_FALSE(Scenes::FindByName("Tree"));
    EXPECT_EQ(Scenes::FindByName("Unrelated")->Position(), Vec3(1, 1, 1));
    const auto& scenes = MapData::Loaded()->affectedInstances;
    // The second visit to the map uses the map's record again, so there are two records and not
    // three.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].instanceType, Scene::MAIN_MAP);
    EXPECT_EQ(scenes[1].instanceType, Scene::BAKERY);
    EXPECT_EQ(scenes[1].affectedObjects.size(), 1u);
}

TEST_F(MapDataTest, AMinedRockStaysGoneAfterARestart) {
    MapData::Init();
    MapData::AddEntry(Thing("Rock", 40), State::REMOVED, Type::RESOURCE);
    MapData::SaveData();
    // SaveData puts the log into the saved data and this takes it to the disk, so the relaunched
    // game starts from what a restart would find.
    SaveToDisk();
    RelaunchGame();
    Thing("Rock", 40);
    MapData::Init();
    RunFrames(1);
    EXPECT_FALSE(Scenes::FindByName("Rock"));
}

// A run-time id names its object for one run. After a restart the object that takes the same id first is another
// one, such as an inhabitant's talk, and what was logged for an apple eaten or a ball thrown must not land on it.
TEST_F(MapDataTest, WhatWasLoggedUnderARunTimeIdLandsOnNothingAfterARestart) {
    MapData::Init();
    // Neither object is given an ObjectMapData by hand, so both are logged under ids handed out at
    // run time.
    MapData::AddEntry(NewObject("Apple").Add<InteractableObject>(), State::REMOVED, Type::PICKABLE);
    MapData::AddEntry(NewObject("Ball").Add<InteractableObject>(), State::EDIT, Type::PICKABLE);
    MapData::SaveData();
    SaveToDisk();
    RelaunchGame();
    // These two are made in the same order as the apple and the ball, the case in which run-time
    // ids could repeat. A standing Talk shows that the removal missed it, and a Door in its place
    // that the move did.
    NewObject("Talk", {1, 2, 3}).Add<InteractableObject>();
    NewObject("Door", {4, 5, 6}).Add<InteractableObject>();
    MapData::Init();
    RunFrames(1);
    ASSERT_TRUE(Scenes::FindByName("Talk"));
    EXPECT_EQ(Scenes::FindByName("Talk")->Position(), Vec3(1, 2, 3));
    ASSERT_TRUE(Scenes::FindByName("Door"));
    EXPECT_EQ(Scenes::FindByName("Door")->Position(), Vec3(4, 5, 6));
    // The entries stay, for whatever the log holds under them.
    EXPECT_EQ(MapData::Loaded()->affectedInstances[0].affectedObjects.size(), 2u);
}

TEST_F(MapDataTest, ObjectsWithoutAnIdGetOneAndAnUnmatchedEntryStays) {
    MapData::Init();
    Object& plain = NewObject("Plain");
    // Has neither map data nor a template: AddEntry adds the former with a new id, and the logged
    // name stays empty.
    auto& interactable = plain.Add<InteractableObject>();
    MapData::AddEntry(interactable, State::REMOVED, Type::PICKABLE);
    ASSERT_TRUE(plain.Get<game::ObjectMapData>());
    const int id = plain.Get<game::ObjectMapData>()->ReturnPersistentID();
    EXPECT_LT(id, 0);  // never one that content gives
    EXPECT_EQ(MapData::Loaded()->affectedInstances[0].affectedObjects[0].index, id);
    EXPECT_EQ(MapData::Loaded()->affectedInstances[0].affectedObjects[0].name, "");
    // Nothing in the new scene has this id. The entry must still survive a load and a save.
    EnterScene(Scene::MAIN_MAP);
    MapData::Init();
    MapData::SaveData();
    EXPECT_NE(Stored().find("\"index\":" + std::to_string(id)), std::string::npos);
}

TEST_F(MapDataTest, WithoutALoadedLogNothingIsRecordedOrOverwritten) {
    MapData::Init();
    MapData::AddEntry(Thing("Rock", 40), State::REMOVED, Type::RESOURCE);
    MapData::SaveData();
    const std::string stored = Stored();
    // The log was unloaded by the save, so this entry is dropped, and the save after it must not
    // replace the stored log with an empty one.
    MapData::AddEntry(Thing("Other", 41), State::REMOVED, Type::RESOURCE);
    MapData::SaveData();
    EXPECT_EQ(Stored(), stored);
    // Reset unloads without writing.
    MapData::Init();
    MapData::AddEntry(Thing("Third", 42), State::REMOVED, Type::RESOURCE);
    MapData::Reset();
    MapData::SaveData();
    EXPECT_EQ(Stored(), stored);
}

TEST_F(MapDataTest, ANewSceneGetsAnEmptyRecord) {
    MapData::Init();
    // Init itself creates the record for the current scene, before anything is logged there.
    EXPECT_EQ(MapData::Loaded()->affectedInstances.size(), 1u);
    MapData::SaveData();
    EXPECT_EQ(Stored(), R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[]}]})");
}

TEST_F(MapDataTest, MalformedStoredEntriesAreSkippedAndTheRestReplayed) {
    struct Case {
        const char* what;
        std::string log;
        bool appleGone;
    };
    // Removes the apple, so a missing apple shows that this entry was reached and replayed.
    const std::string good = R"({"index":7,"name":"LogApple","position":[0,0,0],"eulerAngles":[0,0,0],)"
                             R"("objectState":1,"objectType":0})";
    // The bad entry goes before the good one, so a reader that gave up at the first bad entry
    // would leave the apple standing.
    const auto with = [&](const std::string& bad) {
        return R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[)" + bad + "," + good + "]}]}";
    };
    // Without a readable scene list nothing is replayed and the apple stays. The bad entries with
    // index 8 would hit the pear if they were accepted. In the last row the first record has no
    // entries, and the second one for the same scene must still be used.
    const Case cases[] = {
        {"not JSON", "{affectedInstances", false},
        {"not an object", "[1,2]", false},
        {"no scene list", R"({"other":1})", false},
        {"short position",
         with(R"({"index":8,"name":"a","position":[0,0],"eulerAngles":[0,0,0],"objectState":1,"objectType":0})"), true},
        {"text index",
         with(R"({"index":"8","name":"a","position":[0,0,0],"eulerAngles":[0,0,0],"objectState":1,"objectType":0})"),
         true},
        {"unknown state",
         with(R"({"index":8,"name":"a","position":[0,0,0],"eulerAngles":[0,0,0],"objectState":7,"objectType":0})"),
         true},
        {"entry not an object", with("42"), true},
        {"scene without entries",
         R"({"affectedInstances":[{"instanceType":13},{"instanceType":13,"affectedObjects":[)" + good + "]}]}", true},
    };
    for (const Case& c : cases) {
        RelaunchGame();
        // Written after the relaunch and before Init, which is what reads it.
        SavedData::SetJSON(MapData::SAVE_KEY, c.log);
        Thing("Apple", 7);
        Thing("Pear", 8);
        MapData::Init();
        RunFrames(1);
        EXPECT_EQ(!Scenes::FindByName("Apple"), c.appleGone) << c.what;
        EXPECT_TRUE(Scenes::FindByName("Pear")) << c.what;
        // Even text that cannot be read leaves a loaded log, so new entries can be recorded.
        ASSERT_TRUE(MapData::Loaded()) << c.what;
    }
}

TEST_F(MapDataTest, AddedEntriesComeOnlyFromTemplatesInTheLogsFolders) {
    struct Case {
        const char* what;
        std::string name;
        int type;
        bool created;
    };
    // A name is joined to its type's folder. From MapObjects/PickableObjects, a name starting with
    // ../../Secret would lead to Secret/LogThing if the dots were followed, so such names must
    // create nothing.
    const Case cases[] = {
        {"a carryable item", "LogApple", 0, true},
        {"a resource", "/LogRock", 1, true},
        {"no such template", "Missing", 0, false},
        {"an item name that climbs out", "../../Secret/LogThing", 0, false},
        {"a resource name that climbs out", "/../Secret/LogThing", 1, false},
        {"a resource name outside the folder", "Secret/LogThing", 1, false},
    };
    for (const Case& c : cases) {
        RelaunchGame();
        // No object in the scene has id 77, so replay has to make one from the named template.
        SavedData::SetJSON(MapData::SAVE_KEY, R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[)"
                                              R"({"index":77,"name":")" +
                                                  c.name +
                                                  R"(","position":[3,0,4],"eulerAngles":[0,180,0],"objectState":0,)"
                                                  R"("objectType":)" +
                                                  std::to_string(c.type) + "}]}]}");
        MapData::Init();
        RunFrames(1);
        // The scene was empty after the relaunch, so whatever is found here came from the replay.
        const auto made = Scenes::FindAll<game::ObjectMapData>();
        ASSERT_EQ(made.size(), c.created ? 1u : 0u) << c.what;
        if (!c.created) continue;
        EXPECT_EQ(made[0]->ReturnPersistentID(), 77) << c.what;
        EXPECT_NEAR(Distance(made[0]->object().Position(), {3, 0, 4}), 0, 1e-5f) << c.what;
        EXPECT_EQ(made[0]->object().Get<InteractableObject>()->m_objectData, made[0]) << c.what;
    }
}

}  // namespace
}  // namespace tests
