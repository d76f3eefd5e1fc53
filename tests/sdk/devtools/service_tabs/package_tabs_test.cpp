/*
 * Checks the console tabs and self-tests of single packages: the text written for a Quorlet event
 * rule, the integration reports of three analytics packages that were never started, and the input
 * check and button colours of the Orva ads tab. The tests need little set-up. The rule text is
 * produced by a static function, the self-tests are plain objects, and the ads tab is put together
 * by hand from a few child objects instead of its template.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/analytics/firebase/firebase_test.h"
#include "sdk/analytics/quorlet/quorlet_config.h"
#include "sdk/analytics/quorlet/quorlet_test.h"
#include "sdk/analytics/singular/singular_test.h"
#include "sdk/devtools/orva_ads_tab/content_orva_ads.h"
#include "sdk/devtools/quorlet_tab/quorlet_tab_controller.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::AdData;
using Kestrune::Utils::Debug::ContentOrvaAds;
using Result = Kestrune::IntegrationTestResult::Result;

// A maximum of 0 is printed as a number, and only the -1 further down reads as infinite. The block
// of custom parameters comes at the end of the entry, one indented line for each pair.
TEST(QuorletTabTextTest, OneEntryPerRule) {
    Kestrune::QuorletPackage::EventConfig rule;
    rule.ev = "level_up";
    rule.en = true;
    rule.mts = 0;
    rule.mp = 4;
    rule.p = 0.5;
    std::string sb;
    Kestrune::QuorletPackage::QuorletTabController::WriteEventText(sb, rule);
    EXPECT_EQ(sb,
              "level_up\nEnabled: True\nMaximum times event can be tracked: 0\nMaximum amount of additional "
              "parameters: 4\nPercentage of events tracked: 0.5");
    rule.mts = -1;
    rule.pr = {{"scene", "town"}, {"kind", "race"}};
    // The string still holds the first entry when it is passed in again, so the checks below look
    // for parts of the text and don't compare the whole.
    Kestrune::QuorletPackage::QuorletTabController::WriteEventText(sb, rule);
    EXPECT_NE(sb.find("tracked: infinite\n"), std::string::npos);
    EXPECT_TRUE(sb.ends_with("Custom Parameters: \n  'scene': 'town'\n  'kind': 'race'\n")) << sb;
}

class PackageTabsTest : public SdkTest {};

// Nothing initialises the packages here, so each report has to open with a failure.
TEST_F(PackageTabsTest, TheAnalyticsSelfTestsReportWhatDidNotStart) {
    Kestrune::QuorletPackage::QuorletTest quorlet;
    Kestrune::FirebaseAnalyticsTest firebase;
    Kestrune::SingularTest singular;
    // Singular is left out of the loop because its report ends differently: its last line is the
    // successful check that the package was added, not the failed start.
    for (Kestrune::IntegrationTest* test : std::initializer_list<Kestrune::IntegrationTest*>{&quorlet, &firebase}) {
        SCOPED_TRACE(test->name);
        const auto lines = test->TestIntegration();
        EXPECT_EQ(lines.front().result, Result::Failed);
        EXPECT_EQ(lines.back().text, "Packages were not initialised");
        // The symbol the package needs is the one its check says the build has.
        const auto symbols = test->GetScriptingSymbolsResults();
        // Asserted so that the index below stays inside the list.
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0].result, Result::Succeeded);
    }
    const auto lines = singular.TestIntegration();
    EXPECT_EQ(lines.front().result, Result::Failed);
    EXPECT_EQ(lines.back().text, "Package added to Kestrune game");
    EXPECT_EQ(lines.back().result, Result::Succeeded);
    EXPECT_TRUE(singular.network_ids.empty());  // the key and secret are never listed
}

TEST_F(PackageTabsTest, TheAdServiceTabRefusesBlankInputAndColoursCachedTypes) {
    Object& root = NewObject("Tab");
    // Creates a named child with an image and returns a reference to it, so the test can read the
    // colour later.
    const auto image = [&](const char* name) { return Ref<Image>(root.AddChild(name).Add<Image>()); };
    const auto interstitial = image("Interstitial");
    const auto video = image("Video");
    const auto rewarded = image("Rewarded");
    const auto playable = image("Playable");
    // The component gets its references before the first frame runs, as there is no template here
    // to fill them in.
    ContentOrvaAds& tab = root.Add<ContentOrvaAds>();
    tab.cached_interstitial_button_image = interstitial;
    tab.cached_interstitial_video_button_image = video;
    tab.cached_rewarded_video_button_image = rewarded;
    tab.cached_playable_button_image = playable;
    tab.action_message = root.AddChild("Message").Add<Text>();
    RunFrames();

    // Spaces and tabs alone count as empty. The second call shows that a leading space in front of
    // real text does no harm. Either way the matching message is shown, in the colour of its
    // outcome.
    EXPECT_FALSE(tab.ValidateInput("  \t", "Successfully added filter.", "Ad Filter cannot be empty."));
    EXPECT_EQ(tab.action_message->GetText(), "Ad Filter cannot be empty.");
    EXPECT_EQ(tab.action_message->GetColor(), ContentOrvaAds::error_message_color);
    EXPECT_TRUE(tab.ValidateInput(" animals", "Successfully added filter.", "Ad Filter cannot be empty."));
    EXPECT_EQ(tab.action_message->GetColor(), ContentOrvaAds::successful_message_color);

    // Only this slot is marked as cached. The interstitial one is listed too, so its white button
    // shows that being in the list is not enough.
    auto cached_video = std::make_shared<AdData>(17, "v", "v", AdData::TYPE_VIDEO, nullptr);
    cached_video->SetCached();
    auto interstitial_slot = std::make_shared<AdData>(17, "i", "i", AdData::TYPE_INTERSTITIAL, nullptr);
    tab.ads = {cached_video, interstitial_slot};
    tab.UpdateCachedButtonsState();
    const Color green{0, 1, 0, 1};
    const Color white{1, 1, 1, 1};
    // One cached video slot turns two buttons green, the one for videos and the one for rewarded
    // videos.
    EXPECT_EQ(video->GetColor(), green);
    EXPECT_EQ(rewarded->GetColor(), green);
    EXPECT_EQ(interstitial->GetColor(), white);
}

}  // namespace
}  // namespace tests
