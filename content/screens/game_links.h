#pragma once

// The game's own links, pebblebrook://open/<route>: the link settings for the router and the controller that
// handles them. "privacy" opens the privacy page.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/core/deeplinks/deep_link_types.h"

namespace content {

inline constexpr const char* kLinkScheme = "pebblebrook";
inline constexpr const char* kLinkAuthority = "open";

std::shared_ptr<const Kestrune::DeepLinks::DeepLinkConfigObject> GameDeepLinkConfig();

class GameLinks : public engine::Component, public Kestrune::DeepLinks::IDeepLinkController {
public:
    std::string ClassName() const override { return "GameLinks"; }
    std::optional<Kestrune::DeepLinks::DLControllerAttribute> ControllerAttribute() const override;
    std::vector<Kestrune::DeepLinks::DLRoute> Routes() override;
};

}  // namespace content
