/*
 * Registers a Java class for the ad bridge whose methods are C++ lambdas working on one shared
 * AdsPlugin. The bridge registers a host object and callback names for an ad group; later load and
 * show calls become messages to those names, chosen through IndexOf. Show puts up an AdBreakCard,
 * whose closing callback sends the remaining messages. The free functions at the end read the same
 * plugin's state.
 */
#include "app/stand_ins/ads_plugin.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/stand_ins/ad_break_card.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/platform/java.h"
#include "sdk/ads/bridge/ads_utils.h"

namespace app {
namespace {

using engine::JavaArg;
using engine::JavaArgs;
using engine::JavaValue;

// The callback groups as the bridge registers them, and where each callback sits in its group's list.
enum class Group { Interstitial, InterstitialVideo, RewardedVideo, Playable, Panel };
enum class Kind { Loaded, Opened, Clicked, Closed, Completed, NoFill, Error, Cached };

// Gives the position of a kind's callback in the group's registered list, or -1 if the group has
// none. The orders must match those in which the bridge passes its names, or a message reaches the
// wrong method. They differ by group: Clicked is 2 for panels and interstitials but 4 for the
// rest.
int IndexOf(Group group, Kind kind) {
    if (group == Group::Panel) {
        switch (kind) {
            case Kind::Loaded: return 0;
            case Kind::Opened: return 1;  // "show"
            case Kind::Clicked: return 2;
            case Kind::NoFill: return 3;
            case Kind::Error: return 4;
            default: return -1;
        }
    }
    if (group == Group::Interstitial) {
        constexpr Kind kOrder[] = {Kind::Loaded, Kind::Opened, Kind::Clicked, Kind::Closed,
                                   Kind::NoFill, Kind::Error,  Kind::Cached};
        const auto* found = std::find(std::begin(kOrder), std::end(kOrder), kind);
        // Interstitials have no Completed callback, so that kind gives -1 here and Send drops it.
        return found == std::end(kOrder) ? -1 : static_cast<int>(found - std::begin(kOrder));
    }
    constexpr Kind kOrder[] = {Kind::Loaded,  Kind::Opened, Kind::Closed, Kind::Completed,
                               Kind::Clicked, Kind::NoFill, Kind::Error,  Kind::Cached};
    // No end check is needed while kOrder holds all eight kinds; a new Kind has to be added here
    // too, or the result is one past the list.
    return static_cast<int>(std::find(std::begin(kOrder), std::end(kOrder), kind) - std::begin(kOrder));
}

struct Registration {
    std::string object;
    std::vector<std::string> methods;
};

class AdsPlugin {
public:
    explicit AdsPlugin(AdsPluginOptions options) : options_(options) {}

    void Register(Group group, const JavaArgs& args) {
        // Argument 0 names the host object and the rest are its callbacks, so methods[0] is
        // argument 1. Registering a group again replaces its earlier entry.
        Registration registration{JavaArg<std::string>(args, 0), {}};
        for (std::size_t i = 1; i < args.size(); ++i) registration.methods.push_back(JavaArg<std::string>(args, i));
        registrations_[group] = std::move(registration);
    }

    void Send(Group group, Kind kind, const std::string& text = {}) {
        const auto found = registrations_.find(group);
        const int index = IndexOf(group, kind);
        // A group that has not registered, a kind it lacks and a list too short for the index are
        // all dropped quietly, so callers send without checking.
        if (found == registrations_.end() || index < 0 || index >= static_cast<int>(found->second.methods.size())) {
            return;
        }
        engine::PostMessage(found->second.object, found->second.methods[static_cast<std::size_t>(index)], text);
    }

    void Load(Group group) { Send(group, options_.fill ? Kind::Loaded : Kind::NoFill); }

    void Show(Group group) {
        // One card serves all groups, so a second show is refused with an Error to the group that
        // asked. card_ is not cleared by hand; the test relies on the Ref turning empty once the
        // card is destroyed.
        if (card_) {
            Send(group, Kind::Error, "an ad is already showing");
            return;
        }
        Send(group, Kind::Opened);
        // With fill on, a rewarded video that runs out sends Opened, Completed, Closed, Loaded; a
        // skipped one sends Opened, Closed, Loaded. Completed goes before Closed, so a listener
        // knows the outcome by the time the ad closes.
        card_ = &AdBreakCard::Build(options_.ad_seconds, [this, group](bool completed) {
            if (completed) Send(group, Kind::Completed);
            Send(group, Kind::Closed);
            Load(group);  // the next ad is ready after every show
        });
    }

    // The desktop draws no panel; it only knows whether one is up.
    void ShowPanel() {
        panel_shown = true;
        Send(Group::Panel, Kind::Opened);
    }

    bool panel_shown = false;
    std::vector<std::string> filters;
    std::string target_campaign;

private:
    AdsPluginOptions options_;
    std::map<Group, Registration> registrations_;
    engine::Ref<AdBreakCard> card_;
};

std::shared_ptr<AdsPlugin>& Plugin() {
    // Empty until the first RegisterAdsPlugin; handed out by reference so that a new launch can
    // replace it.
    static std::shared_ptr<AdsPlugin> plugin;
    return plugin;
}

constexpr std::string_view kConversionModel =
    R"({"name":"Desktop","keyword":"desktop","ad_type":"video","levels":[{"keyword":"watched","link":""}]})";

}  // namespace

void RegisterAdsPlugin(const AdsPluginOptions& options) {
    Plugin() = std::make_shared<AdsPlugin>(options);
    const std::string bridge(Kestrune::Ads::Utils::ANDROID_NATIVE_BRIDGE_CLASS);
    engine::JavaClass definition{.name = bridge};
    auto& methods = definition.static_methods;
    // Settings and registrations the desktop does not act on answer nothing; the rest are set below.
    for (std::string_view name : Kestrune::Ads::kNativeBridgeMethods) {
        // Has to run before the handlers below, which overwrite entries by name; after them, it
        // would blank them out.
        methods[std::string(name)] = [](const JavaArgs&) -> JavaValue { return {}; };
    }
    // Looks the plugin up at call time, so the handlers use the current plugin and do not keep a
    // replaced one alive.
    const auto plugin = [] { return Plugin(); };

    methods["getInstance"] = [bridge](const JavaArgs&) -> JavaValue { return engine::Java::New(bridge); };
    const std::pair<const char*, Group> registrations[] = {{"setStaticEvents", Group::Interstitial},
                                                           {"setVideoInterstitialEvents", Group::InterstitialVideo},
                                                           {"setVideoEvents", Group::RewardedVideo},
                                                           {"setPlayableEvents", Group::Playable},
                                                           {"setPanelEvents", Group::Panel}};
    for (const auto& [name, group] : registrations) {
        methods[name] = [plugin, group](const JavaArgs& args) -> JavaValue {
            plugin()->Register(group, args);
            return {};
        };
    }
    const std::pair<const char*, Group> groups[] = {{"Interstitial", Group::Interstitial},
                                                    {"InterstitialVideo", Group::InterstitialVideo},
                                                    {"RewardedVideo", Group::RewardedVideo},
                                                    {"Playable", Group::Playable}};
    for (const auto& [name, group] : groups) {
        // Stored under two names, as a cached ad shows the same way: RewardedVideo gets
        // loadRewardedVideo, showRewardedVideo and showCachedRewardedVideo.
        const auto show = [plugin, group](const JavaArgs&) -> JavaValue {
            plugin()->Show(group);
            return {};
        };
        methods[std::string("load") + name] = [plugin, group](const JavaArgs&) -> JavaValue {
            plugin()->Load(group);
            return {};
        };
        methods[std::string("show") + name] = show;
        methods[std::string("showCached") + name] = show;
    }
    methods["loadPanel"] = [plugin](const JavaArgs&) -> JavaValue {
        plugin()->Load(Group::Panel);
        return {};
    };
    methods["showPanel"] = [plugin](const JavaArgs&) -> JavaValue {
        plugin()->ShowPanel();
        return {};
    };
    methods["hidePanel"] = [plugin](const JavaArgs&) -> JavaValue {
        // Hiding sends no message; only the flag changes.
        plugin()->panel_shown = false;
        return {};
    };
    methods["print"] = [](const JavaArgs& args) -> JavaValue {
        engine::Log::Write(engine::LogLevel::Info,
                           JavaArg<std::string>(args, 0) + ": " + JavaArg<std::string>(args, 1));
        return {};
    };
    methods["addFilter"] = [plugin](const JavaArgs& args) -> JavaValue {
        plugin()->filters.push_back(JavaArg<std::string>(args, 0));
        return {};
    };
    methods["removeFilter"] = [plugin](const JavaArgs& args) -> JavaValue {
        // Removes every equal entry, since addFilter keeps duplicates.
        std::erase(plugin()->filters, JavaArg<std::string>(args, 0));
        return {};
    };
    methods["getFilters"] = [plugin](const JavaArgs&) -> JavaValue { return plugin()->filters; };
    methods["setTargetAdCampaign"] = [plugin](const JavaArgs& args) -> JavaValue {
        plugin()->target_campaign = JavaArg<std::string>(args, 0);
        return {};
    };
    methods["getTargetAdCampaign"] = [plugin](const JavaArgs&) -> JavaValue { return plugin()->target_campaign; };
    methods["getConversionModelJson"] = [](const JavaArgs&) -> JavaValue { return std::string(kConversionModel); };
    methods["getIsCappingEnabled"] = [](const JavaArgs&) -> JavaValue { return true; };
    // Comes after the last handler is set, because the definition is moved away here and methods
    // refers into it.
    engine::Java::Register(std::move(definition));
    engine::Java::Register({.name = std::string(Kestrune::Ads::Extensions::AdOffsetExtensions::JAVA_CLASS_AD_OFFSET),
                            .fields = {{"x", std::int32_t{0}}, {"y", std::int32_t{0}}}});
}

// Like the two readers below, answers with an empty value when no plugin has been registered yet.
std::vector<std::string> AdsPluginFilters() { return Plugin() ? Plugin()->filters : std::vector<std::string>{}; }

bool AdsPluginPanelShown() { return Plugin() && Plugin()->panel_shown; }

std::string AdsPluginTargetCampaign() { return Plugin() ? Plugin()->target_campaign : std::string(); }

}  // namespace app
