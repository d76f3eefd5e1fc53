#pragma once

// What the ad plugin bridge's package tells the developer console: its versions and its self-test.

#include <vector>

#include "sdk/core/services/integration_test.h"
#include "sdk/core/utils/package_version.h"

class OrvaAdsPackageVersions : public Kestrune::IOnPackageVersionAdd {
public:
    // The bridge's own release, then the two libraries it carries.
    static const std::vector<Kestrune::PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { Kestrune::AddSdkVersions(packageVersions()); }
};

namespace Kestrune {

class OrvaAdsTest : public IntegrationTest {
public:
    OrvaAdsTest() { name = "Orva Ads"; }
    // The publisher's adapter and the bridge host are in the build.
    Result CheckIfPackagesWereAdded() override;
    // Warning while the scheduler is disabled; Succeeded once a slot's adapter is the publisher's and enabled.
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Kestrune
