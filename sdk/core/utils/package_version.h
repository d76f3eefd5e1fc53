#pragma once

// What each SDK package tells the developer console about itself: its name, version and release date. Every package
// has exactly one provider, registered at namespace scope; PackageVersions::Init calls them all when the console
// starts.
//
//   const PackageVersionProviderRegistration<KestruneBasePackageVersions> kRegistration;

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;
};

struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<CalendarDate> date;

    PackageVersion(std::string name, std::string version, std::optional<CalendarDate> date = std::nullopt)
        : name(std::move(name)), version(std::move(version)), date(date) {}

    // "Kestrune Base: 2.1.111 December 17, 2025"; without a date it ends in one blank.
    std::string ToString() const;
    // "April 23, 2025", or empty without a date.
    std::string GetFormattedDate() const;
    // "AdService" gives "Ad Service Package".
    std::string GetFormattedName() const;
};

class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    virtual void OnPackageVersionAdd() = 0;
};

class PackageVersions {
public:
    struct CallbackInfo {
        std::shared_ptr<IOnPackageVersionAdd> instance;
        void (IOnPackageVersionAdd::*methodInfo)() = &IOnPackageVersionAdd::OnPackageVersionAdd;
    };

    // Makes one instance of every registered provider, in registration order, and calls each. A provider's error
    // stops the rest and reaches the caller.
    static void Init();

    static void RegisterProvider(std::function<std::shared_ptr<IOnPackageVersionAdd>()> make);
};

template <class Provider>
struct PackageVersionProviderRegistration {
    PackageVersionProviderRegistration() {
        PackageVersions::RegisterProvider([] { return std::make_shared<Provider>(); });
    }
};

// Hands the list to the developer console (DebugConsole.AddSDKVersion).
void AddSdkVersions(const std::vector<PackageVersion>& package_versions);

class KestruneBasePackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

class assetvalidationPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

}  // namespace Kestrune
