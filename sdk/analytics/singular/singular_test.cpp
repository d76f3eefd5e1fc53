/*
 * Turns conditions on the SDK, the wrapper and the app's account into Succeeded or Failed lines.
 * TestIntegration takes the base class's lines, appends the account line and recomputes the header
 * from both. The SDK and initialisation checks read live static state, so their results depend on
 * when the test runs.
 */
#include "sdk/analytics/singular/singular_test.h"

#include "sdk/analytics/singular/singular_sdk.h"
#include "sdk/analytics/singular/singular_wrapper.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/utils/build_classes.h"

namespace Kestrune {

namespace {

const IntegrationTestRegistration kTest{"Kestrune.SingularTest", [] { return std::make_unique<SingularTest>(); }};

// Used only for the label. ACCOUNT_KESTRUNE has no case of its own and takes the default.
const char* AccountName(int account) {
    switch (account) {
        case AppConfig::ACCOUNT_NETTLEWISP: return "Nettlewisp";
        case AppConfig::ACCOUNT_CORVASANT: return "Corvasant";
        case AppConfig::ACCOUNT_QUILLMERE: return "Quillmere";
        default: return "Kestrune";
    }
}

}  // namespace

std::vector<IntegrationTestResult> SingularTest::TestIntegration() {
    std::vector<IntegrationTestResult> lines = IntegrationTest::TestIntegration();
    const IntegrationTestResult account = CheckIfAddedToKestrune();
    lines.push_back(account);
    // The first line is the header. Any base result other than Succeeded becomes Failed here, so
    // no third state survives in it.
    lines[0].result = lines[0].result != Result::Succeeded || account.result != Result::Succeeded ? Result::Failed
                                                                                                  : Result::Succeeded;
    return lines;
}

IntegrationTestResult SingularTest::CheckIfAddedToKestrune() const {
    const int account = AppConfig::account();
    // Quillmere has a name above but is not in this list, so its line reads "Package added to
    // Quillmere game" and fails.
    const bool allowed = account == AppConfig::ACCOUNT_KESTRUNE || account == AppConfig::ACCOUNT_NETTLEWISP ||
                         account == AppConfig::ACCOUNT_CORVASANT;
    return {std::string("Package added to ") + AccountName(account) + " game",
            allowed ? Result::Succeeded : Result::Failed};
}

IntegrationTest::Result SingularTest::CheckIfConfigsWereLoaded() {
    const std::shared_ptr<ISingularSdk>& sdk = SingularSdk::Instance();
    return sdk && sdk->ApiKeyAndSecretSet() ? Result::Succeeded : Result::Failed;
}

// The service's own SDK sits behind our interface: it is in the build when the platform installed one.
IntegrationTest::Result SingularTest::CheckIfPackagesWereAdded() {
    // The text must stay equal to the name registered in singular_wrapper.cpp.
    return IsClassInBuild("Kestrune.SingularWrapper") && SingularSdk::Instance() ? Result::Succeeded : Result::Failed;
}

IntegrationTest::Result SingularTest::CheckIfScriptingSymbolsWereAdded() {
    scripting_define_symbols = {SYMBOL};
    return Result::Succeeded;
}

IntegrationTest::Result SingularTest::CheckIfPackagesInitialised() {
    // Stays Failed when Init stopped early, for example on an empty key or secret.
    return SingularWrapper::is_initialized() ? Result::Succeeded : Result::Failed;
}

}  // namespace Kestrune
