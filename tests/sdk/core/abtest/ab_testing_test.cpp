#include "sdk/core/abtest/ab_testing.h"

#include <deque>

#include "sdk/core/config/app_config.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::ABTesting;
using Kestrune::AppConfig;
using Kestrune::PrivacySettings;
using Kestrune::SavedData;

class ABTestingTest : public SdkTest {
protected:
    void Configure(const std::string& tests_json, const std::string& country = "DE") {
        AppConfig::settings =
            Kestrune::ParseAppConfigData(R"({"settings":{"ab_tests":{"tests":)" + tests_json + "}}}")->settings;
        AppConfig::info.country = country;
    }
    void Assign(std::deque<double> draws) {
        ABTesting::AssignTest([&draws] {
            const double next = draws.front();
            draws.pop_front();
            return next;
        });
    }
};

TEST_F(ABTestingTest, TheDrawPicksATestByShareAndCountry) {
    const std::string tests = R"([
        {"test_id": 1, "percentage": 0.2, "enabled_countries": "DE;FR", "variants": [{"variant_id": 10}]},
        {"test_id": 9, "percentage": 0.5, "enabled_countries": "US", "variants": [{"variant_id": 90}]},
        {"test_id": 2, "percentage": 0.3, "enabled_countries": "ALL",
         "variants": [{"variant_id": 20, "parameters": "x"}, {"variant_id": 21, "parameters": "y"}]},
        {"test_id": 3, "percentage": 0.5, "enabled_countries": "", "variants": [{"variant_id": 30}]}])";
    struct Case {
        double draw;
        int test;
        int variant;
    };
    // The US test is skipped and adds nothing; the one without a list never takes part.
    for (const Case c : {Case{0.1, 1, 10}, Case{0.4, 2, 21}, Case{0.6, 0, 0}}) {
        SavedData::Init(true);
        ABTesting::test_id = 0;
        ABTesting::variant_id = 0;
        ABTesting::Init();
        ASSERT_EQ(ABTesting::state(), ABTesting::STATE_INITIALIZING);
        Configure(tests);
        Assign({c.draw, 0.7});
        EXPECT_EQ(ABTesting::test_id, c.test) << c.draw;
        EXPECT_EQ(ABTesting::variant_id, c.variant) << c.draw;
        EXPECT_EQ(ABTesting::state(), c.test ? ABTesting::STATE_ENABLED : ABTesting::STATE_DISABLED);
        EXPECT_EQ(SavedData::GetInt("ab_test_id"), c.test);
        SavedData::Clear();
    }
}

TEST_F(ABTestingTest, ATestWithoutVariantsAssignsNothingAndTheLoadGoesOn) {
    SavedData::Init();
    ABTesting::Init();
    Configure(R"([{"test_id": 4, "percentage": 1, "enabled_countries": "ALL", "variants": []}])");
    Assign({0.5});
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
    EXPECT_EQ(ABTesting::test_id, 0);
    EXPECT_FALSE(SavedData::HasKey("ab_test_id"));
}

TEST_F(ABTestingTest, ALaterLaunchRestoresTheAssignmentWhateverTheDocumentSays) {
    SavedData::Init();
    ABTesting::Init();
    Configure(R"([{"test_id": 6, "percentage": 1, "enabled_countries": "ALL",
                   "variants": [{"variant_id": 60, "parameters": "quote\" and \\ back"}]}])");
    Assign({0, 0});
    SavedData::Save();
    RelaunchApp();
    SavedData::Init();
    ABTesting::Init();
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_ENABLED);
    EXPECT_EQ(ABTesting::test_id, 6);
    EXPECT_EQ(ABTesting::variant_id, 60);
    EXPECT_EQ(ABTesting::variant_parameters, "quote\" and \\ back");
    Configure(R"([{"test_id": 8, "percentage": 1, "enabled_countries": "ALL", "variants": [{"variant_id": 1}]}])");
    Assign({0, 0});
    EXPECT_EQ(ABTesting::test_id, 6);
}

TEST_F(ABTestingTest, CountryListsMatchExactly) {
    AppConfig::info.country = "DE";
    struct Case {
        const char* list;
        bool match;
    };
    for (const Case c : {Case{"", false}, Case{"ALL", true}, Case{"DE", true}, Case{"FR;DE", true}, Case{"de", false},
                         Case{"FR;;US", false}, Case{"all", false}, Case{"DEU", false}}) {
        EXPECT_EQ(ABTesting::CountriesStringHasCurrentCountry(c.list), c.match) << c.list;
    }
}

TEST_F(ABTestingTest, PrivacyStartAppliesSavedAnswersOverridesAndTheKidsRule) {
    SavedData::Init();
    struct Case {
        const char* settings;
        int saved_age_flag, saved_consent, saved_age;
        bool age_flag, consent;
        int age;
    };
    for (const Case c : {
             Case{"{}", 1, 1, 30, true, true, 30}, Case{"{}", 0, 1, 4, false, false, 4},  // a child cannot consent
             Case{R"({"override_privacy_comp":true,"override_age_settings":true})", 1, 0, 30, false, false, 1},
             Case{R"({"override_privacy_comp":true,"override_data_settings":true})", 1, 1, 30, true, false, 30},
             Case{R"({"override_age_settings":true})", 1, 1, 30, true, true, 30},  // no override without the switch
         }) {
        SavedData::SetInt("age_over_kids_protection_limit", c.saved_age_flag);
        SavedData::SetInt("gave_consent_to_collect_data", c.saved_consent);
        SavedData::SetInt("age_privacy", c.saved_age);
        AppConfig::settings = Kestrune::ParseAppConfigData(std::string(R"({"settings":)") + c.settings + "}")->settings;
        PrivacySettings::Init();
        EXPECT_EQ(PrivacySettings::age_over_kids_protection_limit(), c.age_flag) << c.settings;
        EXPECT_EQ(PrivacySettings::consent_to_collect_data(), c.consent) << c.settings;
        EXPECT_EQ(PrivacySettings::user_age(), c.age) << c.settings;
        EXPECT_TRUE(PrivacySettings::privacySettingsInitialized());
    }
}

TEST_F(ABTestingTest, AnswersChangeOnlyWhileAConsentInterfaceHoldsThem) {
    SavedData::Init();
    PrivacySettings::SetDataCollectionConsent(true);
    EXPECT_FALSE(SavedData::HasKey("gave_consent_to_collect_data"));
    PrivacySettings::WaitForPrivacySettings(true, false);
    EXPECT_TRUE(PrivacySettings::is_privacy_init_locked());
    PrivacySettings::SetAgeOverKidsProtectionLimit(false);  // no settings yet: a child's answers are complete
    EXPECT_TRUE(PrivacySettings::is_privacy_settings_collected());
    PrivacySettings::SetUserAge(9);
    EXPECT_EQ(PrivacySettings::user_age(), 9);
    EXPECT_EQ(SavedData::GetInt("age_privacy"), 9);
    PrivacySettings::UnlockPrivacyInit();
    EXPECT_FALSE(PrivacySettings::is_privacy_init_locked());
    PrivacySettings::Init();
    PrivacySettings::WaitForPrivacySettings(false, false);  // too late: refused
    EXPECT_TRUE(log.Has("PrivacySettings.WaitForPrivacySettings: Failed to initialize."));
}

}  // namespace
}  // namespace tests
