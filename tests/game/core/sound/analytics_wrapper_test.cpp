/*
 * Checks what the analytics wrapper passes on to the engine and what it counts in the saved data.
 * The first test makes a table of report calls and compares the newest engine event after each,
 * then makes three calls that must leave the event list at its length. The second test reads a
 * scene's visit counter back from the saved data.
 */
#include "game/core/sound/analytics_wrapper.h"

#include <functional>

#include "engine/platform/analytics.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::AnalyticsWrapper;

using AnalyticsWrapperTest = GameTest;

TEST_F(AnalyticsWrapperTest, ReportsReachTheEngineUnderTheirNames) {
    const struct {
        std::function<void()> report;
        const char* name;
        const char* parameter;  // nullptr: none
        const char* value;
    } cases[] = {
        {[] { AnalyticsWrapper::TrackSceneStart("MainMap"); }, "scene_start", "scene", "MainMap"},
        {[] { AnalyticsWrapper::TrackPetSelect("DOG"); }, "pet_select", "pet", "DOG"},
        {[] { AnalyticsWrapper::TrackMissionProgress("Welcome", "Talk"); }, "Welcome", "objective", "Talk"},
        {[] { AnalyticsWrapper::TrackTrackHouseBuild("Bakery"); }, "house_build", "house_name", "Bakery"},
        {[] { AnalyticsWrapper::TrackEndFishing(); }, "end_fishingh", nullptr, nullptr},
        {[] { AnalyticsWrapper::TrackExitCar(42); }, "exit_car", "time_in_car", "42"},
    };
    for (const auto& c : cases) {
        c.report();
        // The newest event is the last one, so a row has to be checked before the next row
        // reports.
        const engine::AnalyticsEvent& event = engine::Analytics::Recent().back();
        EXPECT_EQ(event.name, c.name);
        if (c.parameter) {
            // Stops the test on a wrong count, because the lines below index the first parameter.
            ASSERT_EQ(event.parameters.size(), 1u) << c.name;
            EXPECT_EQ(event.parameters[0].first, c.parameter);
            EXPECT_EQ(event.parameters[0].second, c.value);
        } else {
            EXPECT_TRUE(event.parameters.empty()) << c.name;
        }
    }
    // These go to the legacy call alone.
    const std::size_t before = engine::Analytics::Recent().size();
    AnalyticsWrapper::TrackTimeSpentInScene("MAIN_MAP", 12.5f);
    AnalyticsWrapper::TrackGiftAdUnlock("GiftBox_Meadow");
    AnalyticsWrapper::TrackAdShown(AnalyticsWrapper::AD_TYPE::REWARDED, game::SceneList::SCENE_INDEX::GARAGE);
    EXPECT_EQ(engine::Analytics::Recent().size(), before);
}

TEST_F(AnalyticsWrapperTest, ThreeVisitsLeaveTheFourthToCome) {
    for (int i = 0; i < 3; ++i) AnalyticsWrapper::TrackTotalVisitTimes("MAIN_MAP");
    // The stored number runs one ahead of the visits made: three calls leave 4.
    EXPECT_EQ(Kestrune::SavedData::GetInt("MAIN_MAP_total_visits_time"), 4);
}

}  // namespace
}  // namespace tests
