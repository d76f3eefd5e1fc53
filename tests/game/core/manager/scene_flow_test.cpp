/*
 * Checks how scenes follow one another: which stored scene the game resumes, what a transition
 * records, which mini-games a start unlocks and how game time is counted and slowed. The first
 * tests call SceneList directly on saved values. The others load two small scenes, each with a
 * live GameManager whose type comes from test_scene_type, so that variable has to be set before a
 * load. Results are read from SavedData, the recent analytics events and the engine's clock.
 */
#include <optional>
#include <string>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/scene_list.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::GameManager;
using game::SceneList;
using Kestrune::SavedData;
using S = SceneList::SCENE_INDEX;

// Scenes of these tests only, at numbers no game scene has; each holds a live manager of the given type.
constexpr int kFirstTestScene = 40;
constexpr int kSecondTestScene = 41;

// Read when a scene is built, so a change takes effect with the next load and not in the scene
// that is already running.
S test_scene_type = S::START_SCREEN;

void BuildManagedScene() {
    BuildObject("GameManager", [](Object& root) { root.Add<GameManager>().scene_type = test_scene_type; });
}

// Both scenes share one build function and differ in index and name alone, so a test can move
// between them with the same scene type.
const SceneRegistration kFirst{{.index = kFirstTestScene, .name = "FlowFirst", .build = BuildManagedScene}};
const SceneRegistration kSecond{{.index = kSecondTestScene, .name = "FlowSecond", .build = BuildManagedScene}};

using SceneFlowTest = GameTest;

TEST_F(SceneFlowTest, TheResumeSceneIsReadAsTheDefaultWhenItNamesNoGameScene) {
    const struct {
        std::optional<std::string> stored;
        S expected;
    } cases[] = {
        {std::nullopt, S::CAR_SELECTION}, {"13", S::MAIN_MAP},      {"21", S::TUTORIAL},      {"0", S::CAR_SELECTION},
        {"17", S::CAR_SELECTION},         {"23", S::CAR_SELECTION}, {"-4", S::CAR_SELECTION}, {"map", S::CAR_SELECTION},
    };
    // The key is deleted before each case, so an earlier value cannot stand in for a missing one.
    // Unknown numbers such as 17, negative ones and plain text all read as CAR_SELECTION.
    for (const auto& c : cases) {
        SavedData::DeleteKey(SceneList::LAST_SCENE_LOADED_KEY);
        if (c.stored) SavedData::SetString(SceneList::LAST_SCENE_LOADED_KEY, *c.stored);
        EXPECT_EQ(SceneList::ReturnSceneData().lastSceneIndex, c.expected) << c.stored.value_or("(none)");
        // BAKERY is none of the expected scenes, so asking from there gives a redirect in every
        // case.
        EXPECT_EQ(SceneList::ResumeRedirect(S::BAKERY), c.expected) << c.stored.value_or("(none)");
    }
}

TEST_F(SceneFlowTest, OnlyScenesOutsideTheNotToInterruptListRedirectOrBecomeTheResumeScene) {
    SavedData::SetInt(SceneList::LAST_SCENE_LOADED_KEY, 13);
    EXPECT_EQ(SceneList::ResumeRedirect(S::CAR_SELECTION), S::MAIN_MAP);
    // No redirect is due when the scene asked for is already the resume scene.
    EXPECT_EQ(SceneList::ResumeRedirect(S::MAIN_MAP), std::nullopt);
    for (const S kept : SceneList::ReturnScenesWhereNotToInterrupt()) {
        EXPECT_EQ(SceneList::ResumeRedirect(kept), std::nullopt) << engine::EnumName(kept);
        SetScene(kept);
        // The first call leaves the scene to be taken from the current one, the second names it
        // outright. Neither way may replace the stored 13.
        SceneList::SetSceneData({.isSet = false});
        SceneList::SetSceneData({.isSet = true, .lastSceneIndex = kept});
        EXPECT_EQ(SavedData::GetInt(SceneList::LAST_SCENE_LOADED_KEY), 13) << engine::EnumName(kept);
    }
    // BAKERY is the opposite case: it replaces 13 as the resume scene, and CAR_SELECTION then
    // redirects to it.
    SetScene(S::BAKERY);
    SceneList::SetSceneData({.isSet = false});
    EXPECT_EQ(SceneList::ReturnSceneData().lastSceneIndex, S::BAKERY);
    EXPECT_EQ(SceneList::ResumeRedirect(S::CAR_SELECTION), S::BAKERY);

    // Without a key the resume scene reads as CAR_SELECTION, which is the scene asked for, so
    // there is nothing to redirect to.
    SavedData::DeleteKey(SceneList::LAST_SCENE_LOADED_KEY);
    EXPECT_EQ(SceneList::ResumeRedirect(S::CAR_SELECTION), std::nullopt);
}

TEST_F(SceneFlowTest, ATransitionCallbackRunsInTheNextSceneOnlyAndLeavingRecordsTheVisit) {
    test_scene_type = S::START_SCREEN;
    engine::Scenes::Load(kFirstTestScene);
    RunFrames(2);
    ASSERT_EQ(engine::Scenes::ActiveIndex(), kFirstTestScene);

    int runs = 0;
    // The callback must not run in the scene being left, hence the check for 0 directly after the
    // call.
    GameManager::itself->TransitionToNextScene(kSecondTestScene, {engine::kNoOwner, [&runs] { ++runs; }});
    EXPECT_EQ(runs, 0);
    RunFrames(2);
    EXPECT_EQ(engine::Scenes::ActiveIndex(), kSecondTestScene);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(SavedData::GetInt(SceneList::LAST_SCENE_KEY), kFirstTestScene);
    // Visits are counted under the scene type's name, and both test scenes have the type
    // START_SCREEN, so they add up in one counter: 2 here and 3 after the next change.
    EXPECT_EQ(SavedData::GetInt("START_SCREEN_total_visits_time"), 2);
    // The start was reported with the scene's name.
    const auto& events = engine::Analytics::Recent();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "scene_start");
    EXPECT_EQ(events.back().parameters.at(0).second, "FlowSecond");

    GameManager::itself->GoToNextScene(kFirstTestScene);
    RunFrames(2);
    EXPECT_EQ(engine::Scenes::ActiveIndex(), kFirstTestScene);
    // The callback belonged to the first transition, so a second change of scene must not run it
    // again.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(SavedData::GetInt("START_SCREEN_total_visits_time"), 3);
}

TEST_F(SceneFlowTest, AScenesStartUnlocksTheMinigameItBelongsTo) {
    const struct {
        S scene;
        const char* key;  // nullptr: no key at all
    } cases[] = {
        {S::RACE_MINIGAME, "CAR_SELECTION_scene_unlocked"},
        {S::TENNIS_MINIGAME, "TENNIS_MINIGAME_scene_unlocked"},
        {S::ZUM_ZUM_MINIGAME, "ZUM_ZUM_MINIGAME_scene_unlocked"},
        {S::PODIUM, nullptr},
    };
    for (const auto& c : cases) {
        // Clearing the store keeps the unlock keys of one case from satisfying, or failing, the
        // next.
        SavedData::Clear();
        test_scene_type = c.scene;
        engine::Scenes::Load(kFirstTestScene);
        RunFrames(2);
        if (c.key) {
            EXPECT_EQ(SavedData::GetInt(c.key), 1) << c.key;
        }
        // RACE_MINIGAME unlocks CAR_SELECTION in place of itself, and PODIUM unlocks nothing, so
        // neither name may appear in a key after any case.
        EXPECT_FALSE(SavedData::HasKey("RACE_MINIGAME_scene_unlocked"));
        EXPECT_FALSE(SavedData::HasKey("PODIUM_scene_unlocked"));
        EXPECT_FALSE(SavedData::HasKey(SceneList::LAST_SCENE_LOADED_KEY)) << engine::EnumName(c.scene);
    }
}

TEST_F(SceneFlowTest, TimeOffTheMapGrowsEverywhereButTheMap) {
    // The counter is static and may hold time from earlier scenes, so it is set to zero before
    // measuring.
    GameManager::timeSpentOffMap = 0;
    test_scene_type = S::START_SCREEN;
    engine::Scenes::Load(kFirstTestScene);
    RunFrames(1);
    RunSeconds(1);
    EXPECT_NEAR(GameManager::timeSpentOffMap, 1, 0.05f);

    // The stored resume scene is the map, so that starting a scene of type MAIN_MAP gives no cause
    // for a redirect.
    SavedData::SetInt(SceneList::LAST_SCENE_LOADED_KEY, 13);
    test_scene_type = S::MAIN_MAP;
    engine::Scenes::Load(kSecondTestScene);
    RunFrames(1);
    const float before = GameManager::timeSpentOffMap;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(GameManager::timeSpentOffMap, before);
}

TEST_F(SceneFlowTest, SlowMotionFollowsTheCurveAndRunsItsCallbackOnce) {
    test_scene_type = S::START_SCREEN;
    engine::Scenes::Load(kFirstTestScene);
    RunFrames(2);
    GameManager& manager = *GameManager::itself;
    int finished = 0;
    manager.SetGameTime(0.2f, 0.8f, {engine::kNoOwner, [&finished] { ++finished; }});
    RunFrames(1);
    // After one frame the scale is on its way from 1 to 0.2 and strictly between them, so the
    // change is gradual and not a jump.
    EXPECT_LT(engine::Time::Scale(), 1);
    EXPECT_GT(engine::Time::Scale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::Step(), engine::Time::Scale() * 0.02f);
    // 1.25 s of scaled time at multiplier 0.8.
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 20));
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.2f);
    // The step shrinks along with the scale: 0.2 * 0.02 = 0.004.
    EXPECT_NEAR(engine::Time::Step(), 0.004f, 1e-6f);

    // The way back passes no callback. The count must stay at 1, which shows that the first one
    // was not kept for the next change.
    manager.SetGameTime(1, 3);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace tests
