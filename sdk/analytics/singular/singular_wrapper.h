#pragma once

// The system's side of the outside attribution service: starts its SDK with the key and secret that arrive in the
// app configuration, sends app opens, the first open of an installation, shown-ad milestones and ad revenue. Placed
// in the loader scene's content; its state is static, except the first-open countdown. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "sdk/core/services/analytics_helper.h"
#include "sdk/core/utils/package_version.h"

namespace Kestrune {

class SingularWrapper : public engine::Component {
public:
    static constexpr int SESSION_TIMEOUT = 43200;  // seconds

    double first_open_timeout = 5;  // scaled seconds

    // Start-up hook: starts the SDK when the app configuration is first applied.
    static void AddInitEvent();
    static void Init(const std::string& key, const std::string& secret);
    static bool is_initialized();
    static bool first_open_tracked();

    static void AppOpenEvent();
    static void FirstAppOpenEvent();
    static void TrackEvent(const std::string& name);
    static void TrackAdImpressionEvent(const std::string& network, const std::string& adType, const std::string& count);
    static void TrackAdImpressionMilestoneEvents(const std::string& count);
    static void TrackAdFirst24hImpressions(int days, const std::string& count);
    // The SDK's conversion-value listener.
    static void OnConversionValueUpdated(int value);

    // The device's memory in whole gigabytes, halves to even, at least 1.
    static int RamGigabytes(long long megabytes);

private:
    void OnUpdate() override;
};

// The hub's hook with tracker bit 2.
class SingularAdTracking : public AnalyticsHelper::IOnTrackAdImpressionEvent,
                           public AnalyticsHelper::IOnTrackAdDayImpressionEvents {
public:
    static void Init();
    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::singular; }
    void TrackAdImpressionEvent(const std::string& network, const std::string& adType, const std::string& count,
                                const OptionalText& keyword, const ImpressionData* data) override;
    void TrackAdDayImpressionEvents(int days, const std::string& network, const std::string& adType,
                                    const std::string& count) override;
};

class SingularPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

}  // namespace Kestrune
