/*
 * Talks to the desktop's tools plugin through the SDK's bridge, within one launch and across two.
 * Prepare sets the data folder and registers player and plugin; Wake then readies saved data and
 * the executor and makes the OrvaTools component. Answers arrive later, so a test stores them in
 * locals from its callbacks and runs frames in Await until they are there. For a second launch the
 * order is Relaunch, Prepare, Wake.
 */
#include "app/stand_ins/tools_plugin.h"

#include <thread>

#include "app/build_settings.h"
#include "app/stand_ins/android_player.h"
#include "engine/core/object.h"
#include "engine/platform/files.h"
#include "engine/platform/java.h"
#include "sdk/core/files/main_thread_executor.h"
#include "sdk/core/install/install_tracker_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/tools/tools_utils.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::OrvaTools;
using Kestrune::SavedData;

// The SDK's Android tools bridge talking to the desktop's plugin.
class ToolsPluginTest : public EngineTest {
protected:
    ToolsPluginTest() { Prepare(); }

    void Prepare() {
        engine::Files::SetDataFolder(data_folder.path());
        app::ApplyBuildSettings({});
        app::RegisterAndroidPlayer();
        app::RegisterToolsPlugin();
    }

    // The component belongs to the scene, so the reference returned is good for this launch only;
    // after Relaunch a test takes a new one from another call.
    OrvaTools& Wake() {
        SavedData::Init();
        Kestrune::MainThreadExecutor::Init();
        OrvaTools& tools = engine::NewObject("OrvaTools").Add<OrvaTools>();
        RunFrames(1);
        return tools;
    }

    // The plugin answers from its own thread, in real time.
    bool Await(const std::function<bool()>& condition) {
        // At most 5000 rounds of a millisecond or more, so an answer that does not come ends the
        // wait with false after some five seconds instead of hanging the test.
        for (int i = 0; i < 5000 && !condition(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
};

TEST_F(ToolsPluginTest, KeepsItsStoreAcrossLaunches) {
    OrvaTools& tools = Wake();
    bool saved = false;
    tools.SetValueAsync("pet", "Rex", Callback<bool>(kNoOwner, [&](bool ok) { saved = ok; }));
    ASSERT_TRUE(Await([&] { return saved; }));
    SavedData::Save();

    Relaunch();
    Prepare();
    OrvaTools& again = Wake();
    std::string pet;
    // The fallback is a word rather than an empty string, so a lost value would also end the wait
    // and then fail against Rex, which tells it apart from no answer at all.
    again.GetValueAsync("pet", Callback<const std::string&>(kNoOwner, [&](const std::string& v) { pet = v; }), "none");
    ASSERT_TRUE(Await([&] { return !pet.empty(); }));
    EXPECT_EQ(pet, "Rex");
}

TEST_F(ToolsPluginTest, AnswersRequestsAsAPhoneWould) {
    OrvaTools& tools = Wake();
    std::string id;
    std::optional<Kestrune::InstallRefererData> referrer;
    OrvaTools::onReceivedDeviceAppSetId.Add([&](const std::string& value) { id = value; });
    OrvaTools::onReceivedInstallReferer.Add([&](const Kestrune::InstallRefererData& value) { referrer = value; });
    tools.RequestDeviceId();
    tools.RequestInstallReferer();
    // Both answers are awaited together, so the order in which they come does not matter.
    ASSERT_TRUE(Await([&] { return !id.empty() && referrer; }));
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(referrer->source, "(not set)");
    EXPECT_FALSE(referrer->name);
    // The referrer is not just passed to the handler; it is kept in the saved data too.
    EXPECT_TRUE(SavedData::HasKey("install_referrer_json"));
    EXPECT_GT(tools.GetTotalAvailableMemory(), 0);
    EXPECT_TRUE(tools.ContainsDataInPackage("android.permission.INTERNET"));
    EXPECT_FALSE(OrvaTools::GetDeviceLanguage().empty());
}

TEST_F(ToolsPluginTest, AFreshInstallReportsTheTrackerLeftForIt) {
    std::vector<std::string> reported;
    // In place before the first Wake, so a report made during the first launch would land in the
    // list as well and fail the comparison at the end.
    Kestrune::AnalyticsSlots::track_install = [&](const Kestrune::InstallTrackerData& tracker) {
        reported.push_back(tracker.Keyword());
    };
    // Another app of the publisher left a tracker for this one, and an old one that has expired.
    {
        OrvaTools& tools = Wake();
        tools.SaveInstallTracker(
            Kestrune::InstallTrackerData("cars", std::string(app::BuildSettings::kBundleId), "menu"));
        // The tracker above is made without a timestamp. This one is written out as JSON and sent
        // straight over the Java bridge, so that it can carry an old one.
        const std::string stale = R"({"source":"","referrer":"","keyword":"old","target":")" +
                                  std::string(app::BuildSettings::kBundleId) + R"(","timestamp":1000})";
        engine::Java::CallStatic(Kestrune::Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS, "saveInstallTrackerData",
                                 {stale});
    }
    Relaunch();
    Prepare();
    SavedData::Clear();  // a fresh install; the plugin's trackers stay on the device
    OrvaTools& tools = Wake();
    // The slot is static and its handler holds a reference to the local list, so it is cleared
    // before that list goes out of scope.
    Kestrune::AnalyticsSlots::track_install = nullptr;
    EXPECT_TRUE(SavedData::first_run());
    EXPECT_EQ(reported, std::vector<std::string>{"cars"});
    // Reporting uses the tracker up: asked for again, it is no longer there.
    EXPECT_FALSE(tools.GetInstallTrackerByTarget(std::string(app::BuildSettings::kBundleId)));
}

}  // namespace
}  // namespace tests
