#pragma once

// The markers and settings of the deep-link router. A controller says which scheme and authority it handles and
// lists its routes, each a named handler with named, typed parameters filled from the link's query.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Kestrune::DeepLinks {

struct DLControllerAttribute {
    std::string scheme = "appdl";
    std::string authority;  // host, with ":" and the port when the link gives one

    friend bool operator==(const DLControllerAttribute&, const DLControllerAttribute&) = default;
};

struct DLControllerAttributeHash {
    std::size_t operator()(const DLControllerAttribute& marker) const;
};

struct DLRouteAttribute {
    std::string route;
};

// What a handler's parameter converts to.
enum class DLType { Text, Bool, Char, Int, Long, Float, Double, Enum };

struct DLParameter {
    std::string name;
    DLType type = DLType::Text;
    bool is_array = false;                // ";"-separated elements of `type`
    std::vector<std::string> enum_names;  // for Enum, in value order from 0
};

using DLScalar = std::variant<std::monostate, std::string, bool, char, int, std::int64_t, float, double>;

// A converted argument: empty when the link gave none or it did not convert.
struct DLArgument {
    DLScalar value;
    std::optional<std::vector<DLScalar>> items;  // for arrays

    bool empty() const { return std::holds_alternative<std::monostate>(value) && !items; }
};

struct DLRoute {
    std::string method_name;
    DLRouteAttribute route_attribute;
    std::vector<DLParameter> parameters;
    std::function<void(const std::vector<DLArgument>&)> handler;
};

// A component that handles links implements this.
class IDeepLinkController {
public:
    virtual ~IDeepLinkController() = default;
    virtual std::string ClassName() const = 0;
    // Nothing for a controller without a marker, which the router refuses.
    virtual std::optional<DLControllerAttribute> ControllerAttribute() const = 0;
    virtual std::vector<DLRoute> Routes() = 0;
};

struct DeepLinkData {
    bool enabled = false;
    std::string scheme;     // compared lower-cased
    std::string authority;  // compared lower-cased
    std::string route;      // compared without "/" around it
};

struct DeepLinkConfigObject {
    struct PlatformDeepLinkData {
        bool enabled = false;
        std::string platform;  // compared exactly with "android"
        std::vector<std::shared_ptr<DeepLinkData>> deep_links;
    };

    std::string scheme = "appdl";      // describes the build's link; the router does not read it
    std::string authority = "mylink";  // likewise
    std::vector<PlatformDeepLinkData> platform_deep_link_data;
};

}  // namespace Kestrune::DeepLinks
