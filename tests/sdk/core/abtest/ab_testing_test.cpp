/*
 * Checks how a launch is put into an A/B test and how that choice survives. The first draw selects
 * a test by its share and country, the second selects one of its variants, and the result is saved
 * for later launches. The state is static, so tests call Init, fill in settings and country
 * through Configure, and then supply the draws through Assign.
 */
#include "sdk/core/abtest/ab_testing.h"

#include <deque>

#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::ABTesting;
using Kestrune::AppConfig;
using Kestrune::SavedData;

class ABTestingTest : public SdkTest {
protected:
    // The parse result is used without a check, so `tests_json` has to be a well-formed JSON
    // array.
    void Configure(const std::string& tests_json, const std::string& country = "DE") {
        AppConfig::settings =
            Kestrune::ParseAppConfigData(R"({"settings":{"ab_tests":{"tests":)" + tests_json + "}}}")->settings;
        AppConfig::info.country = country;
    }
    // Hands out the draws in order. Taking from an empty deque is undefined, so a test must supply
    // at least as many as the assignment uses.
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
        // The ids are static and would otherwise carry over from the previous round.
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
    // One draw is enough: the full share selects the test, and with no variants there is nothing
    // to draw a second time for.
    Assign({0.5});
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
    EXPECT_EQ(ABTesting::test_id, 0);
    EXPECT_FALSE(SavedData::HasKey("ab_test_id"));
}

TEST_F(ABTestingTest, ALaterLaunchRestoresTheAssignmentWhateverTheDocumentSays) {
    SavedData::Init();
    ABTesting::Init();
    // The parameters contain a quote and a backslash, so they come back intact only if saving and
    // loading escape them alike.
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
    // Test 8 is open to everyone and would win any draw, yet the restored assignment stays.
    Configure(R"([{"test_id": 8, "percentage": 1, "enabled_countries": "ALL", "variants": [{"variant_id": 1}]}])");
    Assign({0, 0});
    EXPECT_EQ(ABTesting::test_id, 6);
}

TEST_F(ABTestingTest, ATestNumberSavedAsTextLeavesTheLaterLaunchOutOfAnyTest) {
    SavedData::Init();
    // Text under a key that is read as a number must neither throw nor be taken for a test.
    SavedData::SetString("ab_test_id", "blue");
    SavedData::Save();
    RelaunchApp();
    SavedData::Init();
    ASSERT_NO_THROW(ABTesting::Init());
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
    EXPECT_EQ(ABTesting::test_id, 0);
}

TEST_F(ABTestingTest, CountryListsMatchExactly) {
    AppConfig::info.country = "DE";
    struct Case {
        const char* list;
        bool match;
    };
    // Entries are compared whole and with case: "de" and "DEU" do not match DE, the empty entry in
    // "FR;;US" matches nothing, and "ALL" has to be in capitals.
    for (const Case c : {Case{"", false}, Case{"ALL", true}, Case{"DE", true}, Case{"FR;DE", true}, Case{"de", false},
                         Case{"FR;;US", false}, Case{"all", false}, Case{"DEU", false}}) {
        EXPECT_EQ(ABTesting::CountriesStringHasCurrentCountry(c.list), c.match) << c.list;
    }
}

}  // namespace
}  // namespace tests
