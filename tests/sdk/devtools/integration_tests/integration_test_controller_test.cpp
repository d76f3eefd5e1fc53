#include "sdk/devtools/integration_tests/integration_test_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/text_assets.h"
#include "engine/ui/text.h"
#include "sdk/devtools/integration_tests/builtin_tests.h"
#include "sdk/devtools/integration_tests/content_integration_test.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::ContentIntegrationTest;
using console::IntegrationTestController;
using Kestrune::IntegrationTest;
using Kestrune::IntegrationTestResult;
using Result = IntegrationTestResult::Result;

constexpr const char* kDataFile = "Kestrune/integration_tests";

std::string DataWith(const std::string& classes) {
    return R"({"data":[{"argument":"advertising_id","test_class":"","enabled":false})" + classes + "]}";
}

class SelfTestTest : public DevToolsTest {
protected:
    ~SelfTestTest() override { TextAssets::Unregister(kDataFile); }
    // A fresh controller over the data file given, as a build carrying it would start.
    void Start(std::optional<std::string> data) {
        if (data) {
            TextAssets::Register(kDataFile, *data);
        } else {
            TextAssets::Unregister(kDataFile);
        }
        Ref<IntegrationTestController> old = Dc().object().Get<IntegrationTestController>();
        DestroyNow(Ref<Component>(old));
        controller = Dc().object().Add<IntegrationTestController>();
        controller->tab = Tab();
        RunFrames();
    }
    static Ref<ContentIntegrationTest> Tab() { return TabNamed("Integration tests")->Get<ContentIntegrationTest>(); }
    static std::vector<std::string> Entries() {
        std::vector<std::string> texts;
        for (const auto& entry : Tab()->integration_test_entries) texts.push_back(entry->fullText);
        return texts;
    }
    static bool HasEntry(const std::string& part) {
        for (const std::string& text : Entries()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    Ref<IntegrationTestController> controller;
};

TEST_F(SelfTestTest, ABuildWhoseTestsPassEndsAfterTheFirstAttempt) {
    Start(DataWith(R"(,{"argument":"","test_class":"Kestrune.assetvalidationTest","enabled":true})"));
    RunSeconds(4.9);
    EXPECT_TRUE(Entries().empty());
    RunSeconds(0.2);
    EXPECT_TRUE(controller->all_tests_passed);
    EXPECT_EQ(Tab()->status->GetText(), "All integration tests passed");
    EXPECT_TRUE(HasEntry("<color=#FFEB04FF>Missing some default packages</color>"));
    EXPECT_TRUE(HasEntry("<color=#00FF00FF>assetvalidation</color>\n<color=#00FF00FF>Packages were added</color>"));
    EXPECT_TRUE(HasEntry("Ad Services Disabled"));
    EXPECT_FALSE(Tabs().GetButtonForTab("Integration tests")->WarningEnabled());
}

TEST_F(SelfTestTest, AMissingDataFileOrClassIsReportedAsAFailure) {
    Start(std::nullopt);
    RunSeconds(5.1);
    EXPECT_FALSE(controller->all_tests_passed);
    EXPECT_TRUE(HasEntry("No test integration data file found!"));
    EXPECT_TRUE(Tabs().GetButtonForTab("Integration tests")->HasError);

    Start(DataWith(R"(,{"argument":"","test_class":"Kestrune.NoSuchTest","enabled":true})"));
    RunSeconds(5.1);
    EXPECT_FALSE(controller->all_tests_passed);
    EXPECT_TRUE(HasEntry("<color=#FF0000FF>Kestrune.NoSuchTest</color>\n<color=#FF0000FF>Could not find test class"));
    EXPECT_NEAR(controller->timer, 10, 0.2);
}

TEST_F(SelfTestTest, TheCountdownIsWrittenWhileItsTabIsShownAndCaughtUpWhenItOpens) {
    Unlock();
    Start(DataWith(""));
    Tabs().HideAllTabs();
    RunSeconds(1);
    EXPECT_EQ(Tab()->status->GetText(), "");
    Tabs().ShowCustomTab(TabNamed("Integration tests"));
    const std::string opened = Tab()->status->GetText();
    EXPECT_TRUE(opened.starts_with("Time till next attempt: ")) << opened;
    RunSeconds(1);
    EXPECT_NE(Tab()->status->GetText(), opened);
}

TEST_F(SelfTestTest, TheDummyTestThrowsThenFailsThenPasses) {
    Start(DataWith(R"(,{"argument":"","test_class":"Kestrune.DummyTest","enabled":true})"));
    RunSeconds(5.1);  // an attempt before 10 s of game time
    EXPECT_TRUE(HasEntry("<color=#FF0000FF>Dummy Test</color>"));
    EXPECT_TRUE(HasEntry("Test exception"));
    RunSeconds(10);  // the second attempt, at about 15 s
    EXPECT_TRUE(HasEntry("<color=#FF0000FF>Packages were not initialised</color>"));
    RunSeconds(20);  // the third, at about 35 s
    EXPECT_TRUE(controller->all_tests_passed);
    EXPECT_TRUE(HasEntry("Configs were loaded\nInfo:\nRHQGZ MOB!"));
}

TEST(SelfTestBaseRun, AWarningOutranksAFailureInTheHeader) {
    struct Mixed : IntegrationTest {
        Result packages = Result::Succeeded;
        Result configs = Result::Succeeded;
        Result CheckIfPackagesWereAdded() override { return packages; }
        Result CheckIfConfigsWereLoaded() override { return configs; }
    };
    struct Case {
        Result packages, configs, header;
    };
    for (const Case& c : {Case{Result::Failed, Result::Warning, Result::Warning},
                          Case{Result::Failed, Result::Succeeded, Result::Failed},
                          Case{Result::Warning, Result::Succeeded, Result::Succeeded}}) {
        Mixed test;
        test.name = "Mixed";
        test.packages = c.packages;
        test.configs = c.configs;
        EXPECT_EQ(test.TestIntegration().front().result, c.header);
    }
    Kestrune::DummyTest dummy;
    dummy.scripting_define_symbols.clear();
    EXPECT_EQ(dummy.GetScriptingSymbolsResults().front().result, Result::Failed);
}

}  // namespace
}  // namespace tests
