#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"

#include <gtest/gtest.h>

#include "engine/platform/dates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/devtools/log_tabs/content_text.h"
#include "sdk/devtools/log_tabs/log_entry.h"
#include "sdk/devtools/sdk_debugging/debug_error_text.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::ContentSDKDebugging;
using console::SDKDebuggingEntry;
using Kestrune::SDKDebug::ServiceName;
namespace SDKDebug = Kestrune::SDKDebug;

class SdkDebuggingTest : public DevToolsTest {
protected:
    static console::ContentText& SdkLogs() { return *Tabs().content_sdk_debugging_logs; }
    static std::vector<Ref<Object>> LogRows() { return SdkLogs().transform_content_list->Children(); }
    static std::string TextOf(const Ref<Object>& row) { return row->Get<console::LogEntry>()->full_text; }
    static std::vector<Ref<SDKDebuggingEntry>> ServiceRows() { return SDKDebuggingEntry::instances(); }
};

TEST_F(SdkDebuggingTest, EarlyLinesShowInOrderWithTheTimeTheyWereLogged) {
    SDKDebug::InitDebugService(ServiceName::Quorlet);
    SDKDebug::Log(ServiceName::Quorlet, "A");
    SDKDebug::Log(ServiceName::Quorlet, "B");
    SDKDebug::LogFormattedString(ServiceName::Quorlet, [] { return std::string("C"); });
    const std::string logged_at = FormatLocal(Time::WallClock(), "yyyy-MM-dd HH:mm:ss.fff");
    RunSeconds(2);
    Unlock();
    Tabs().ShowCustomTab(SdkLogs().object());
    RunFrames();
    const std::vector<Ref<Object>> rows = LogRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[0]), "A\n" + logged_at + "\n");
    EXPECT_EQ(TextOf(rows[1]).substr(0, 2), "B\n");
    EXPECT_EQ(TextOf(rows[2]).substr(0, 2), "C\n");
    EXPECT_TRUE(ContentSDKDebugging::logQueue().empty());
}

TEST_F(SdkDebuggingTest, AServiceSwitchShowsAndHidesItsLinesAndIsSaved) {
    SDKDebug::InitDebugService(ServiceName::OrvaAds);
    SDKDebug::InitDebugService(ServiceName::OrvaAds);  // two rows, one saved flag
    SDKDebug::Log(ServiceName::OrvaAds, "ad line");
    SDKDebug::Log(ServiceName::Kidoz, "never registered");
    Unlock();
    Tabs().ShowCustomTab(SdkLogs().object());
    RunFrames();
    std::vector<Ref<Object>> rows = LogRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->IsActiveSelf());
    EXPECT_FALSE(rows[1]->IsActiveSelf());

    std::vector<Ref<SDKDebuggingEntry>> services = ServiceRows();
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services[0]->textTitle->GetText(), "OrvaAds");
    EXPECT_EQ(services[0]->textButton->GetText(), "Disabled");
    services[0]->btn->on_click.Invoke();
    EXPECT_TRUE(rows[0]->IsActiveSelf());
    EXPECT_FALSE(rows[1]->IsActiveSelf());
    EXPECT_EQ(services[0]->textButton->GetText(), "Enabled");
    EXPECT_EQ(services[1]->textButton->GetText(), "Disabled");
    EXPECT_TRUE(SDKDebug::IsServiceInTestMode(ServiceName::OrvaAds));
    services[0]->btn->on_click.Invoke();
    EXPECT_FALSE(rows[0]->IsActiveSelf());
    EXPECT_FALSE(SDKDebug::IsServiceInTestMode(ServiceName::OrvaAds));
}

TEST_F(SdkDebuggingTest, TestModeIsOnlyASavedOne) {
    for (const auto& [saved, on] :
         std::vector<std::pair<std::optional<int>, bool>>{{std::nullopt, false}, {0, false}, {1, true}, {2, false}}) {
        if (saved) Kestrune::SavedData::SetInt("SDKDebugging_Mintegral_enabled", *saved);
        EXPECT_EQ(SDKDebug::IsServiceInTestMode(ServiceName::Mintegral), on);
    }
}

TEST_F(SdkDebuggingTest, TheErrorOverlayRisesOnlyWhileTheConsoleIsOpenAndThenStays) {
    using Kestrune::Utils::Debug::DebugErrorText;
    const std::string text = "Ad Services Error. Check Console!";
    DebugErrorText::Show(&text);
    EXPECT_FALSE(DebugErrorText::instance->IsEnabled());
    EXPECT_EQ(DebugErrorText::labelError(), "Check console for errors!");
    Unlock();
    DebugErrorText::Show(nullptr);
    EXPECT_TRUE(DebugErrorText::instance->IsEnabled());
    EXPECT_EQ(DebugErrorText::labelError(), "Check console for errors!");
    DebugErrorText::Show(&text);
    Enter("close");
    RunFrames();
    EXPECT_TRUE(DebugErrorText::instance->IsEnabled());
    EXPECT_EQ(DebugErrorText::labelError(), text);
    DebugErrorText::Close();
    EXPECT_FALSE(DebugErrorText::instance->IsEnabled());
}

}  // namespace
}  // namespace tests
