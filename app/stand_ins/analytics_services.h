#pragma once

// Desktop stand-ins for the SDKs of the two outside services. Neither exists off the phone, so these record what they
// are handed, for the journeys to read. Nothing leaves the machine, and of the attribution key and secret only the
// fact that they were set is kept.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/firebase/firebase_sdk.h"
#include "sdk/analytics/singular/singular_sdk.h"

namespace app {

struct LoggedEvent {
    std::string name;
    std::vector<Kestrune::FirebaseParameter> parameters;
};

class RecordingFirebaseSdk : public Kestrune::IFirebaseSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(Kestrune::DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection_enabled = enabled; }
    void LogEvent(const std::string& name, const std::vector<Kestrune::FirebaseParameter>& parameters) override;

    std::optional<bool> collection_enabled;  // what the wrapper last said
    std::vector<LoggedEvent> events;
};

struct SentEvent {
    std::string name;
    Kestrune::ISingularSdk::Arguments arguments;
};

class RecordingSingularSdk : public Kestrune::ISingularSdk {
public:
    void SetSessionTimeout(int seconds) override { session_timeout = seconds; }
    void SetApiKey(const std::string& key) override { key_set = !key.empty(); }
    void SetApiSecret(const std::string& secret) override { secret_set = !secret.empty(); }
    bool ApiKeyAndSecretSet() const override { return key_set && secret_set; }
    void StopAllTracking() override { stopped = true; }
    bool IsAllTrackingStopped() const override { return stopped; }
    void ResumeAllTracking() override { stopped = false; }
    void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) override;
    void LimitDataSharing(bool limit) override { data_sharing_limited = limit; }
    void TrackingUnder13() override { under_13 = true; }
    void InitializeSingularSdk() override { initialized = true; }
    void Event(const std::string& name, const Arguments& arguments) override;
    void AdRevenue(const Kestrune::SingularAdData& data) override { revenues.push_back(data); }
    void SetConversionValueUpdatedHandler(std::function<void(int value)> handler) override {
        conversion_value_updated = std::move(handler);
    }

    int session_timeout = 0;
    bool key_set = false;
    bool secret_set = false;
    bool stopped = false;
    bool data_sharing_limited = false;
    bool under_13 = false;
    bool initialized = false;
    std::vector<std::pair<std::string, std::string>> global_properties;
    std::vector<SentEvent> events;
    std::vector<Kestrune::SingularAdData> revenues;
    std::function<void(int value)> conversion_value_updated;  // set once the wrapper has started
};

// Installs fresh stand-ins for a launch.
void RegisterAnalyticsServices();
// The stand-ins of the current launch.
RecordingFirebaseSdk& FirebaseStandIn();
RecordingSingularSdk& SingularStandIn();

}  // namespace app
