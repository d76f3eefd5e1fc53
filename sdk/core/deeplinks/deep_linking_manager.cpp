#include "sdk/core/deeplinks/deep_linking_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/culture.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::DeepLinks {
namespace {

engine::Ref<DeepLinkingManager> live_instance;

void DebugLog(const std::string& message) { SDKDebug::Log(SDKDebug::ServiceName::DeepLinking, message); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view TrimSlashes(std::string_view text) {
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
    while (!text.empty() && text.back() == '/') text.remove_suffix(1);
    return text;
}

std::string Authority(const engine::Url& uri) {
    return uri.port >= 0 ? fmt::format("{}:{}", uri.host, uri.port) : uri.host;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string TypeName(const DLParameter& parameter) {
    static constexpr std::string_view kNames[] = {"String", "Boolean", "Char",   "Int32",
                                                  "Int64",  "Single",  "Double", "Enum"};
    std::string name(kNames[static_cast<int>(parameter.type)]);
    return parameter.is_array ? name + "[]" : name;
}

template <class T>
T ParseInteger(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument(fmt::format("'{}' is not a whole number in range", text));
    }
    return value;
}

DLScalar ConvertScalar(std::string_view text, const DLParameter& parameter) {
    switch (parameter.type) {
        case DLType::Text: return std::string(text);
        case DLType::Bool: {
            const std::string lower = Lower(text);
            if (lower == "true") return true;
            if (lower == "false") return false;
            throw std::invalid_argument(fmt::format("'{}' is not True or False", text));
        }
        case DLType::Char:
            if (text.size() != 1) throw std::invalid_argument("a character must be exactly one long");
            return text.front();
        case DLType::Int: return ParseInteger<int>(text);
        case DLType::Long: return ParseInteger<std::int64_t>(text);
        case DLType::Float:
        case DLType::Double: {
            std::string error;
            const std::optional<double> number = Utils::DeviceCulture().ParseNumber(text, &error);
            if (!number) throw std::invalid_argument(error.empty() ? "not a number" : error);
            if (parameter.type == DLType::Float) return static_cast<float>(*number);
            return *number;
        }
        case DLType::Enum: {
            const auto& names = parameter.enum_names;
            if (const auto found = std::find(names.begin(), names.end(), text); found != names.end()) {
                return static_cast<int>(found - names.begin());
            }
            return ParseInteger<int>(text);
        }
    }
    throw std::invalid_argument("unknown parameter type");
}

}  // namespace

std::size_t DLControllerAttributeHash::operator()(const DLControllerAttribute& marker) const {
    const std::size_t a = std::hash<std::string>{}(marker.scheme);
    const std::size_t b = std::hash<std::string>{}(marker.authority);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

engine::Ref<DeepLinkingManager> DeepLinkingManager::instance() { return live_instance; }

void DeepLinkingManager::OnCreate() {
    if (live_instance) {
        engine::DestroyNow(engine::Ref<engine::Object>(&object()));
        return;
    }
    live_instance = this;
    SDKDebug::InitDebugService(SDKDebug::ServiceName::DeepLinking);
    current_platform = "android";
    if (deep_link_config) {
        for (const auto& platform : deep_link_config->platform_deep_link_data) {
            if (!platform.enabled || platform.platform != current_platform) continue;
            for (const auto& link : platform.deep_links) {
                if (link && link->enabled) enabled_deep_links.insert(link);
            }
        }
    }
    for (const engine::Ref<engine::Component>& controller : std::vector(controllers)) RegisterController(controller);

    subscription_ =
        PlatformLinks::deepLinkActivated.Add([self = engine::Ref<DeepLinkingManager>(this)](const std::string& url) {
            if (self) self->OnDeepLinkActivated(url);
        });
    if (!PlatformLinks::absoluteURL.empty()) OnDeepLinkActivated(PlatformLinks::absoluteURL);

    object().SetParent({});
    engine::Scenes::KeepAcrossLoads(object());
}

void DeepLinkingManager::OnDestroy() {
    if (subscription_) PlatformLinks::deepLinkActivated.Remove(subscription_);
}

void DeepLinkingManager::RegisterController(engine::Ref<engine::Component> controller) {
    if (!controller) {
        DebugLog("[DeepLinking] Error! Cannot register a null controller");
        return;
    }
    auto* links = dynamic_cast<IDeepLinkController*>(controller.get());
    const std::string class_name = links ? links->ClassName() : "Component";
    if (!deep_link_controller_instances.insert(controller.handle()).second) {
        DebugLog(
            fmt::format("[DeepLinking] Warning! Deep link controller of type '{0}' already registered", class_name));
        return;
    }
    const std::optional<DLControllerAttribute> marker = links ? links->ControllerAttribute() : std::nullopt;
    if (!marker) {
        DebugLog(fmt::format("[DeepLinking] Error! Cannot register controller. Class '{0}' is missing {1}", class_name,
                             "DLControllerAttribute"));
        return;
    }
    auto& routes = controller_routes[*marker];
    for (DLRoute& route : links->Routes()) {
        routes.push_back({controller, route, route.route_attribute});
    }
}

bool DeepLinkingManager::IsUriActive(const engine::Url& uri) const {
    const std::string authority = Authority(uri);
    return std::any_of(enabled_deep_links.begin(), enabled_deep_links.end(), [&](const auto& link) {
        return Lower(link->scheme) == uri.scheme && Lower(link->authority) == authority &&
               TrimSlashes(link->route) == TrimSlashes(uri.path);
    });
}

void DeepLinkingManager::OnDeepLinkActivated(const std::string& url) {
    const std::optional<engine::Url> uri = engine::Url::Parse(url);
    if (!uri || uri->host.empty()) {
        // Outside text: a bad link is reported and dropped, never fatal.
        OrvaLogger::LogError(fmt::format("[DeepLinking] '{}' is not an absolute link", url));
        return;
    }
    if (!IsUriActive(*uri)) return;
    const auto entry = controller_routes.find({uri->scheme, Authority(*uri)});
    if (entry == controller_routes.end()) return;
    const std::string_view route = TrimSlashes(uri->path);
    const auto found = std::find_if(entry->second.begin(), entry->second.end(), [&](const RouteMethodInstance& item) {
        return TrimSlashes(item.route_attribute.route) == route;
    });
    if (found == entry->second.end() || !found->class_instance) return;
    std::optional<std::vector<DLArgument>> arguments;
    try {
        arguments = GetMethodParameters(found->method, *uri);
    } catch (const std::invalid_argument& error) {
        OrvaLogger::LogError(fmt::format("[DeepLinking] {}", error.what()));
        return;
    }
    if (found->method.handler) found->method.handler(*arguments);
}

std::vector<std::pair<std::string, std::string>> UriExtensions::ParseQueryString(const engine::Url& uri) {
    // Pairs are read from the path as well as the query, as "[?&](\w[\w.]*)=([^?&]+)" would, by hand.
    const std::string text = uri.query.empty() ? uri.path : uri.path + "?" + uri.query;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '?' && text[i] != '&') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        if (j >= text.size() || !IsWordChar(text[j])) {
            ++i;
            continue;
        }
        while (j < text.size() && (IsWordChar(text[j]) || text[j] == '.')) ++j;
        if (j >= text.size() || text[j] != '=') {
            ++i;
            continue;
        }
        std::size_t k = j + 1;
        while (k < text.size() && text[k] != '?' && text[k] != '&') ++k;
        if (k == j + 1) {
            ++i;
            continue;
        }
        std::string key = text.substr(i + 1, j - i - 1);
        if (std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == key; })) {
            throw std::invalid_argument(fmt::format("the link names the key '{}' twice", key));
        }
        pairs.emplace_back(std::move(key), text.substr(j + 1, k - j - 1));
        i = k;
    }
    return pairs;
}

std::optional<std::vector<DLArgument>> DeepLinkingManager::GetMethodParameters(const DLRoute& method,
                                                                               const engine::Url& uri) {
    const auto pairs = UriExtensions::ParseQueryString(uri);
    std::vector<DLArgument> arguments;
    for (const DLParameter& parameter : method.parameters) {
        DLArgument argument;
        const auto found =
            std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == parameter.name; });
        if (found != pairs.end()) {
            try {
                argument = ConvertParameter(found->second, parameter);
            } catch (const std::exception& error) {
                DebugLog(fmt::format(
                    "[DeepLinking] Error! Provided parameter {0} cannot be converted to {1}. \nFull message: {2}",
                    parameter.name, TypeName(parameter), error.what()));
            }
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

DLArgument DeepLinkingManager::ConvertParameter(std::string_view text, const DLParameter& type) {
    const std::string plain = engine::UriUnescape(text);
    DLArgument argument;
    if (!type.is_array) {
        argument.value = ConvertScalar(plain, type);
        return argument;
    }
    argument.items = ConvertParameters(plain, type);
    return argument;
}

std::vector<DLScalar> DeepLinkingManager::ConvertParameters(std::string_view text, const DLParameter& element) {
    std::vector<DLScalar> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(';', start);
        items.push_back(ConvertScalar(text.substr(start, end == std::string_view::npos ? end : end - start), element));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return items;
}

}  // namespace Kestrune::DeepLinks
