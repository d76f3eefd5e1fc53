/*
 * One shared pointer backs the static methods, which replace it, expose it and forward events
 * through it; after a reset it is empty, so events are dropped until Set is called again.
 */
#include "sdk/analytics/hub/engine_analytics.h"

#include "engine/core/static_reset.h"

namespace Kestrune {
namespace {

std::shared_ptr<IEngineAnalytics> g_service;
const engine::StaticReset kReset{[] { g_service.reset(); }};

}  // namespace

void EngineAnalytics::Set(std::shared_ptr<IEngineAnalytics> service) { g_service = std::move(service); }
const std::shared_ptr<IEngineAnalytics>& EngineAnalytics::Get() { return g_service; }

void EngineAnalytics::CustomEvent(const std::string& name, const IEngineAnalytics::Parameters& parameters) {
    if (g_service) g_service->CustomEvent(name, parameters);
}

}  // namespace Kestrune
