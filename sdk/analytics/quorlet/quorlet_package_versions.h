#pragma once

// The event-analytics package's version entry; its first two numbers also go into every record.

#include <vector>

#include "sdk/core/utils/package_version.h"

namespace Kestrune::QuorletPackage {

class QuorletPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    static int GetMajorVersion();
    static int GetMinorVersion();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

}  // namespace Kestrune::QuorletPackage
