/*
 * Keeps the one installed SDK for the whole program and forwards events to it; with none
 * installed, Log drops the event.
 */
#include "sdk/analytics/firebase/firebase_sdk.h"

#include "engine/core/static_reset.h"

namespace Kestrune {
namespace {

std::shared_ptr<IFirebaseSdk> g_sdk;
const engine::StaticReset kReset{[] { g_sdk.reset(); }};

}  // namespace

void FirebaseSdk::Set(std::shared_ptr<IFirebaseSdk> sdk) { g_sdk = std::move(sdk); }
// Refers to the stored pointer itself, so a later Set shows through it; copy the pointer to keep
// an SDK alive.
const std::shared_ptr<IFirebaseSdk>& FirebaseSdk::Get() { return g_sdk; }

void FirebaseSdk::Log(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    if (g_sdk) g_sdk->LogEvent(name, parameters);
}

}  // namespace Kestrune
