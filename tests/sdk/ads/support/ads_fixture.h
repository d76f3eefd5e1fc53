#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_service.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/core/config/app_config_records.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {

using Kestrune::AdData;
using Kestrune::AdLocation;
using Kestrune::AdService;
using Kestrune::AdServices;
using Kestrune::AppConfigAd;
using Kestrune::AppConfigAdNetwork;
using Kestrune::AppConfigLocation;

// An adapter whose plugin the test plays: it records loads and shows, and answers loads as told.
class FakeAdService : public AdService {
public:
    enum class Answer { None, Loaded, NoFill };

    explicit FakeAdService(int id) { service_id = id; }

    void Init() override {
        if (init_error) std::rethrow_exception(init_error);
        state = STATE_ENABLED;
    }
    bool LoadAd(const std::shared_ptr<AdData>& ad, const Kestrune::AdPreferences&) override {
        loads.push_back({ad->type, engine::Time::RealNow()});
        ad->SetStartedLoading();
        if (answer == Answer::Loaded) SetAdLoaded(std::nullopt, ad->type);
        if (answer == Answer::NoFill) SetAdEmpty(std::nullopt, ad->type);
        return true;
    }
    bool ShowAd(const std::shared_ptr<AdData>& ad) override {
        AdService::ShowAd(ad);
        shows.push_back(ad);
        if (ad->type == AdData::TYPE_PANEL) return false;
        if (ad->type != AdData::TYPE_IN_GAME) state = STATE_SHOWING_AD;
        ad->SetEmpty();
        return true;
    }
    void Update() override {
        if (failsafe) AdService::Update();
    }
    void HidePanelAd(bool) override { ++panel_hides; }

    struct Load {
        std::string type;
        double at;
    };
    Answer answer = Answer::Loaded;
    bool failsafe = true;
    std::exception_ptr init_error;
    int panel_hides = 0;
    std::vector<Load> loads;
    std::vector<std::shared_ptr<AdData>> shows;
};

AppConfigAd ConfiguredAd(int network, const std::string& key, const std::string& type, int priority = 0,
                         bool enabled = true);
AppConfigAdNetwork ConfiguredNetwork(int network, const std::string& title = "Net", bool allow_no_comp = true);

// The scheduler as the entry component drives it: Init once, Update every frame, on a configuration the test gives.
class AdsTest : public SdkTest {
protected:
    AdsTest();
    ~AdsTest() override;

    // What the test's configuration document holds.
    struct AdConfig {
        Kestrune::AppConfigSettings settings;
        std::optional<std::vector<AppConfigLocation>> ads;
        std::vector<AppConfigAdNetwork> ad_networks;
        std::string country;
    };

    // Applied when the scheduler starts, unless the configuration is held back.
    void Configure(std::shared_ptr<AdConfig> config);
    // The app configuration applies a document, and the ads read the test's sections from it.
    void ApplyConfig();
    // A configuration with ads and rewarded ads on, network 17 and one rewarded location.
    static std::shared_ptr<AdConfig> RewardedConfig();
    std::shared_ptr<FakeAdService> Register(int network = AdService::SERVICE_ORVAADS);
    // Init, then frames until the configuration has been read.
    void Start();
    // A press and release on the middle of a widget, a frame apart; false when nothing of that name is up.
    bool Tap(std::string_view name);

    std::shared_ptr<AdConfig> config;
    bool hold_config = false;  // leaves the configuration loading at Start
};

// Records the finished callbacks it is given.
class CallbackOwner : public engine::Component {
public:
    Kestrune::OnAdFinished Callback() {
        return {*this, [this](bool success) { results.push_back(success); }};
    }
    std::vector<bool> results;
};

}  // namespace tests
