/*
 * Shows each ad slot with its load state and lets the user show a loaded ad or switch the slot's
 * service on and off. ContentAds polls in OnUpdate behind a status line until the config is loaded
 * and the ad services are enabled, then replaces that line with one row per slot and stops
 * polling. From then on each row refreshes itself from the slot it shares with the scheduler. A
 * slot refers to its service weakly, so each use locks it and allows for its absence.
 */
#include "sdk/devtools/service_tabs/content_ads.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_service.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/ads/slots/ad_location.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/devtools/service_tabs/number_format.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string AdServiceData::Title(const AdData& _ad) {
    const std::shared_ptr<AdService> service = _ad.ad_service.lock();
    const std::string title = service && service->title ? *service->title : std::string();
    std::string max_attempts = "unlimited";
    std::string loads_left = "unlimited";
    bool loads_remain = true;
    // A negative maximum means no limit. With a maximum of 3 and attempt 1, the title reads "max
    // load attempts: 3, loads left: 2".
    if (_ad.max_attempts >= 0) {
        max_attempts = std::to_string(_ad.max_attempts);
        // A negative attempt counts as none used: a maximum of 3 with attempt -1 gives 3 left, not
        // 4.
        const int left = _ad.attempt < 0 ? _ad.max_attempts : _ad.max_attempts - _ad.attempt;
        loads_left = std::to_string(left);
        loads_remain = _ad.max_attempts - _ad.attempt > 0;
    }
    std::string next_load = "0.00s";
    // Only an empty slot waits for a load; in other states the time stays "0.00s". An empty slot
    // with 3 of 3 attempts used shows "next session" instead of a time.
    if (_ad.state == AdData::STATE_EMPTY) {
        next_load = loads_remain ? UpToTwoDecimals(_ad.preload_timeout) + "s" : "next session";
    }
    return title + ", type: " + _ad.type + ", max load attempts: " + max_attempts + ", loads left: " + loads_left +
           ", next load: " + next_load + ".";
}

void AdServiceData::OnUpdate() {
    if (ad_data) UpdateTexts();
}

// Needs ad_data to be set, as it is read without a check: OnUpdate tests it, and CreateRows
// assigns it just before the call.
void AdServiceData::UpdateTexts() {
    if (title_text) title_text->SetText(Title(*ad_data));
    if (ad_state_button_text && ad_state_button_image) {
        switch (ad_data->state) {
            case AdData::STATE_LOADING:
                ad_state_button_text->SetText("Loading");
                ad_state_button_image->SetColor(COLOR_YELLOW);
                break;
            case AdData::STATE_LOADED:
                ad_state_button_text->SetText("Loaded");
                ad_state_button_image->SetColor(COLOR_GREEN);
                break;
            default:
                ad_state_button_text->SetText("Empty");
                ad_state_button_image->SetColor(COLOR_WHITE);
                break;
        }
    }
    const std::shared_ptr<AdService> service = ad_data->ad_service.lock();
    // A service that is gone looks like a disabled one, but then a click on the switch has no
    // effect.
    const bool enabled = service && service->state == AdService::STATE_ENABLED;
    if (disable_button_text) disable_button_text->SetText(enabled ? "Disable" : "Enable");
    if (disable_button_image) disable_button_image->SetColor(enabled ? COLOR_WHITE : COLOR_RED);
}

void AdServiceData::ShowAd() {
    if (!ad_data || ad_data->state != AdData::STATE_LOADED) return;
    const std::shared_ptr<AdService> service = ad_data->ad_service.lock();
    // The active service and its location are recorded only once the service reports that the ad
    // is showing; a refusal leaves the former values in place.
    if (!service || !service->ShowAd(ad_data)) return;
    AdServices::active_service = service;
    service->location_showing = ad_data->ad_location.lock();
}

// The state belongs to the service, so all rows whose slots share it change together on their next
// update.
void AdServiceData::TogleAdService() {
    if (!ad_data) return;
    if (const std::shared_ptr<AdService> service = ad_data->ad_service.lock()) {
        service->state =
            service->state == AdService::STATE_ENABLED ? AdService::STATE_DISABLED : AdService::STATE_ENABLED;
    }
}

// Builds a stand-alone location for the debug console keyword, with its ids, fill rate and
// priority at 0. The slot is not linked back to it: ShowAd reads the slot's weak ad_location, so a
// caller must set that link and keep the returned pointer alive.
std::shared_ptr<AdLocation> AdServiceData::GenerateDebugAdLocation(const std::shared_ptr<AdData>& _ad) {
    auto location = std::make_shared<AdLocation>();
    location->keyword = std::make_shared<AdLocationKeyword>(AdLocation::KEYWORD_DEBUG_CONSOLE.getKeyword());
    location->location_id = 0;
    location->campaign_id = 0;
    location->ad_id = 0;
    location->fill_rate = 0;
    location->priority = 0;
    location->ad = _ad;
    return location;
}

void ContentAds::OnCreate() {
    if (status_text_template && scroll_panel) {
        loadingAppConfigText = engine::Instantiate(status_text_template, scroll_panel).Get<engine::Text>();
    }
}

void ContentAds::OnEnable() {
    // Resets only the horizontal scroll to the left edge; the vertical position survives switching
    // tabs.
    if (scroll_rect) scroll_rect->SetNormalizedPosition({0, scroll_rect->NormalizedPosition().y});
}

void ContentAds::OnUpdate() {
    if (!waitingForAppConfig) return;
    const auto status = [this](const char* text) {
        if (loadingAppConfigText) loadingAppConfigText->SetText(text);
    };
    // Each unfinished state returns with the waiting flag still set, so a config that loads after
    // a failure is still picked up.
    switch (AppConfig::state()) {
        case AppConfig::STATE_LOADING: status("Loading AppConfig..."); return;
        case AppConfig::STATE_FAILED: status("Failed to load AppConfig."); return;
        case AppConfig::STATE_DISABLED: status("AppConfig is disabled."); return;
        default: break;
    }
    if (AdServices::state() != AdServices::STATE_ENABLED) {
        // A state that is neither enabled nor disabled counts as still loading.
        status(AdServices::state() != AdServices::STATE_DISABLED ? "Loading ad services" : "Ad services are disabled.");
        return;
    }
    // Removed before the rows are added, or the status line would stay above them in the same
    // list.
    if (loadingAppConfigText) engine::DestroyNow(Ref<engine::Object>(loadingAppConfigText->object()));
    UpdateInfo();
    CreateRows();
    // Ends the polling for good, so the rows are built once and a slot added later gets none.
    waitingForAppConfig = false;
}

void ContentAds::CreateRows() {
    if (!row_template || !scroll_panel) return;
    for (const std::shared_ptr<AdData>& slot : AdServices::unique_ads) {
        const Ref<AdServiceData> row = engine::Instantiate(row_template, scroll_panel).Get<AdServiceData>();
        row->ad_data = slot;
        // Fills the row at once, so the template's default texts do not show until its first
        // update.
        row->UpdateTexts();
    }
}

// Writes a snapshot: a later change of the privacy settings appears only after another call.
void ContentAds::UpdateInfo() {
    if (!consentAgeInfo) return;
    consentAgeInfo->SetText(std::string("Age over kids protection limit: ") +
                            TrueFalse(PrivacySettings::age_over_kids_protection_limit()) +
                            "\nConsent to collect data: " + TrueFalse(PrivacySettings::consent_to_collect_data()));
}

void ContentAds::UpdateLastAdInfo(const std::string& _text) {
    if (lastAdInfoText) lastAdInfoText->SetText(_text);
}

}  // namespace Kestrune::Utils::Debug::Console
