#pragma once

// The console's Stats tab: the ad scheduler's forced-ad timeout and show counters, and a switch that shortens the ad
// timers and moves the scheduler onto the simulated test network. The switch lasts for the process. Owned by its tab
// object.

#include "engine/core/component.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ContentStats : public engine::Component {
public:
    engine::Ref<engine::Text> text_forced_ads_timeout;
    engine::Ref<engine::Text> text_interstitial_show_counter;
    engine::Ref<engine::Text> text_interstitial_video_show_counter;
    engine::Ref<engine::Text> text_rewarded_show_counter;
    engine::Ref<engine::Text> text_total_ads_shown_counter;
    engine::Ref<engine::Text> shortened_timers_text;
    engine::Ref<engine::ScrollView> scroll_rect;
    bool shortened_timers = false;

    // Bound to the switch.
    void SetInterstitialTimer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Kestrune::Utils::Debug::Console
