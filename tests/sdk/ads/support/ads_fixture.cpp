/*
 * Builds ad configurations and runs the ad scheduler on them for the tests. A test stores a
 * configuration and registers fake networks, then Start loads saved data, applies the
 * configuration, initialises the scheduler and adds a component that updates it each frame. The
 * constructor and destructor install and clear the static slots through which other parts of the
 * SDK are called.
 */
#include "tests/sdk/ads/support/ads_fixture.h"
#include "sdk/core/services/sdk_debug.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/entry_slots.h"

namespace tests {
namespace {

// Stands in for the SDK's entry component, which calls the scheduler every frame.
class SchedulerDriver : public engine::Component {
    void OnUpdate() override { AdServices::Update(); }
};

}  // namespace

// Campaign and ad ids are fixed at 1, so ads built here can be told apart by network, key, type
// and priority, not by id.
AppConfigAd ConfiguredAd(int network, const std::string& key, const std::string& type, int priority, bool enabled) {
    return {.campaign_id = 1,
            .ad_id = 1,
            .ad_network_id = network,
            .fill_rate = 100,
            .priority = priority,
            .enabled = enabled,
            .key = key,
            .key_no_comp = "",
            .type = type};
}

AppConfigAdNetwork ConfiguredNetwork(int network, const std::string& title, bool allow_no_comp) {
    Kestrune::AppConfigAdNetworkSettings settings;
    settings.enabled = true;
    settings.allow_no_comp = allow_no_comp;
    return {.ad_network_id = network, .keyword = "net", .title = title, .settings = settings};
}

AdsTest::AdsTest() {
    // The privacy settings hold the scheduler through the entry component's slot.
    Kestrune::EntrySlots::ad_services_set_state = [](int state) { AdServices::setState(state); };
}

AdsTest::~AdsTest() {
    // The slots are static and outlive the fixture. Those a test has set are cleared here too, or
    // the next test would call into objects that are gone.
    Kestrune::EntrySlots::ad_services_set_state = nullptr;
    Kestrune::AdAnalyticsSlots::increase_ad_impression_counter = nullptr;
    Kestrune::AdAnalyticsSlots::track_ad_impressions = nullptr;
    Kestrune::AdAnalyticsSlots::track_ad_revenue = nullptr;
    Kestrune::AdAnalyticsSlots::track_ad_click = nullptr;
    Kestrune::AdAnalyticsSlots::track_ad_finished = nullptr;
    Kestrune::AdAnalyticsSlots::track_ad_loaded = nullptr;
    Kestrune::AdAnalyticsSlots::track_ad_misconfiguration = nullptr;
    Kestrune::SDKDebug::Slots::console_exists = nullptr;
    Kestrune::SDKDebug::Slots::console_open = nullptr;
    Kestrune::SDKDebug::Slots::update_last_ad_info = nullptr;
    Kestrune::SDKDebug::Slots::show_error_text = nullptr;
    Kestrune::SDKDebug::Slots::replace_tab = nullptr;
}

// Nothing reaches the app configuration yet; that happens in ApplyConfig, so a test can still edit
// the shared object until then.
void AdsTest::Configure(std::shared_ptr<AdConfig> configuration) { config = std::move(configuration); }

void AdsTest::ApplyConfig() {
    Kestrune::SavedData::Init();
    // The empty document is loaded first and the test's sections are assigned over the result.
    // With no configuration set, what the empty document gives is left in place.
    ASSERT_TRUE(Kestrune::AppConfig::InitData("{}"));
    if (!config) return;
    Kestrune::AppConfig::settings = config->settings;
    Kestrune::AppConfig::ads = config->ads;
    Kestrune::AppConfig::ad_networks = config->ad_networks;
    Kestrune::AppConfig::info.country = config->country;
}

std::shared_ptr<AdsTest::AdConfig> AdsTest::RewardedConfig() {
    auto configuration = std::make_shared<AdConfig>();
    configuration->settings.ads_enabled = true;
    configuration->settings.rewarded_ads_enabled = true;
    configuration->ad_networks.push_back(ConfiguredNetwork(AdService::SERVICE_ORVAADS));
    // The location list is optional and must exist before anything is pushed into it. A test can
    // reset it to stand for a configuration without locations.
    configuration->ads.emplace();
    configuration->ads->push_back({.keyword = "watch_ad_button",
                                   .location_id = 1,
                                   .ad = {ConfiguredAd(AdService::SERVICE_ORVAADS, "video_key", "video")}});
    return configuration;
}

std::shared_ptr<FakeAdService> AdsTest::Register(int network) {
    auto service = std::make_shared<FakeAdService>(network);
    // The test gets the same object the scheduler was given, so changing its answer later affects
    // the loads that follow.
    AdServices::RegisterAdService(service);
    return service;
}

bool AdsTest::Tap(std::string_view name) {
    const engine::Ref<engine::Object> found = engine::Scenes::FindByName(name);
    // A missing object and an object without a rectangle both end as null, so Tap returns false
    // without sending any touch.
    const engine::Ref<engine::RectTransform> rect = found ? found->Get<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    const engine::Vec2 center = rect->ScreenRect().Center();
    engine::InputFeed::TouchDown(0, center);
    // The frame between the two touches lets the press be seen before the release; the frame after
    // the release lets the widget react before Tap returns.
    RunFrames(1);
    engine::InputFeed::TouchUp(0, center);
    RunFrames(1);
    return true;
}

void AdsTest::Start() {
    Kestrune::SavedData::Init();
    // When the configuration is held back, the scheduler starts without it and the test calls
    // ApplyConfig itself later.
    if (!hold_config) ApplyConfig();
    AdServices::Init();
    // The driver is added after Init, so no Update can run on a scheduler that has not been
    // initialised.
    engine::NewObject("Kestrune").Add<SchedulerDriver>();
    RunFrames(1);
}

}  // namespace tests
