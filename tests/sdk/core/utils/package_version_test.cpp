#include "sdk/core/utils/package_version.h"

#include "sdk/core/services/sdk_debug.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::CalendarDate;
using Kestrune::PackageVersion;

TEST(PackageVersionTest, TextForms) {
    EXPECT_EQ(PackageVersion("Kestrune Base", "2.1.111", CalendarDate{2025, 12, 17}).ToString(),
              "Kestrune Base: 2.1.111 December 17, 2025");
    EXPECT_EQ(PackageVersion("Ads", "1.0").ToString(), "Ads: 1.0 ");
    EXPECT_EQ(PackageVersion("X", "1", CalendarDate{2025, 12, 5}).GetFormattedDate(), "December 05, 2025");

    const std::vector<std::pair<std::string, std::string>> names = {
        {"AdService", "Ad Service Package"},
        {"KestruneBasePackage", "Kestrune Base  Package"},  // the removed word leaves its blank
        {"ABTesting", "AB Testing Package"},
        {"assetvalidation", "assetvalidation Package"},
    };
    for (const auto& [name, formatted] : names) EXPECT_EQ(PackageVersion(name, "1").GetFormattedName(), formatted);
}

TEST(PackageVersionTest, InitHandsEveryProviderToTheConsole) {
    std::vector<std::string> lines;
    Kestrune::SDKDebug::Slots::add_sdk_version = [&](const std::vector<PackageVersion>& versions) {
        for (const PackageVersion& version : versions) lines.push_back(version.ToString());
    };
    Kestrune::PackageVersions::Init();
    Kestrune::SDKDebug::Slots::add_sdk_version = nullptr;
    EXPECT_THAT(lines, testing::IsSupersetOf({"Kestrune Base: 2.1.111 December 17, 2025",
                                              "Kestrune AssetValidation: 0.0.45 April 23, 2025"}));
    // Without a console nothing happens.
    Kestrune::PackageVersions::Init();
}

}  // namespace
}  // namespace tests
