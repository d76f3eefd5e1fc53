#pragma once

// The publisher's ad service's console tab: the plugin's three capping switches, buttons that show its cached
// interstitial, interstitial video, rewarded video and playable directly (green once that type was cached), its ad
// filters and its target campaign. Everything goes straight to the bridge host; the filter and campaign calls wait
// for the bridge's initialisation. Owned by its tab object.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/ads/bridge/pending_result.h"

namespace engine {
class Image;
class Text;
class TextField;
class Toggle;
}  // namespace engine

namespace Kestrune {
class AdData;
}

namespace Kestrune::Utils::Debug {

class ContentOrvaAds : public engine::Component {
public:
    static constexpr engine::Color successful_message_color{0, 1, 0, 1};
    static constexpr engine::Color error_message_color{1, 0, 0, 1};

    engine::Ref<engine::Toggle> campaign_capping_toggle;
    engine::Ref<engine::Toggle> creative_capping_toggle;
    engine::Ref<engine::Toggle> game_capping_toggle;
    engine::Ref<engine::TextField> input_ad_filter;
    engine::Ref<engine::Text> ad_filters_list_text;
    engine::Ref<engine::TextField> input_target_campaign;
    engine::Ref<engine::Text> target_campaign_text;
    engine::Ref<engine::Image> cached_interstitial_button_image;
    engine::Ref<engine::Image> cached_interstitial_video_button_image;
    engine::Ref<engine::Image> cached_rewarded_video_button_image;
    engine::Ref<engine::Image> cached_playable_button_image;
    engine::Ref<engine::Text> action_message;
    bool _ad_services_initialized = false;
    std::vector<std::shared_ptr<AdData>> ads;

    void OnToggleCampaignCapping(bool _enabled);
    void OnToggleCreativeCapping(bool _enabled);
    void OnToggleGameCapping(bool _enabled);
    void OnClickCachedInterstitialButton();
    void OnClickCachedInterstitialVideoButton();
    void OnClickCachedRewardedVideoButton();
    void OnClickCachedPlayableButton();
    void OnAddFilter();
    void OnRemoveFilter();
    void OnSetTargetCampaign();
    void OnClearTargetCampaign();

    bool ValidateInput(const std::string& input, const std::string& success_message, const std::string& failed_message);
    static void UpdateText(const engine::Ref<engine::Text>& _text, const std::vector<std::string>& _lines);
    void InitCappingToggleState();
    void UpdateCachedButtonsState();
    void OnAdServicesInitializedStateChanged(bool _state);
    bool ad_services_initialized() const { return _ad_services_initialized; }
    void set_ad_services_initialized(bool _value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowMessage(const std::string& _text, engine::Color _color);
    // The answers land on this tab only while it lives.
    void RefreshFilters();
    void RefreshTargetCampaign();
};

}  // namespace Kestrune::Utils::Debug
