#include "sdk/devtools/integration_tests/builtin_tests.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/services/entry_slots.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/utils/generator_constants.h"

namespace Kestrune {

namespace {

using Result = IntegrationTestResult::Result;

// These constants register their tests while static objects are initialised. Each passes a
// factory, so no test object is created at this point.
const IntegrationTestRegistration kDummy{"Kestrune.DummyTest", [] { return std::make_unique<DummyTest>(); }};
const IntegrationTestRegistration kAssetValidation{"Kestrune.assetvalidationTest",
                                                   [] { return std::make_unique<assetvalidationTest>(); }};

// Uses std::max on the enum, so the enumerators must stay ordered from success through warning to
// failure. An empty range counts as succeeded.
Result Highest(const std::vector<IntegrationTestResult>& lines, std::size_t from) {
    Result highest = Result::Succeeded;
    for (std::size_t i = from; i < lines.size(); ++i) highest = std::max(highest, lines[i].result);
    return highest;
}

}  // namespace

// The first entry with this name decides, even when a later duplicate differs. With an entry that
// is off followed by one of the same name that is on, this returns false while AnySettingOn
// returns true.
bool FirstSettingOn(const IntegrationTest& _test, std::string_view _argument) {
    if (!_test.integration_data) return false;
    for (const IntegrationTestData& entry : _test.integration_data->data) {
        if (entry.argument == _argument) return entry.enabled;
    }
    return false;
}

bool AnySettingOn(const IntegrationTest& _test, std::string_view _argument) {
    if (!_test.integration_data) return false;
    const auto& data = _test.integration_data->data;
    return std::any_of(data.begin(), data.end(),
                       [&](const IntegrationTestData& entry) { return entry.argument == _argument && entry.enabled; });
}

std::vector<IntegrationTestResult> CompliantIntegrationTest::TestIntegration() {
    const int account = AppConfig::account();
    const bool ios = engine::Device::PlatformName() == "IPhonePlayer";
    std::vector<IntegrationTestResult> lines{{"Compliant test passed", Result::Succeeded}};
    // Adds a failed line only when the setting is on and the condition is true, so a setting that
    // is off can never break a rule.
    const auto rule = [&](std::string_view setting, bool condition, std::string text) {
        if (FirstSettingOn(*this, setting) && condition) lines.push_back({std::move(text), Result::Failed});
    };
    // The network rules count only while mediation itself is on; the consent rule further down
    // applies either way.
    if (FirstSettingOn(*this, "ironsource_mediation")) {
        // Quillmere passes on every platform and Kestrune only on iOS. Kestrune on Android fails,
        // as does any other account.
        rule("ironsource_mediation_pangle",
             account != AppConfig::ACCOUNT_QUILLMERE && !(account == AppConfig::ACCOUNT_KESTRUNE && ios),
             "Make sure IS Pangle is only allowed on Quillmere games and Kestrune games for iOS");
        rule("ironsource_mediation_inmobi", account == AppConfig::ACCOUNT_KESTRUNE,
             "IS inMobi is only allowed on non Kestrune");
        rule("ironsource_mediation_facebook", account != AppConfig::ACCOUNT_QUILLMERE,
             "Make sure IS Facebook is only enabled on Quillmere games");
        rule("ironsource_mediation_applovin", account != AppConfig::ACCOUNT_QUILLMERE,
             "Make sure IS AppLovin is only enabled on Quillmere games");
    }
    rule("sfbx_consent", account == AppConfig::ACCOUNT_KESTRUNE, "SFBX Consent should not be added to Kestrune games");
    // Any line beyond the first is a broken rule, so the optimistic headline is replaced.
    if (lines.size() > 1) lines[0] = {"Compliant test failed", Result::Failed};
    return lines;
}

std::vector<IntegrationTestResult> DefaultPackagesIntegrationTest::TestIntegration() {
    std::vector<IntegrationTestResult> lines{{"", Result::Succeeded}};
    lines.push_back(AnySettingOn(*this, "singular")
                        ? IntegrationTestResult{"Singular package is added", Result::Succeeded}
                        : IntegrationTestResult{"Singular package is not added", Result::Warning});
    lines.push_back(AnySettingOn(*this, "firebase_analytics")
                        ? IntegrationTestResult{"Firebase Analytics is added", Result::Succeeded}
                        : IntegrationTestResult{"Firebase Analytics package is not added", Result::Warning});
    // This line appears only when the setting is on, and it is the one check in this method that
    // can fail; the others at worst warn.
    if (AnySettingOn(*this, "engine_analytics")) {
        const std::string service(ENGINE_ANALYTICS_NAME);
        lines.push_back(
            AppConfig::account() == AppConfig::ACCOUNT_QUILLMERE
                ? IntegrationTestResult{service + " is added for quillmere on a kids' game", Result::Succeeded}
                : IntegrationTestResult{service + " is enabled on a non-quillmere account for a kids' game",
                                        Result::Failed});
    }
    lines.push_back(AnySettingOn(*this, "quorlet") ? IntegrationTestResult{"Quorlet is added", Result::Succeeded}
                                                   : IntegrationTestResult{"Quorlet is not added", Result::Warning});
    // Starts at 1 to leave the placeholder out. If only Singular is missing, the highest result is
    // a warning and so is the headline.
    const Result highest = Highest(lines, 1);
    lines[0] = {highest == Result::Succeeded ? "All default packages are added"
                : highest == Result::Warning ? "Missing some default packages"
                                             : "Missing required packages",
                highest};
    return lines;
}

// For these keywords, having no enabled ad is a warning; for any other keyword it is a failure.
const std::vector<std::string> AdServicesIntegrationTest::WARNING_LOCATIONS = {"in_game", "scene_banner"};

std::vector<IntegrationTestResult> AdServicesIntegrationTest::TestIntegration() {
    std::vector<IntegrationTestResult> lines{{name, Result::Succeeded}};
    // An unset slot counts as state 0, the same as disabled services.
    const int state = EntrySlots::ad_services_state ? EntrySlots::ad_services_state() : 0;
    if (state == 0) {
        lines.push_back({"Ad Services Disabled", Result::Warning});
        return lines;
    }
    // The loop below dereferences the ads list, so this check has to come before it.
    if (!AppConfig::ads) {
        lines.push_back({"Ads not initialized disabled", Result::Failed});
        lines[0].result = Result::Failed;
        return lines;
    }
    // The lines are built once and kept in the test object, so later runs repeat the first counts
    // even if the configuration has changed. An empty list is built again on the next run.
    if (location_lines.empty() && all_locations) {
        for (const std::string& keyword : all_locations()) {
            int total = 0;
            int enabled = 0;
            // Only the first location with the keyword is counted. Three ads with one enabled give
            // "Total: 3 Enabled: 1" and succeed; a keyword with no location stays at 0 of 0 and
            // warns or fails.
            for (const AppConfigLocation& location : *AppConfig::ads) {
                if (location.keyword != keyword) continue;
                total = static_cast<int>(location.ad.size());
                enabled = static_cast<int>(std::count_if(location.ad.begin(), location.ad.end(),
                                                         [](const AppConfigAd& ad) { return ad.enabled; }));
                break;
            }
            const bool warns =
                std::find(WARNING_LOCATIONS.begin(), WARNING_LOCATIONS.end(), keyword) != WARNING_LOCATIONS.end();
            location_lines.push_back({fmt::format("Total: {0} Enabled: {1}, Keyword: {2}", total, enabled, keyword),
                                      enabled > 0 ? Result::Succeeded
                                      : warns     ? Result::Warning
                                                  : Result::Failed});
        }
    }
    lines.insert(lines.end(), location_lines.begin(), location_lines.end());
    // Failures alone change the headline; a warning shows only on its own line.
    for (const IntegrationTestResult& line : location_lines) {
        if (line.result == Result::Failed) lines[0].result = Result::Failed;
    }
    return lines;
}

std::vector<IntegrationTestResult> AdvertisingIDIntegrationTest::TestIntegration() {
    const bool quillmere = AppConfig::account() == AppConfig::ACCOUNT_QUILLMERE;
    std::vector<IntegrationTestResult> lines{{name, Result::Succeeded}};
    const bool setting = FirstSettingOn(*this, "advertising_id");
    // The setting should be on for Quillmere and off for every other account, so equal values are
    // correct. Quillmere without it gets a warning, another account with it a failure. The
    // permission check below follows the same pattern.
    if (setting == quillmere) {
        lines.push_back({"Advertising ID setting is set correctly in Generator settings", Result::Succeeded});
    } else if (quillmere) {
        lines.push_back(
            {"It is recommended to enable Advertising ID in Generator settings for Quillmere games", Result::Warning});
    } else {
        lines.push_back({"Advertising ID setting should be disabled in Generator settings", Result::Failed});
    }
    const engine::Ref<OrvaTools> tools = OrvaTools::instance();
    // Without an OrvaTools instance the permission counts as not declared, which is a warning for
    // Quillmere and a success for the others.
    const bool declared = tools && tools->ContainsDataInPackage(std::string(AD_ID_PERMISSION));
    if (declared == quillmere) {
        lines.push_back({"AD_ID permission is set correctly in Android Manifest settings", Result::Succeeded});
    } else if (quillmere) {
        lines.push_back(
            {"It is recommended to add AD_ID permission in Android Manifest for Quillmere games", Result::Warning});
    } else {
        lines.push_back({"AD_ID permission should not be present in Android Manifest", Result::Failed});
    }
    // The worst detail line sets the headline: a warning lets the search go on, while a failure
    // ends it.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].result == Result::Warning) lines[0].result = Result::Warning;
        if (lines[i].result == Result::Failed) {
            lines[0].result = Result::Failed;
            break;
        }
    }
    return lines;
}

const std::vector<std::string> AndroidApiLevelTest::ALLOWED_VERSIONS = {"35"};

std::vector<IntegrationTestResult> AndroidApiLevelTest::TestIntegration() {
    const std::string level = GeneratorConstants::ANDROID_SDK_VERSION;
    // The level is compared as text and must match an entry exactly. A level of "34" fails with
    // "(Current: 34) must be one of these: 35".
    if (std::find(ALLOWED_VERSIONS.begin(), ALLOWED_VERSIONS.end(), level) != ALLOWED_VERSIONS.end()) {
        return {{"Android API Level " + level, Result::Succeeded}};
    }
    return {{"Android SDK API (Current: " + level + ") must be one of these: " + engine::Join(ALLOWED_VERSIONS, ", "),
             Result::Failed}};
}

DummyTest::DummyTest() {
    name = "Dummy Test";
    scripting_define_symbols = {"GEN_DEBUG"};
    needed_scripting_symbols = {"GEN_DEBUG"};
}

IntegrationTest::Result DummyTest::CheckIfPackagesWereAdded() {
    // Throws during the first 10 seconds, so whoever runs this step must be ready for an exception
    // as well as a result.
    if (engine::Time::Now() < 10) throw std::runtime_error("Test exception");
    return Result::Succeeded;
}

IntegrationTest::Result DummyTest::CheckIfConfigsWereLoaded() {
    // Assigns the list instead of appending, so repeated runs do not pile up entries.
    network_ids = {"RHQGZ MOB!"};
    return Result::Succeeded;
}

IntegrationTest::Result DummyTest::CheckIfPackagesInitialised() {
    // Fails up to and including 25 seconds. A run at 12 seconds therefore passes the package step
    // but fails here, and a later run passes both.
    return engine::Time::Now() > 25 ? Result::Succeeded : Result::Failed;
}

}  // namespace Kestrune
