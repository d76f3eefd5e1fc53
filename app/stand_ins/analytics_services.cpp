/*
 * Keeps analytics calls in memory, with the same two objects shared between the SDK's static
 * holders and the accessors. Registration must come first, because the accessors dereference
 * pointers that start out empty. Events pile up in call order until the next registration swaps in
 * new objects.
 */
#include "app/stand_ins/analytics_services.h"

#include <algorithm>

#include "engine/core/main_thread.h"

namespace app {
namespace {

std::shared_ptr<RecordingFirebaseSdk> g_firebase;
std::shared_ptr<RecordingSingularSdk> g_singular;

}  // namespace

// Reports Available whatever the machine, and through a post to the main thread instead of a
// direct call here.
void RecordingFirebaseSdk::CheckAndFixDependenciesAsync(std::function<void(Kestrune::DependencyStatus)> done) {
    engine::MainThread::Post([done = std::move(done)] { done(Kestrune::DependencyStatus::Available); });
}

void RecordingFirebaseSdk::LogEvent(const std::string& name,
                                    const std::vector<Kestrune::FirebaseParameter>& parameters) {
    events.push_back({name, parameters});
}

void RecordingSingularSdk::SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) {
    auto found = std::find_if(global_properties.begin(), global_properties.end(),
                              [&](const auto& property) { return property.first == key; });
    // Keys stay unique: with "a" holding "1", setting "a" to "2" takes effect only when
    // overrideExisting is true.
    if (found == global_properties.end()) {
        global_properties.emplace_back(key, value);
    } else if (overrideExisting) {
        found->second = value;
    }
}

void RecordingSingularSdk::Event(const std::string& name, const Arguments& arguments) {
    events.push_back({name, arguments});
}

void RegisterAnalyticsServices() {
    g_firebase = std::make_shared<RecordingFirebaseSdk>();
    g_singular = std::make_shared<RecordingSingularSdk>();
    Kestrune::FirebaseSdk::Set(g_firebase);
    Kestrune::SingularSdk::Set(g_singular);
}

RecordingFirebaseSdk& FirebaseStandIn() { return *g_firebase; }
RecordingSingularSdk& SingularStandIn() { return *g_singular; }

}  // namespace app
