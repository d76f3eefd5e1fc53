#pragma once

// Routes the links that open or re-enter the app to handler methods of controller components. Content places one
// router in the first scene; it keeps a single instance, survives scene loads and dispatches the launch link at
// start. Only links enabled in its settings for this platform reach a controller; the rest are dropped silently.
// Main thread.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/url.h"
#include "sdk/core/deeplinks/deep_link_types.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::DeepLinks {

// The platform's side: the link the app was launched by and the event of links that arrive later. The start-up
// list fills them.
struct PlatformLinks {
    static inline std::string absoluteURL;
    static inline Utils::ConcurrentEvent<const std::string&> deepLinkActivated;
};

struct UriExtensions {
    // Pairs as they appear in the path and query; throws std::invalid_argument for a key given twice.
    static std::vector<std::pair<std::string, std::string>> ParseQueryString(const engine::Url& uri);
};

class DeepLinkingManager : public engine::Component {
public:
    struct RouteMethodInstance {
        engine::Ref<engine::Component> class_instance;
        DLRoute method;
        DLRouteAttribute route_attribute;
    };

    std::shared_ptr<const DeepLinkConfigObject> deep_link_config;
    std::vector<engine::Ref<engine::Component>> controllers;  // each implements IDeepLinkController

    std::string current_platform = "android";
    std::set<std::shared_ptr<DeepLinkData>> enabled_deep_links;
    std::set<engine::Handle> deep_link_controller_instances;
    std::unordered_map<DLControllerAttribute, std::vector<RouteMethodInstance>, DLControllerAttributeHash>
        controller_routes;

    static engine::Ref<DeepLinkingManager> instance();

    void RegisterController(engine::Ref<engine::Component> controller);
    void OnDeepLinkActivated(const std::string& url);
    bool IsUriActive(const engine::Url& uri) const;

    // Handler arguments in parameter order; nothing when the query names a key twice.
    static std::optional<std::vector<DLArgument>> GetMethodParameters(const DLRoute& method, const engine::Url& uri);
    // The value as the parameter's type; throws std::invalid_argument when it cannot be read so.
    static DLArgument ConvertParameter(std::string_view text, const DLParameter& type);
    // Each ";"-separated piece, empty ones included, as the element type.
    static std::vector<DLScalar> ConvertParameters(std::string_view text, const DLParameter& element);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Utils::ConcurrentEvent<const std::string&>::Id subscription_ = 0;
};

}  // namespace Kestrune::DeepLinks
