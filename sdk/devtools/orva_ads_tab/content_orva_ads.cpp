/*
 * Drives a console tab on top of the OrvaAds bridge: button and switch handlers forward straight
 * to it, while the filter and campaign texts are filled from answers that arrive later. Creation
 * requests both texts and copies the configured capping states into the switches. After that, each
 * update compares the AdServices flag with the copy kept here; when it turns true, the matching
 * slots are gathered into ads, and their cached state then colours the buttons. Widget references
 * may be empty, so they are tested before use.
 */
#include "sdk/devtools/orva_ads_tab/content_orva_ads.h"

#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "sdk/ads/bridge/orva_ads.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_service.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/core/config/app_config.h"

namespace Kestrune::Utils::Debug {

using engine::Ref;
using Kestrune::Ads::OrvaAds;

void ContentOrvaAds::OnCreate() {
    ads.clear();
    RefreshTargetCampaign();
    RefreshFilters();
    InitCappingToggleState();
}

// Returns at once; the callback writes the line when the answer comes. It captures a Ref instead
// of a bare this and tests it first, so an answer that outlasts the tab touches nothing.
void ContentOrvaAds::RefreshTargetCampaign() {
    const Ref<ContentOrvaAds> self(*this);
    OrvaAds::GetTargetAdCampaign().Then([self](const Ads::PendingResult<std::string>& campaign) {
        try {
            if (self) UpdateText(self->target_campaign_text, {campaign.Get()});
        } catch (const std::exception&) {
            // The plugin could not answer: the line keeps what it showed.
        }
    });
}

// Works like RefreshTargetCampaign, but the answer is already a list, so UpdateText shows one
// filter per line.
void ContentOrvaAds::RefreshFilters() {
    const Ref<ContentOrvaAds> self(*this);
    OrvaAds::GetFilters().Then([self](const Ads::PendingResult<std::vector<std::string>>& filters) {
        try {
            if (self) UpdateText(self->ad_filters_list_text, filters.Get());
        } catch (const std::exception&) {
            // The plugin could not answer: the list keeps what it showed.
        }
    });
}

// Without loaded settings the switches keep the state they were built with.
void ContentOrvaAds::InitCappingToggleState() {
    if (!AppConfig::settings) return;
    const AppConfigSettings& settings = *AppConfig::settings;
    // Set without a notice: the plugin already has these from the configuration.
    if (campaign_capping_toggle)
        campaign_capping_toggle->SetIsOn(settings.orva_ads_capping_campaign_capping_enabled, false);
    if (creative_capping_toggle)
        creative_capping_toggle->SetIsOn(settings.orva_ads_capping_creative_capping_enabled, false);
    if (game_capping_toggle) game_capping_toggle->SetIsOn(settings.orva_ads_capping_game_capping_enabled, false);
}

void ContentOrvaAds::OnToggleCampaignCapping(bool _enabled) { OrvaAds::orvaAds().SetCampaignCappingState(_enabled); }
void ContentOrvaAds::OnToggleCreativeCapping(bool _enabled) { OrvaAds::orvaAds().SetCreativeCappingState(_enabled); }
void ContentOrvaAds::OnToggleGameCapping(bool _enabled) { OrvaAds::orvaAds().SetGameCappingState(_enabled); }

namespace {
// Takes a pointer to an OrvaAds member, so the four cached-ad buttons share one check. With no
// host instance a click does nothing.
template <class F>
void OnHost(F call) {
    if (const Ref<OrvaAds> host = OrvaAds::instance()) ((*host).*call)();
}
}  // namespace

void ContentOrvaAds::OnClickCachedInterstitialButton() { OnHost(&OrvaAds::ShowCachedInterstitial); }
void ContentOrvaAds::OnClickCachedInterstitialVideoButton() { OnHost(&OrvaAds::ShowCachedInterstitialVideo); }
void ContentOrvaAds::OnClickCachedRewardedVideoButton() { OnHost(&OrvaAds::ShowCachedRewardedVideo); }
void ContentOrvaAds::OnClickCachedPlayableButton() { OnHost(&OrvaAds::ShowCachedPlayable); }

void ContentOrvaAds::ShowMessage(const std::string& _text, engine::Color _color) {
    if (!action_message) return;
    action_message->SetText(_text);
    action_message->SetColor(_color);
}

// Blank or all-space input gets the red message and false. The trim serves this test alone:
// callers go on with the text as typed. The success message appears before the caller contacts the
// bridge, so it speaks for the input only.
bool ContentOrvaAds::ValidateInput(const std::string& input, const std::string& success_message,
                                   const std::string& failed_message) {
    if (engine::Trim(input).empty()) {
        ShowMessage(failed_message, error_message_color);
        return false;
    }
    ShowMessage(success_message, successful_message_color);
    return true;
}

// Replaces the whole text, ending each line with a newline: {"a", "b"} becomes "a\nb\n", and an
// empty list blanks the widget.
void ContentOrvaAds::UpdateText(const Ref<engine::Text>& _text, const std::vector<std::string>& _lines) {
    if (!_text) return;
    std::string text;
    for (const std::string& line : _lines) text += line + "\n";
    _text->SetText(text);
}

// A missing input field counts as empty text and is turned down by ValidateInput. The list is
// requested again either way, so it follows what the bridge holds and not what was typed.
void ContentOrvaAds::OnAddFilter() {
    const std::string text = input_ad_filter ? input_ad_filter->GetText() : std::string();
    if (ValidateInput(text, "Successfully added filter.", "Ad Filter cannot be empty.")) OrvaAds::AddFilter(text);
    RefreshFilters();
}

void ContentOrvaAds::OnRemoveFilter() {
    const std::string text = input_ad_filter ? input_ad_filter->GetText() : std::string();
    if (ValidateInput(text, "Successfully removed filter.", "Ad Filter cannot be empty.")) OrvaAds::RemoveFilter(text);
    RefreshFilters();
}

void ContentOrvaAds::OnSetTargetCampaign() {
    const std::string text = input_target_campaign ? input_target_campaign->GetText() : std::string();
    if (ValidateInput(text, "Successfully set the target campaign.", "Ad Campaign cannot be empty.")) {
        OrvaAds::SetTargetAdCampaign(text);
    }
    RefreshTargetCampaign();
}

// Does not read the input field, so an id typed there stays in place.
void ContentOrvaAds::OnClearTargetCampaign() {
    OrvaAds::SetTargetAdCampaign("");
    ShowMessage("Cleared target ad campaign.", successful_message_color);
    RefreshTargetCampaign();
}

void ContentOrvaAds::OnUpdate() {
    // The flag is polled, so a change is picked up on the next update, before the buttons are
    // painted in that same pass.
    if (AdServices::ad_services_initialized != _ad_services_initialized) {
        set_ad_services_initialized(AdServices::ad_services_initialized);
    }
    if (_ad_services_initialized) UpdateCachedButtonsState();
}

// The change handler runs before the field is assigned, so inside it _ad_services_initialized
// still holds the old value. Setting an equal value does not call the handler.
void ContentOrvaAds::set_ad_services_initialized(bool _value) {
    if (_value != _ad_services_initialized) OnAdServicesInitializedStateChanged(_value);
    _ad_services_initialized = _value;
}

// Takes a snapshot of the slots when the services come up. A change to false leaves the list as it
// is, but OnUpdate stops painting until the flag is true again.
void ContentOrvaAds::OnAdServicesInitializedStateChanged(bool _state) {
    if (!_state) return;
    ads.clear();
    for (const std::shared_ptr<AdData>& slot : AdServices::unique_ads) {
        // The slot refers to its service weakly; a slot whose service is gone is left out.
        const std::shared_ptr<AdService> service = slot->ad_service.lock();
        if (service && service->service_id == AdService::SERVICE_ORVAADS) ads.push_back(slot);
    }
}

void ContentOrvaAds::UpdateCachedButtonsState() {
    const auto paint = [](const Ref<engine::Image>& image, engine::Color color) {
        if (image) image->SetColor(color);
    };
    for (const std::shared_ptr<AdData>& slot : ads) {
        // Zero red and blue leave pure green for a cached slot, {0, 1, 0, 1}; otherwise all
        // channels are 1, which is white.
        const float x = slot->is_ad_cached ? 0.f : 1.f;
        const engine::Color color{x, 1, x, 1};
        // Either video type colours both video buttons. Slots of types not listed here colour
        // nothing.
        if (slot->type == AdData::TYPE_INTERSTITIAL_VIDEO || slot->type == AdData::TYPE_VIDEO) {
            paint(cached_interstitial_video_button_image, color);
            paint(cached_rewarded_video_button_image, color);
        } else if (slot->type == AdData::TYPE_INTERSTITIAL) {
            paint(cached_interstitial_button_image, color);
        } else if (slot->type == AdData::TYPE_PLAYABLE) {
            paint(cached_playable_button_image, color);
        }
    }
}

}  // namespace Kestrune::Utils::Debug
