#pragma once

// The part of the outside attribution service's SDK (its edition for children's apps) that the system uses, behind
// an interface of its own. The SDK's scene component is what the app installs here; without one the wrapper does not
// start. The API key and secret pass through here and are never logged or shown.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrune {

// An ad-revenue report.
struct SingularAdData {
    std::string ad_platform;
    std::string currency;
    double revenue = 0;
    std::optional<std::string> ad_unit_id;
    std::optional<std::string> ad_unit_name;
    std::optional<std::string> impression_id;
    std::optional<std::string> network_name;
    std::optional<std::string> placement_name;
    std::optional<std::string> ad_type;
};

class ISingularSdk {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    virtual ~ISingularSdk() = default;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void SetApiKey(const std::string& key) = 0;
    virtual void SetApiSecret(const std::string& secret) = 0;
    virtual bool ApiKeyAndSecretSet() const = 0;
    virtual void StopAllTracking() = 0;
    virtual bool IsAllTrackingStopped() const = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) = 0;
    virtual void LimitDataSharing(bool limit) = 0;
    virtual void TrackingUnder13() = 0;
    virtual void InitializeSingularSdk() = 0;
    virtual void Event(const std::string& name, const Arguments& arguments = {}) = 0;
    virtual void AdRevenue(const SingularAdData& data) = 0;
    // The SDK calls this whenever it updates the conversion value.
    virtual void SetConversionValueUpdatedHandler(std::function<void(int value)> handler) = 0;
};

class SingularSdk {
public:
    static void Set(std::shared_ptr<ISingularSdk> sdk);
    // The SDK's scene component, or null when it is missing.
    static const std::shared_ptr<ISingularSdk>& Instance();
};

}  // namespace Kestrune
