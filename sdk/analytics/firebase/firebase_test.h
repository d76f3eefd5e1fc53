#pragma once

// The outside analytics service's self-test: its wrapper and an SDK are in the build, and the wrapper started.

#include "sdk/core/services/integration_test.h"

namespace Kestrune {

class FirebaseAnalyticsTest : public IntegrationTest {
public:
    static constexpr const char* SYMBOL = "GEN_FIREBASE_ANALYTICS";

    FirebaseAnalyticsTest() {
        name = "Firebase Analytics";
        needed_scripting_symbols = {SYMBOL};
    }
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Kestrune
