/*
 * Gathers version providers while statics are initialised, and later lets each hand its fixed list
 * to the developer console through a slot. The registration objects below add factories to one
 * shared list, which Init turns into instances and calls. A version's text forms are also built
 * here.
 */
#include "sdk/core/utils/package_version.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/strings.h"
#include "sdk/core/services/sdk_debug.h"

namespace Kestrune {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

// Registration order stands in for the order of the loaded packages.
std::vector<std::function<std::shared_ptr<IOnPackageVersionAdd>()>>& Providers() {
    // Built on the first call, so a registration at namespace scope in another source file finds a
    // ready list whatever order the statics are initialised in.
    static std::vector<std::function<std::shared_ptr<IOnPackageVersionAdd>()>> providers;
    return providers;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

const PackageVersionProviderRegistration<KestruneBasePackageVersions> kBase;
const PackageVersionProviderRegistration<assetvalidationPackageVersions> kAssetValidation;

}  // namespace

std::string PackageVersion::ToString() const { return fmt::format("{}: {} {}", name, version, GetFormattedDate()); }

std::string PackageVersion::GetFormattedDate() const {
    // The month is checked before it indexes the names: 12 reads kMonths[11], while 0 or 13 gives
    // empty text.
    if (!date || date->month < 1 || date->month > 12) return {};
    return fmt::format("{} {:02}, {}", kMonths[date->month - 1], date->day, date->year);
}

std::string PackageVersion::GetFormattedName() const {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a capital followed by a lowercase letter gets a blank, which keeps runs of capitals
        // together: "SDKDebug" becomes "SDK Debug". A blank put before the first letter is trimmed
        // below.
        if (IsUpper(name[i]) && i + 1 < name.size() && IsLower(name[i + 1])) spaced += ' ';
        spaced += name[i];
    }
    return engine::Trim(engine::ReplaceAll(spaced, "Package", "") + " Package");
}

void PackageVersions::RegisterProvider(std::function<std::shared_ptr<IOnPackageVersionAdd>()> make) {
    Providers().push_back(std::move(make));
}

void PackageVersions::Init() {
    std::vector<CallbackInfo> callbacks;
    // Every instance is made before the first callback runs, so a factory that throws stops Init
    // before any provider has reported.
    for (const auto& make : Providers()) callbacks.push_back({make()});
    for (const CallbackInfo& callback : callbacks) ((*callback.instance).*callback.methodInfo)();
}

void AddSdkVersions(const std::vector<PackageVersion>& package_versions) {
    // With no slot set, the list is dropped, not kept for later.
    if (SDKDebug::Slots::add_sdk_version) SDKDebug::Slots::add_sdk_version(package_versions);
}

const std::vector<PackageVersion>& KestruneBasePackageVersions::packageVersions() {
    static const std::vector<PackageVersion> versions = {{"Kestrune Base", "2.1.111", CalendarDate{2025, 12, 17}}};
    return versions;
}

const std::vector<PackageVersion>& assetvalidationPackageVersions::packageVersions() {
    static const std::vector<PackageVersion> versions = {
        {"Kestrune AssetValidation", "0.0.45", CalendarDate{2025, 4, 23}}};
    return versions;
}

}  // namespace Kestrune
