/*
 * Copies the compiled-in identity and the command line's server into globals of the engine and the
 * SDK: the device's app record, GeneratorConstants and SdkSettings. The server decides between
 * online and offline addresses, and the cipher values pass through FromEnvironment. The globals
 * are overwritten in place, so ApplyBuildSettings has to run before code that reads them.
 */
#include "app/build_settings.h"

#include <cstdlib>
#include <string>

#include "engine/platform/device.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/utils/generator_constants.h"

namespace app {
namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string FromEnvironment(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

void ApplyBuildSettings(const Options& options) {
    engine::Device::SetApp({.bundle_id = std::string(BuildSettings::kBundleId),
                            .version = std::string(BuildSettings::kVersion),
                            .build_number = std::string(BuildSettings::kBuildNumber)});

    Kestrune::GeneratorConstants::BUNDLE_ID = BuildSettings::kBundleId;
    Kestrune::GeneratorConstants::APP_ID = BuildSettings::kAppId;
    Kestrune::GeneratorConstants::PRODUCTION_APP_ID = BuildSettings::kProductionAppId;
    Kestrune::GeneratorConstants::SHARED_DATA_NAME.clear();
    Kestrune::GeneratorConstants::GENERATOR_NAME = "production";
    Kestrune::GeneratorConstants::BRANCH_NAME = "main";

    Kestrune::SdkSettings& sdk = Kestrune::SdkSettings::Current();
    sdk.api_host = options.server;
    const bool online = !options.server.empty();
    // ParseOptions has stripped slashes from the server's end and the paths begin with one, so
    // each join has just one. Offline, both URLs are empty rather than bare paths.
    sdk.config_url_primary = online ? options.server + std::string(BuildSettings::kConfigPath) : std::string();
    sdk.config_url_mirror = online ? options.server + std::string(BuildSettings::kConfigMirrorPath) : std::string();
    for (int account = 0; account < 4; ++account) {
        sdk.account_prefixes[account] = BuildSettings::kAccountPrefixes[account];
    }
    sdk.last_account_listed_bundle_id = BuildSettings::kLastAccountListedBundleId;
    sdk.privacy_policy_urls[0] = online ? options.server + std::string(BuildSettings::kPrivacyPolicyPath)
                                        : std::string(BuildSettings::kOfflinePrivacyPolicy);
    for (int partner = 0; partner < 3; ++partner) {
        // Slot 0 holds the publisher's own page, so partners 0 to 2 go to slots 1 to 3.
        sdk.privacy_policy_urls[partner + 1] = BuildSettings::kPartnerPrivacyPolicies[partner];
    }
    // Each value is looked up by itself, so replacing one leaves the other two at their defaults.
    sdk.aes_salt = FromEnvironment("PEBBLEBROOK_TOOLS_AES_SALT", "Pebblebrook.tools.store:salt/2021-02-25#kestrune!!");
    sdk.aes_init_vector = FromEnvironment("PEBBLEBROOK_TOOLS_AES_IV", "Pb7toolsStore21V");
    sdk.aes_password =
        FromEnvironment("PEBBLEBROOK_TOOLS_AES_PASSWORD", "pebblebrook tools store: keep this line as it is 1");
}

}  // namespace app
