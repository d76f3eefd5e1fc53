#include "sdk/core/tools/orva_tools.h"

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/platform/dates.h"
#include "engine/platform/json.h"
#include "sdk/core/cipher/aes.h"
#include "sdk/core/files/main_thread_executor.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/tools/orva_tools_android.h"
#include "sdk/core/tools/orva_tools_substitutes.h"
#include "tests/sdk/core/tools/fake_tools_plugin.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::OrvaTools;
using Kestrune::SavedData;

class OrvaToolsTest : public SdkTest {
protected:
    OrvaToolsTest() {
        Kestrune::AnalyticsSlots::track_install = [this](const Kestrune::InstallTrackerData& record) {
            installs.push_back(record.Keyword());
        };
    }
    ~OrvaToolsTest() override { Kestrune::AnalyticsSlots::track_install = nullptr; }

    // The loader scene's order: the store first, then the executor and the tools object.
    OrvaTools& Wake() {
        SavedData::Init();
        Kestrune::MainThreadExecutor::Init();
        OrvaTools& tools = engine::NewObject("OrvaTools").Add<OrvaTools>();
        RunFrames(1);
        return tools;
    }

    static std::string Cipher(const std::string& text) { return Kestrune::Cryptography::AES().Encrypt(text); }

    FakeToolsPlugin plugin;
    std::vector<std::string> installs;
};

TEST_F(OrvaToolsTest, WakingSetsUpThePluginAndReportsTheFirstInstall) {
    const std::int64_t now = engine::ToUnixSeconds(engine::Time::WallClock());
    plugin.trackers =
        R"([{"source":"com.maker.race;1;0;0","referrer":"r","keyword":"first","target":"t","timestamp":1},)"
        R"({"source":"","referrer":"","keyword":"second","target":"t","timestamp":2}])";
    Wake();
    EXPECT_EQ(plugin.Calls(), (std::vector<std::string>{
                                  "getInstance(android.app.Activity)",
                                  "setEventObjectName(\"OrvaTools\")",
                                  "setEventDispatcherListener(com.kestrune.tools.IToolsListener)",
                                  "init(android.app.Activity, android.content.Context)",
                                  "initAnrWatchdog(int 3000)",
                                  "setPlatformName(\"android\")",
                                  "setProductionAppId(\"\")",
                                  fmt::format("removeInstallTrackerOlderThan(long {})", now - 72 * 3600),
                                  "getInstallTrackerByTarget(\"com.pebblebrook.test\")",
                                  "removeInstallTrackerByTarget(\"com.pebblebrook.test\")",
                              }));
    EXPECT_EQ(installs, std::vector<std::string>{"first"});
    EXPECT_TRUE(OrvaTools::isInitialized());
}

TEST_F(OrvaToolsTest, LaterLaunchesLeaveTheTrackersAlone) {
    SavedData::Init();
    SavedData::SetInt("SDKDebugging_OrvaTools_enabled", 1);
    SavedData::Save();
    SavedData::WaitForWrites();
    RelaunchApp();
    plugin.trackers = R"([{"keyword":"x"}])";
    Wake();
    EXPECT_TRUE(plugin.CallsTo("removeInstallTracker").empty());
    EXPECT_TRUE(installs.empty());
    EXPECT_EQ(plugin.CallsTo("setDebugMode"), std::vector<std::string>{"setDebugMode(true)"});
}

TEST_F(OrvaToolsTest, ASecondToolsObjectDestroysItself) {
    Wake();
    engine::Object& second = engine::NewObject("OrvaTools (2)");
    second.Add<OrvaTools>();
    const engine::Ref<engine::Object> kept = second;
    RunFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(plugin.CallsTo("init(").size(), 1u);
    EXPECT_EQ(OrvaTools::instance()->object().name, "OrvaTools");
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST_F(OrvaToolsTest, TheStoreKeepsEncipheredPairsAndRemovesThem) {
    OrvaTools& tools = Wake();
    tools.SetValue("coins", "12");
    {
        const std::lock_guard guard(plugin.lock);
        EXPECT_EQ(plugin.store, (std::map<std::string, std::string>{{Cipher("coins"), Cipher("12")}}));
    }
    EXPECT_EQ(tools.GetValue("coins", "0"), "12");
    EXPECT_EQ(tools.GetValue("gems", "none"), "none");  // the plain default is no cipher text
    plugin.get_value_answer = "";
    EXPECT_EQ(tools.GetValue("coins", "fallback"), "fallback");
    plugin.get_value_answer.reset();

    tools.RemoveValue("coins");
    const std::lock_guard guard(plugin.lock);
    EXPECT_TRUE(plugin.store.empty());
}
#pragma GCC diagnostic pop

TEST_F(OrvaToolsTest, AsynchronousOperationsOnOneKeyWaitForEachOther) {
    OrvaTools& tools = Wake();
    std::vector<std::string> order;
    const std::string get_pet = "getValueAsync(\"" + Cipher("pet");
    tools.SetValueAsync("pet", "Rex", engine::Callback<bool>(kNoOwner, [&](bool ok) {
                            order.push_back(ok ? "set done" : "set failed");
                            order.push_back(fmt::format("plugin saw {} get", plugin.CallsTo(get_pet).size()));
                        }));
    tools.GetValueAsync("pet",
                        engine::Callback<const std::string&>(
                            kNoOwner, [&](const std::string& value) { order.push_back("got " + value); }),
                        "none");
    std::string other;
    tools.GetValueAsync(
        "house", engine::Callback<const std::string&>(kNoOwner, [&](const std::string& value) { other = value; }),
        "none");
    EXPECT_EQ(tools.PendingKeys(), 2);
    ASSERT_TRUE(RunUntilDone([&] { return order.size() == 3 && !other.empty(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"set done", "plugin saw 0 get", "got Rex"}));
    EXPECT_EQ(other, "none");  // the plugin echoes the plain default, which does not decipher
    EXPECT_EQ(tools.PendingKeys(), 0);
}

TEST_F(OrvaToolsTest, AnswersForOtherKeysOrOperationsWait) {
    OrvaTools& tools = Wake();
    const std::string stray =
        engine::Json(engine::Json::Object{{"operation", "remove"}, {"key", Cipher("pet")}}).Dump();
    plugin.SendEvent("receivedAsyncValue", stray);
    ASSERT_TRUE(RunUntilDone([&] { return tools.receivedAsyncValues().size() == 1; }));
    bool done = false;
    tools.GetValueAsync("pet", engine::Callback<const std::string&>(kNoOwner, [&](const std::string&) { done = true; }),
                        "x");
    ASSERT_TRUE(RunUntilDone([&] { return done; }));
    EXPECT_EQ(tools.receivedAsyncValues().size(), 1u);
}

TEST_F(OrvaToolsTest, EventsReachTheirHandlers) {
    OrvaTools& tools = Wake();
    std::vector<std::string> seen;
    Kestrune::Utils::ConcurrentEvent<const std::string&>::Id id = 0;
    id = OrvaTools::onReceivedDeviceAppSetId.Add([&](const std::string& value) {
        seen.push_back("id " + value);
        OrvaTools::onReceivedDeviceAppSetId.Remove(id);  // as the analytics do, inside the handler
    });
    OrvaTools::onReceivedANR.Add([&](const std::string& value) { seen.push_back("anr " + value); });
    OrvaTools::onReceivedInstallReferer.Add([&](const Kestrune::InstallRefererData& referrer) {
        seen.push_back("referrer " + referrer.source.value_or("?"));
    });

    plugin.SendEvent("receivedDeviceAppSetId", "app-set-1");
    engine::PostMessage("OrvaTools", "OnReceiveNativeEvent", R"({"key":"receivedANR","value":"stuck"})");
    tools.RequestInstallReferer();
    ASSERT_TRUE(RunUntilDone([&] { return seen.size() == 3; }));
    tools.OnReceiveNativeEvent(R"({"key":"receivedDeviceAppSetId","value":"app-set-2"})");  // nobody listens now
    EXPECT_THAT(seen, testing::UnorderedElementsAre("id app-set-1", "anr stuck", "referrer store"));

    // Saved now: answered inside the call, without the plugin.
    seen.clear();
    tools.RequestInstallReferer();
    EXPECT_EQ(seen, std::vector<std::string>{"referrer store"});
    EXPECT_EQ(plugin.CallsTo("requestInstallReferer").size(), 1u);
}

TEST_F(OrvaToolsTest, MalformedEventsAreIgnoredOrLogged) {
    OrvaTools& tools = Wake();
    tools.OnReceiveNativeEvent("");
    tools.OnReceiveNativeEvent(R"({"value":"no key"})");
    tools.OnReceiveNativeEvent(R"({"key":"somethingElse","value":"v"})");
    EXPECT_TRUE(log.Has("Event not registered. Received Key = somethingElse, Values = v."));
    log.ExpectError("twice");
    tools.OnReceiveNativeEvent(R"({"key":"receivedInstallReferer","value":"utm_source=a&utm_source=b"})");
    EXPECT_FALSE(SavedData::HasKey("install_referrer_json"));
}

TEST_F(OrvaToolsTest, WithoutThePluginEveryCallGivesItsNoPluginValue) {
    Kestrune::OrvaToolsAndroid bare;
    EXPECT_EQ(bare.GetValue("k", "default"), "default");
    EXPECT_EQ(bare.GetCurrentlyUsedMemory(), -1);
    EXPECT_EQ(bare.GetTotalAvailableMemory(), -1);
    EXPECT_FALSE(bare.ContainsDataInPackage("com.google.android.gms.permission.AD_ID"));
    EXPECT_EQ(bare.GetInstalledAppsString(), "");
    EXPECT_FALSE(bare.GetInstallTrackerByTarget("x"));
    bare.RequestDeviceId();
    EXPECT_TRUE(plugin.Calls().empty());

    // The language needs no set-up.
    EXPECT_EQ(bare.GetDeviceLanguage(), "de-AT");
    engine::Java::Unregister(Kestrune::Tools::Utils::ENGINE_PLAYER_CLASS);
    EXPECT_THROW(bare.Init("OrvaTools"), engine::JavaError);
}

TEST_F(OrvaToolsTest, TheSubstituteAnswersLocally) {
    Wake();
    Kestrune::OrvaToolsDummy dummy;
    std::vector<std::string> seen;
    OrvaTools::onReceivedDeviceAppSetId.Add([&](const std::string& value) { seen.push_back(value); });
    OrvaTools::onReceivedInstallReferer.Add([&](const Kestrune::InstallRefererData& referrer) {
        seen.push_back(referrer.name || referrer.medium || referrer.source ? "filled" : "empty");
    });
    dummy.RequestInstallReferer();
    EXPECT_EQ(seen, std::vector<std::string>{"empty"});
    EXPECT_FALSE(SavedData::HasKey("install_referrer_json"));
    dummy.RequestDeviceId();
    RunSeconds(0.9);
    EXPECT_EQ(seen.size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"empty", "DummyDeviceId"}));
    EXPECT_EQ(dummy.GetValue("k", "d"), "");
    EXPECT_EQ(Kestrune::OrvaToolsIOS().GetValue("k", "d"), "d");
}

}  // namespace
}  // namespace tests
