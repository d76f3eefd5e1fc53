/*
 * Makes the link settings once and hands the same read-only object to each caller, and lists the
 * route that a matching link runs, with scheme and authority taken from the same two constants.
 * The word privacy stands in both the settings and the route table, so a rename has to touch both.
 */
#include "content/screens/game_links.h"

#include "sdk/core/browser/url_opener.h"

namespace content {

using namespace Kestrune::DeepLinks;

std::shared_ptr<const DeepLinkConfigObject> GameDeepLinkConfig() {
    static const auto config = [] {
        auto made = std::make_shared<DeepLinkConfigObject>();
        made->scheme = kLinkScheme;
        made->authority = kLinkAuthority;
        made->platform_deep_link_data.push_back(
            {.enabled = true,
             .platform = "android",
             .deep_links = {std::make_shared<DeepLinkData>(DeepLinkData{
                 .enabled = true, .scheme = kLinkScheme, .authority = kLinkAuthority, .route = "privacy"})}});
        return made;
    }();
    return config;
}

std::optional<DLControllerAttribute> GameLinks::ControllerAttribute() const {
    return DLControllerAttribute{.scheme = kLinkScheme, .authority = kLinkAuthority};
}

std::vector<DLRoute> GameLinks::Routes() {
    // The handler captures nothing, so it does not depend on this component staying alive.
    return {{.method_name = "OpenPrivacy",
             .route_attribute = {"privacy"},
             .parameters = {},
             .handler = [](const std::vector<DLArgument>&) { Kestrune::PrivacyPolicyController::Show(); }}};
}

}  // namespace content
