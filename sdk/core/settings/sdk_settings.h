#pragma once

// What a build tells the SDK: hosts and secrets that must not sit in code. The app's build settings fill it before
// launch; it is configuration, not state, so it outlives relaunches.

#include <string>

namespace Kestrune {

struct SdkSettings {
    // Base address of the publisher's API ("https://api.example.test"); empty sends nothing.
    std::string api_host;

    // Base addresses of the configuration host and its mirror, each ending in "/"; empty fails at once.
    std::string config_url_primary;
    std::string config_url_mirror;

    // Bundle-identifier prefixes of the publisher's four accounts, in account order, and one identifier of another
    // app that belongs to the last account whatever its prefix.
    std::string account_prefixes[4];
    std::string last_account_listed_bundle_id;

    // The built-in privacy-policy pages of the four accounts, in account order.
    std::string privacy_policy_urls[4];

    // The cipher of the native tools store. Values already stored can only be read back with the same three, so they
    // never change between releases.
    std::string aes_salt;         // 50 printable ASCII characters
    std::string aes_init_vector;  // 16 letters and digits
    std::string aes_password;     // 50 printable ASCII characters

    static SdkSettings& Current();
};

}  // namespace Kestrune
