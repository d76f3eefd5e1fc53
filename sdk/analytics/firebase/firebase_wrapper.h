#pragma once

// The system's side of the outside analytics service: starts its SDK, switches data collection by the app
// configuration's country gate once the configuration has loaded, and logs events after that. Placed in the loader
// scene's content; it makes itself a root object kept across scene loads. Its state is static; main thread.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "sdk/analytics/firebase/firebase_sdk.h"
#include "sdk/core/services/analytics_helper.h"
#include "sdk/core/utils/package_version.h"

namespace Kestrune {

class FirebaseWrapper : public engine::Component {
public:
    static constexpr std::string_view CUSTOM_EVENT_NAME = "custom_event";
    static constexpr int TASK_DELAY_TIME = 1000;  // milliseconds between polls

    DependencyStatus dependency_status = DependencyStatus::UnavailableOther;

    static bool is_initialized();
    static bool analytics_enabled();

    // Waits, a second at a time, for the initialisation; then logs while collection is on, else drops it.
    static void LogEvent(const std::string& name, std::vector<FirebaseParameter> parameters = {});
    static void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                           double value);
    static void TrackGenericEvent(const std::string& name);
    static void TrackAdImpressionEvent(const std::string& network, const std::string& adType, const std::string& count,
                                       const ImpressionData* data);
    static void TrackAdImpressionMilestoneEvents(const std::string& count);
    static void TrackAdImpressionDay(const std::string& day);
    static void TrackAdFirst24hImpressions(int days, const std::string& count);

    // The code upper-cased when it is one of the accepted currencies, else "USD".
    static std::string WhitelistedCurrency(std::string_view code);

private:
    void OnStart() override;
    void OnDependencies(DependencyStatus status);
    engine::Routine WaitForConfig();
};

// The hub's hook with tracker bit 1.
class FirebaseAdTrackingListener : public AnalyticsHelper::IOnTrackAdImpressionEvent,
                                   public AnalyticsHelper::IOnTrackAdDayImpressionEvents {
public:
    static void Init();
    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::firebase; }
    void TrackAdImpressionEvent(const std::string& network, const std::string& adType, const std::string& count,
                                const OptionalText& keyword, const ImpressionData* data) override;
    void TrackAdDayImpressionEvents(int days, const std::string& network, const std::string& adType,
                                    const std::string& count) override;
};

class FirebaseAnalyticsPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

class FirebaseCorePackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

}  // namespace Kestrune
