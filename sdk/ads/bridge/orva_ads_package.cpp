/*
 * Registers the ad bridge with the developer console through two objects built at static
 * initialisation: its version list and a factory for its self-test. One check of the test asks
 * whether the adapter and host classes are in the build, the other looks through the scheduler's
 * slots for a live, enabled adapter of this service.
 */
#include "sdk/ads/bridge/orva_ads_package.h"

#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_service.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/core/utils/build_classes.h"

namespace {

const Kestrune::PackageVersionProviderRegistration<OrvaAdsPackageVersions> kVersions;
const Kestrune::IntegrationTestRegistration kTest{"Kestrune.OrvaAdsTest",
                                                  [] { return std::make_unique<Kestrune::OrvaAdsTest>(); }};

}  // namespace

const std::vector<Kestrune::PackageVersion>& OrvaAdsPackageVersions::packageVersions() {
    static const std::vector<Kestrune::PackageVersion> versions{
        {"Kestrune OrvaAds", "2.1.23", Kestrune::CalendarDate{2025, 12, 8}},
        {"Google Exoplayer SDK", "2.12.1"},
        {"Android GIF Drawable", "1.2.24"},
    };
    return versions;
}

namespace Kestrune {

IntegrationTest::Result OrvaAdsTest::CheckIfPackagesWereAdded() {
    // One absent class fails the check; the first name must match the one registered by
    // kBuildClass beside the adapter.
    for (const char* full_name : {"Kestrune.Ads.OrvaAdsWrapper", "Kestrune.Ads.OrvaAds"}) {
        if (!IsClassInBuild(full_name)) return Result::Failed;
    }
    return Result::Succeeded;
}

IntegrationTest::Result OrvaAdsTest::CheckIfPackagesInitialised() {
    if (AdServices::state() == AdServices::STATE_DISABLED) return Result::Warning;
    for (const std::shared_ptr<AdData>& slot : AdServices::unique_ads) {
        // A slot holds its adapter weakly, so one whose adapter is gone is passed over.
        const std::shared_ptr<AdService> service = slot->ad_service.lock();
        if (service && service->state == AdService::STATE_ENABLED &&
            service->service_id == AdService::SERVICE_ORVAADS) {
            return Result::Succeeded;
        }
    }
    return Result::Failed;
}

}  // namespace Kestrune
