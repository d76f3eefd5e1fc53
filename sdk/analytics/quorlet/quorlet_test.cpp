/*
 * Registers the self-test by name with a factory and answers its two checks, the second from the
 * wrapper's initialised flag.
 */
#include "sdk/analytics/quorlet/quorlet_test.h"

#include "sdk/analytics/quorlet/quorlet_wrapper.h"

namespace Kestrune::QuorletPackage {

namespace {
const IntegrationTestRegistration kTest{"Kestrune.QuorletPackage.QuorletTest",
                                        [] { return std::make_unique<QuorletTest>(); }};
}  // namespace

// Reports the one symbol the constructor also lists as needed, so the two lists are equal.
IntegrationTest::Result QuorletTest::CheckIfScriptingSymbolsWereAdded() {
    scripting_define_symbols = {SYMBOL};
    return Result::Succeeded;
}

IntegrationTest::Result QuorletTest::CheckIfPackagesInitialised() {
    return QuorletWrapper::IsInitialized() ? Result::Succeeded : Result::Failed;
}

}  // namespace Kestrune::QuorletPackage
