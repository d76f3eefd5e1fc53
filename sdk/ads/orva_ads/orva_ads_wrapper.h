#pragma once

// The adapter of the publisher's own ad service (network 17). It pushes the configuration's plugin settings to the
// bridge host, turns the scheduler's loads and shows into the host's per-type calls, and turns the plugin's events
// back into slot states, the showing state, the completion flag and the reporting step. Made by its start-up hook
// and owned by the scheduler.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/ads/bridge/conversion_model.h"
#include "sdk/ads/bridge/orva_ads.h"
#include "sdk/ads/services/ad_service.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::Ads {

class OrvaAdsWrapper : public AdService {
public:
    static constexpr int CONSOLE_TAB_ATTEMPTS = 5;  // one a second

    // The start-up hook: registers one adapter with the scheduler.
    static void RegisterAdService();

    OrvaAdsWrapper();
    ~OrvaAdsWrapper() override;

    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& ad, const AdPreferences& preferences) override;
    bool ShowAd(const std::shared_ptr<AdData>& ad) override;
    void HidePanelAd(bool show_animation) override;

    // Waits for the console a second at a time, then adds its tab.
    static engine::Routine AddDebugConsoleTab(int attempts);
    // Null without a rate for the type.
    std::optional<ImpressionData> GetImpressionData(const std::string& ad_type) const;
    void TrackQuorletAdLoadEvent(const std::string& type, const std::string& loadFailReason);

    bool completed = false;
    std::map<std::string, std::shared_ptr<AdData>> lastAdData;
    static inline std::string shared_data_name;
    static Kestrune::Utils::ConcurrentEvent<const ConversionModel&> ConversionModelUpdatedEvent;

private:
    void PushSettings();
    void Subscribe();
    void OnEvent(const OrvaAdsEvent& event);
    void OnConversionModelUpdated();

    std::vector<std::pair<OrvaAdsEventHandler*, OrvaAdsEventHandler::Id>> subscriptions;
};

}  // namespace Kestrune::Ads
