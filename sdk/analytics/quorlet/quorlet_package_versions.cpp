/*
 * Keeps the package's version entry and reads its major and minor numbers out of the version text.
 */
#include "sdk/analytics/quorlet/quorlet_package_versions.h"

#include <cstdlib>
#include <string>

namespace Kestrune::QuorletPackage {
namespace {

// Steps past one dot for each index; atoi stops at the next dot, so "2.1.19" gives 2 for index 0
// and 1 for index 1.
int VersionPart(int index) {
    const std::string& version = QuorletPackageVersions::packageVersions().front().version;
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = version.find('.', start) + 1;
    return std::atoi(version.c_str() + start);
}

const PackageVersionProviderRegistration<QuorletPackageVersions> kRegistration;

}  // namespace

const std::vector<PackageVersion>& QuorletPackageVersions::packageVersions() {
    static const std::vector<PackageVersion> versions{{"Kestrune Quorlet", "2.1.19", CalendarDate{2025, 10, 13}}};
    return versions;
}

int QuorletPackageVersions::GetMajorVersion() { return VersionPart(0); }
int QuorletPackageVersions::GetMinorVersion() { return VersionPart(1); }

}  // namespace Kestrune::QuorletPackage
