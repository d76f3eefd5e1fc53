#pragma once

// What the intro package tells the developer console: its version and its self-test.

#include <vector>

#include "sdk/core/services/integration_test.h"
#include "sdk/core/utils/package_version.h"

namespace Kestrune {

class KestruneIntroTrellisPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override { AddSdkVersions(packageVersions()); }
};

class KestruneIntroTest : public IntegrationTest {
public:
    static constexpr std::string_view INTRO_SCENE_NAME = "Kestrune_Intro";

    KestruneIntroTest() { name = "Kestrune Intro Trellis"; }
    // Succeeded when the scene with build index 0 is the intro scene.
    Result CheckIfPackagesWereAdded() override;
};

}  // namespace Kestrune
