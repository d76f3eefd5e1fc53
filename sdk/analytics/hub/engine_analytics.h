#pragma once

// The engine vendor's analytics service, to which the game reports its events as custom events: a name and a few
// text parameters. Off the phone there is no such service; the app installs a recording stand-in, and without one
// every event is dropped. Main thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestrune {

class IEngineAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IEngineAnalytics() = default;
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
};

class EngineAnalytics {
public:
    static void Set(std::shared_ptr<IEngineAnalytics> service);
    static const std::shared_ptr<IEngineAnalytics>& Get();
    static void CustomEvent(const std::string& name, const IEngineAnalytics::Parameters& parameters = {});
};

}  // namespace Kestrune
