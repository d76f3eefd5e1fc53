#pragma once

// The event-analytics service's self-test: the service has initialised.

#include "sdk/core/services/integration_test.h"

namespace Kestrune::QuorletPackage {

class QuorletTest : public IntegrationTest {
public:
    static constexpr const char* SYMBOL = "GEN_QUORLET";

    QuorletTest() {
        name = "Quorlet";
        needed_scripting_symbols = {SYMBOL};
    }
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace Kestrune::QuorletPackage
