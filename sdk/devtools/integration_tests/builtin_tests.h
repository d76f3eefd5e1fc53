#pragma once

// The self-tests that every build runs, and the two that a data file may ask for by name: "Kestrune.DummyTest" (a
// test of the machinery) and "Kestrune.assetvalidationTest".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/services/integration_test.h"

namespace Kestrune {

// A generator setting is on when the first data entry with that argument is enabled.
bool FirstSettingOn(const IntegrationTest& _test, std::string_view _argument);
// ... or, for the default packages, when any such entry is enabled.
bool AnySettingOn(const IntegrationTest& _test, std::string_view _argument);

class CompliantIntegrationTest : public IntegrationTest {
public:
    CompliantIntegrationTest() { name = "Compliant Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class DefaultPackagesIntegrationTest : public IntegrationTest {
public:
    static constexpr std::string_view ENGINE_ANALYTICS_NAME = "Engine Analytics";
    DefaultPackagesIntegrationTest() { name = "Default Packages Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class AdServicesIntegrationTest : public IntegrationTest {
public:
    static const std::vector<std::string> WARNING_LOCATIONS;
    // AdLocation.all_locations, filled when the ad services are built in.
    static inline std::function<std::vector<std::string>()> all_locations;

    AdServicesIntegrationTest() { name = "Ad Services Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;

private:
    std::vector<IntegrationTestResult> location_lines;  // kept once computed from a present list
};

class AdvertisingIDIntegrationTest : public IntegrationTest {
public:
    static constexpr std::string_view AD_ID_PERMISSION = "com.google.android.gms.permission.AD_ID";
    AdvertisingIDIntegrationTest() { name = "Advertising ID Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class AndroidApiLevelTest : public IntegrationTest {
public:
    static const std::vector<std::string> ALLOWED_VERSIONS;
    AndroidApiLevelTest() { name = "Android API Level Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class assetvalidationTest : public IntegrationTest {
public:
    assetvalidationTest() { name = "assetvalidation"; }
};

class DummyTest : public IntegrationTest {
public:
    DummyTest();
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Kestrune
