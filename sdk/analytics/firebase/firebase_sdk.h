#pragma once

// The part of the outside analytics service's SDK that the system uses, behind an interface of its own: the
// dependency check, the collection switch and event logging. The app installs the implementation before the first
// scene; without one, nothing is logged and the dependency check never answers.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Kestrune {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                    UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

// A typed event parameter: a text, a 64-bit integer or a double.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;
    // Answers later, on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

class FirebaseSdk {
public:
    static void Set(std::shared_ptr<IFirebaseSdk> sdk);
    static const std::shared_ptr<IFirebaseSdk>& Get();
    // Straight to the SDK, when there is one.
    static void Log(const std::string& name, const std::vector<FirebaseParameter>& parameters);
};

}  // namespace Kestrune
