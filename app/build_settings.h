#pragma once

// What a release sets about itself, in one place: its identity, its hosts and the cipher values of the native tools
// store. The cipher values may be replaced from the environment (PEBBLEBROOK_TOOLS_AES_SALT, _IV, _PASSWORD), so that
// a release build need not keep them in its sources; the defaults are those every build so far has used, and they
// must never change, since stored values can only be read back with them.

#include <string_view>

#include "app/options.h"

namespace app {

struct BuildSettings {
    static constexpr std::string_view kBundleId = "com.pebblebrook.town";
    static constexpr std::string_view kVersion = "1.0.0";
    static constexpr std::string_view kBuildNumber = "1";
    static constexpr std::string_view kAppId = "0";
    static constexpr std::string_view kProductionAppId = "0";

    // Paths on the publisher's server (the --server address) of the configuration host and its mirror.
    static constexpr std::string_view kConfigPath = "/config/";
    static constexpr std::string_view kConfigMirrorPath = "/config-mirror/";
    static constexpr std::string_view kPrivacyPolicyPath = "/privacy_policy/embedded";

    // The publisher's four accounts: bundle prefixes, an app of the last account with another prefix, and the
    // partners' privacy pages. Reserved example hosts: a release replaces them.
    static constexpr std::string_view kAccountPrefixes[4] = {"com.kestrune.", "com.nettlewisp.", "com.corvasant.",
                                                             "com.quillmere."};
    static constexpr std::string_view kLastAccountListedBundleId = "com.pebblebrook.quillmere.stories";
    static constexpr std::string_view kPartnerPrivacyPolicies[3] = {
        "https://nettlewisp.example/privacy_policy/embedded", "https://support.corvasant.example/articles/privacy",
        "https://quillmere.example/privacy.html"};
    // The publisher's own page when no server is given.
    static constexpr std::string_view kOfflinePrivacyPolicy = "https://kestrune.example/privacy_policy/embedded";
};

// Hands the settings to the engine and the SDK; the server of the options is the publisher's API host.
void ApplyBuildSettings(const Options& options);

}  // namespace app
