#include "sdk/core/entry/intro_package.h"

#include "engine/core/scenes.h"

namespace Kestrune {
namespace {

const PackageVersionProviderRegistration<KestruneIntroTrellisPackageVersions> kRegistration;

}  // namespace

const std::vector<PackageVersion>& KestruneIntroTrellisPackageVersions::packageVersions() {
    static const std::vector<PackageVersion> versions{{"Kestrune Intro Trellis", "2.1.1", CalendarDate{2025, 3, 12}}};
    return versions;
}

IntegrationTest::Result KestruneIntroTest::CheckIfPackagesWereAdded() {
    return engine::Scenes::NameOf(0) == INTRO_SCENE_NAME ? Result::Succeeded : Result::Failed;
}

}  // namespace Kestrune
