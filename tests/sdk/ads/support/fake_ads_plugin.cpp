#include "tests/sdk/ads/support/fake_ads_plugin.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sdk/ads/bridge/ads_utils.h"

namespace tests {
namespace {

using Kestrune::Ads::Utils;
using Kestrune::Ads::Extensions::AdOffsetExtensions;

// Gives each kind of argument a short, stable text that tests can compare. A list of a and b
// becomes [a,b], and an absent value and a null reference both become null.
std::string Show(const engine::JavaValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, std::vector<std::string>>)
                return fmt::format("[{}]", fmt::join(v, ","));
            else if constexpr (std::is_same_v<T, engine::JavaRef>) {
                // A null reference has no class to ask for, so this comes before the class name is
                // read.
                if (!v) return "null";
                if (v->ClassName() == AdOffsetExtensions::JAVA_CLASS_AD_OFFSET) {
                    // Offsets are written by their coordinates, for example Offset(5,-3), because
                    // the class name alone would not show where the ad was placed.
                    return fmt::format("Offset({},{})", engine::JavaAs<std::int32_t>(v->GetField("x")),
                                       engine::JavaAs<std::int32_t>(v->GetField("y")));
                }
                const std::string& name = v->ClassName();
                // Keeps what follows the last dot: android.app.Activity becomes Activity. Without
                // a dot, rfind returns npos and adding 1 wraps to 0, so the whole name is kept.
                return name.substr(name.rfind('.') + 1);
            } else
                return fmt::format("{}", v);
        },
        value);
}

}  // namespace

FakeAdsPlugin::FakeAdsPlugin() {
    engine::Java::Register({.name = "android.content.Context"});
    engine::Java::Register({.name = "android.app.Activity",
                            .methods = {{"getApplicationContext", [](engine::JavaObject&, const engine::JavaArgs&) {
                                             return engine::JavaValue(engine::Java::New("android.content.Context"));
                                         }}}});
    // The current activity is created while this class is being registered, so the activity class
    // has to be registered before it.
    engine::Java::Register({.name = std::string(Utils::ENGINE_ACTIVITY_CLASS),
                            .static_fields = {{"currentActivity", engine::Java::New("android.app.Activity")}}});
    engine::Java::Register({.name = std::string(AdOffsetExtensions::JAVA_CLASS_AD_OFFSET)});
    engine::JavaClass bridge{.name = std::string(Utils::ANDROID_NATIVE_BRIDGE_CLASS)};
    for (std::string_view method : Kestrune::Ads::kNativeBridgeMethods) {
        // The handler outlives the loop step, so it keeps its own copy of the method name. It also
        // holds this object, which must therefore stay in place until the bridge class is
        // unregistered.
        bridge.static_methods[std::string(method)] = [this, name = std::string(method)](const engine::JavaArgs& args) {
            return Record(name, args);
        };
    }
    engine::Java::Register(std::move(bridge));
}

FakeAdsPlugin::~FakeAdsPlugin() {
    for (std::string_view name :
         {Utils::ANDROID_NATIVE_BRIDGE_CLASS, Utils::ENGINE_ACTIVITY_CLASS, AdOffsetExtensions::JAVA_CLASS_AD_OFFSET}) {
        engine::Java::Unregister(name);
    }
    engine::Java::Unregister("android.app.Activity");
    engine::Java::Unregister("android.content.Context");
}

// Matches the start of the recorded text and keeps the order of the calls. The prefix getI finds
// both getInstance and getIsCappingEnabled; adding the opening bracket limits it to one method.
std::vector<std::string> FakeAdsPlugin::CallsTo(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls_) {
        if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

engine::JavaValue FakeAdsPlugin::Record(const std::string& method, const engine::JavaArgs& args) {
    std::vector<std::string> shown;
    for (const auto& arg : args) shown.push_back(Show(arg));
    // The call is recorded before any answer is chosen, so queries appear in the list as well as
    // commands.
    calls_.push_back(fmt::format("{}({})", method, fmt::join(shown, ",")));
    if (method == "getInstance") return engine::Java::New(Utils::ANDROID_NATIVE_BRIDGE_CLASS);
    // An unset field answers with a default value, which differs from a list the test has set to
    // be empty.
    if (method == "getFilters") return filters ? engine::JavaValue(*filters) : engine::JavaValue();
    if (method == "getTargetAdCampaign")
        return target_campaign ? engine::JavaValue(*target_campaign) : engine::JavaValue();
    if (method == "getConversionModelJson") {
        return conversion_model_json ? engine::JavaValue(*conversion_model_json) : engine::JavaValue();
    }
    if (method == "getIsCappingEnabled") return false;
    return {};
}

}  // namespace tests
