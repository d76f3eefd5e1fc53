/*
 * Starts the SDK's entry component on a stage where the ad, ads-per-minute, frame-rate and debug
 * services are replaced by lambdas that write a step name into one list. The tests build the entry
 * with MakeEntry, run frames, pause or relaunch the app, and compare the list with the exact calls
 * expected, so both order and count matter. They clear the list between phases, so that each
 * comparison covers one phase alone. The slots are static and outlive a test, so the fixture fills
 * them on construction and empties them at the end.
 */
#include "sdk/core/entry/kestrune.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/platform/http.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/entry_slots.h"
#include "sdk/core/services/sdk_debug.h"
#include "tests/sdk/core/tools/fake_tools_plugin.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::EntrySlots;
using Entry = Kestrune::Kestrune;

class KestruneTest : public SdkTest {
protected:
    KestruneTest() {
        // Without a network the configuration download cannot succeed, which the first test relies
        // on when it expects STATE_FAILED.
        engine::Http::SetOffline(true);
        EntrySlots::ad_services_init = [this] { Record("ads.init"); };
        EntrySlots::ad_services_update = [this] { Record("ads.update"); };
        EntrySlots::ad_services_on_pause = [this](bool paused) { Record(paused ? "ads.pause" : "ads.resume"); };
        // The one slot that returns a value instead of recording a step: the tests steer it
        // through `ad_state`.
        EntrySlots::ad_services_state = [this] { return ad_state; };
        EntrySlots::ads_per_minute_init = [this] { Record("apm.init"); };
        EntrySlots::ads_per_minute_update = [this] { Record("apm.update"); };
        EntrySlots::ads_per_minute_on_quit = [this] { Record("apm.save"); };
        EntrySlots::fps_init = [this] { Record("fps.init"); };
        EntrySlots::fps_update = [this] { Record("fps.update"); };
        Kestrune::SDKDebug::Slots::init_debug_service = [this](Kestrune::SDKDebug::ServiceName service) {
            Record(service == Kestrune::SDKDebug::ServiceName::StatsTracker ? "debug.stats" : "debug.other");
        };
    }
    ~KestruneTest() override {
        // The lambdas capture `this`, so they must be gone before the fixture is, or a later call
        // would reach a destroyed object.
        EntrySlots::ad_services_init = EntrySlots::ad_services_update = nullptr;
        EntrySlots::ad_services_on_pause = nullptr;
        EntrySlots::ad_services_state = nullptr;
        EntrySlots::ads_per_minute_init = EntrySlots::ads_per_minute_update = nullptr;
        EntrySlots::ads_per_minute_on_quit = nullptr;
        EntrySlots::fps_init = EntrySlots::fps_update = nullptr;
        Kestrune::SDKDebug::Slots::init_debug_service = nullptr;
    }

    void Record(std::string step) {
        // The store and the configuration start before everything the slots stand for.
        if (step == "ads.init") {
            EXPECT_TRUE(Kestrune::SavedData::initialized());
            EXPECT_FALSE(Kestrune::AppConfig::config_urls.empty());
        }
        steps.push_back(std::move(step));
    }

    // As content builds it: whole, then created.
    Entry& MakeEntry(std::string name = "Kestrune") {
        Object& parent = NewObject("Holder");
        // Under an inactive parent the new component does not start yet. The "AdOverlay" child is
        // added first, and only then does SetActive(true) let the entry start, so it can find the
        // overlay.
        parent.SetActive(false);
        Object& object = parent.AddChild(std::move(name));
        Entry& entry = object.Add<Entry>();
        object.AddChild("AdOverlay");
        parent.SetActive(true);
        return entry;
    }

    FakeToolsPlugin tools;
    std::vector<std::string> steps;
    // Read by the entry through the `ad_services_state` slot; of the values tried below only 4
    // shows the overlay.
    int ad_state = 0;
};

TEST_F(KestruneTest, StartsTheServicesOnceInOrderAndDrivesThemEveryFrame) {
    Entry& entry = MakeEntry();
    EXPECT_EQ(steps, (std::vector<std::string>{"ads.init", "apm.init", "fps.init", "debug.stats"}));
    EXPECT_EQ(Entry::instance().get(), &entry);
    EXPECT_FALSE(entry.object().Parent());  // detached, to survive scene loads
    ASSERT_TRUE(Entry::adOverlay());
    EXPECT_FALSE(Entry::adOverlay()->IsActiveSelf());

    steps.clear();
    // A frame adds one update for each of the three services, in the order of their start, and no
    // second init.
    RunFrames();
    EXPECT_EQ(steps, (std::vector<std::string>{"ads.update", "apm.update", "fps.update"}));

    // The overlay shows exactly while an ad is on screen.
    for (const int state : {4, 3, 4, 0}) {
        ad_state = state;
        RunFrames();
        EXPECT_EQ(Entry::adOverlay()->IsActiveSelf(), state == 4) << state;
    }
    // Offline with nothing cached or packaged: both hosts and both copies tried, frame by frame.
    EXPECT_EQ(Kestrune::AppConfig::state(), Kestrune::AppConfig::STATE_FAILED);
}

TEST_F(KestruneTest, ASecondCopyDestroysItselfAndTheFirstKeepsRunning) {
    Entry& first = MakeEntry();
    // Drops the first copy's start steps, so that a second "ads.init" from the other copy would
    // show up in the final comparison.
    steps.clear();
    MakeEntry("SecondKestrune");
    RunFrames();
    // Inactive objects are searched too, so the copy must really be gone and not just switched
    // off.
    EXPECT_FALSE(engine::Scenes::FindByName("SecondKestrune", Search::IncludeInactive));
    EXPECT_EQ(Entry::instance().get(), &first);
    EXPECT_EQ(steps, (std::vector<std::string>{"ads.update", "apm.update", "fps.update"}));
}

TEST_F(KestruneTest, PauseAndResumeSaveTheAdsRecordAndQuitSavesTheStore) {
    MakeEntry();
    RunFrames();
    steps.clear();
    Application::SetPaused(true);
    Application::SetPaused(false);
    // The ads record is saved ahead of the ad service's notice, in both directions.
    EXPECT_EQ(steps, (std::vector<std::string>{"apm.save", "ads.pause", "apm.save", "ads.resume"}));
    Kestrune::SavedData::SetString("kept", "yes");
    steps.clear();
    RelaunchApp();
    // Quitting saves the ads record once and sends the ad service no pause.
    EXPECT_EQ(steps, (std::vector<std::string>{"apm.save"}));
    EXPECT_NE(ReadFile(DataFile("saved_data.json")).find("kept"), std::string::npos);
}

}  // namespace
}  // namespace tests
