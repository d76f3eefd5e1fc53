/*
 * Keeps one component alive for the whole run and drives the SDK through it: OnCreate claims the
 * live instance and starts the services, OnUpdate ticks them, and the pause and quit hooks pass
 * the event on. Services behind EntrySlots are reached through optional functions, so an unset
 * slot is skipped. The overlay follows the ad state read each frame.
 */
#include "sdk/core/entry/kestrune.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "sdk/core/abtest/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/entry_slots.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/system_utils.h"

namespace Kestrune {
namespace {

// Refs die with their targets, so these need no reset.
engine::Ref<Kestrune> live_instance;
engine::Ref<engine::Object> overlay;

// Calling an empty std::function throws std::bad_function_call, hence the test.
void Run(const std::function<void()>& slot) {
    if (slot) slot();
}

}  // namespace

engine::Ref<Kestrune> Kestrune::instance() { return live_instance; }
engine::Ref<engine::Object> Kestrune::adOverlay() { return overlay; }

void Kestrune::SetOverlay(bool _active) {
    if (overlay && overlay->IsActiveSelf() != _active) overlay->SetActive(_active);
}

void Kestrune::OnCreate() {
    // A later copy must leave before it looks up the overlay or starts services; otherwise it
    // would replace the shared ref and start everything twice.
    if (live_instance) {
        engine::DestroyNow(engine::Ref<engine::Object>(&object()));
        return;
    }
    overlay = object().Find(AD_OVERLAY_NAME);
    SetOverlay(false);
    // Set before StartServices, so a service that asks for instance() during start-up gets this
    // one.
    live_instance = this;
    object().SetParent({});
    engine::Scenes::KeepAcrossLoads(object());
    StartServices();
}

void Kestrune::StartServices() {
    OrvaLogger::Log("Bundle ID: " + Utils::SystemUtils::GetBundleID() +
                    ", platform: " + engine::Device::PlatformName() + ", package version: 2021-02-25");
    SavedData::Init(false);
    AppConfig::Init();
    ABTesting::Init();
    Run(EntrySlots::ad_services_init);
    Run(EntrySlots::ads_per_minute_init);
    Run(EntrySlots::fps_init);
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
}

void Kestrune::OnUpdate() {
    if (live_instance.get() != this) return;
    SavedData::Update();
    AppConfig::Update();
    Run(EntrySlots::ad_services_update);
    Run(EntrySlots::ads_per_minute_update);
    Run(EntrySlots::fps_update);
    // Read after the ad services update, so the overlay matches the state that update left; an
    // unset slot counts as state 0.
    const int ad_state = EntrySlots::ad_services_state ? EntrySlots::ad_services_state() : 0;
    SetOverlay(ad_state == EntrySlots::AD_STATE_SHOWING_AD);
}

void Kestrune::OnAppPause(bool paused) {
    if (live_instance.get() != this) return;
    Run(EntrySlots::ads_per_minute_on_quit);
    if (EntrySlots::ad_services_on_pause) EntrySlots::ad_services_on_pause(paused);
}

void Kestrune::OnAppQuit() {
    if (live_instance.get() != this) return;
    // Runs before Save, so values the slot puts into SavedData are part of that save.
    Run(EntrySlots::ads_per_minute_on_quit);
    SavedData::Save();
}

}  // namespace Kestrune
