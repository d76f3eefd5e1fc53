#include "sdk/analytics/firebase/firebase_test.h"

#include "sdk/analytics/firebase/firebase_sdk.h"
#include "sdk/analytics/firebase/firebase_wrapper.h"
#include "sdk/core/utils/build_classes.h"

namespace Kestrune {

namespace {
const IntegrationTestRegistration kTest{"Kestrune.FirebaseAnalyticsTest",
                                        [] { return std::make_unique<FirebaseAnalyticsTest>(); }};
}  // namespace

// The service's own SDK sits behind our interface: it is in the build when the platform installed one.
IntegrationTest::Result FirebaseAnalyticsTest::CheckIfPackagesWereAdded() {
    return IsClassInBuild("Kestrune.FirebaseWrapper") && FirebaseSdk::Get() ? Result::Succeeded : Result::Failed;
}

IntegrationTest::Result FirebaseAnalyticsTest::CheckIfScriptingSymbolsWereAdded() {
    scripting_define_symbols = {SYMBOL};
    return Result::Succeeded;
}

IntegrationTest::Result FirebaseAnalyticsTest::CheckIfPackagesInitialised() {
    return FirebaseWrapper::is_initialized() ? Result::Succeeded : Result::Failed;
}

}  // namespace Kestrune
