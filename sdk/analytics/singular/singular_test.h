#pragma once

// The attribution service's self-test: its wrapper and SDK are in the build, the key and secret arrived, the SDK
// started, and the app belongs to an account that may carry it.

#include <string>
#include <vector>

#include "sdk/core/services/integration_test.h"

namespace Kestrune {

class SingularTest : public IntegrationTest {
public:
    static constexpr const char* SYMBOL = "GEN_SINGULAR";

    SingularTest() {
        name = "Singular";
        needed_scripting_symbols = {SYMBOL};
    }
    // The base's lines and the account line; the header fails when either does not succeed.
    std::vector<IntegrationTestResult> TestIntegration() override;
    IntegrationTestResult CheckIfAddedToKestrune() const;
    // Only whether the key and secret are set; their values are never listed.
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Kestrune
