/*
 * Runs the ads as a state machine that Update drives. RegisterAdService only queues adapters; when
 * the configuration is loaded and no blocker holds, ReadAppConfig binds those whose networks are
 * enabled and ties them to ad slots, which several locations can share. While enabled, PreloadAds
 * has the adapters fill the slots, and ShowAd picks a ready location, stores the callback and
 * remembers the active adapter. Update finds the end of a show by polling that adapter's state,
 * then calls the callback and returns to enabled. The state is static, so a new member also needs
 * a line in the reset hook.
 */
#include "sdk/ads/scheduler/ad_services.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/static_reset.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/ads/services/ad_service.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune {

engine::EventList<engine::Ref<InGameAdUnit>> AdServices::OnAddInGameAdUnit;
engine::EventList<engine::Ref<InGameAdUnit>> AdServices::OnRemoveInGameAdUnit;
engine::EventList<> AdServices::OnAdImpression;
engine::EventList<int> AdServices::OnStateChange;
engine::EventList<engine::Ref<engine::Camera>> AdServices::OnCameraChange;
// Written through setState, which tells the listeners, or through ResetState, which does not.
int AdServices::internalState = STATE_DISABLED;
// One slot for each combination of network, key and type, however many locations use it.
std::vector<std::shared_ptr<AdData>> AdServices::unique_ads;
// Binding does not take an adapter off this list, so a later reading of the configuration finds it
// here again.
std::vector<std::shared_ptr<AdService>> AdServices::unintialized_ad_services;
// The adapters whose Init has returned without throwing; the frame, pause and hide calls go to
// these alone.
std::vector<std::shared_ptr<AdService>> AdServices::ad_services;
std::vector<std::shared_ptr<AdLocation>> AdServices::ad_locations;
// Handles rather than references, so that adding or removing a unit twice raises its event once.
std::set<engine::Handle> AdServices::in_game_ad_units;
// Network order by ad type. SelectLocations uses the entries up, and ReadAppConfig fills them in
// again.
std::map<std::string, std::vector<int>> AdServices::ad_priorities;
std::optional<AdPreferences> AdServices::ad_load_preferences;
engine::Ref<engine::Camera> AdServices::mainCamera;
std::shared_ptr<AdService> AdServices::active_service;
// Seconds left; it goes on falling below zero until ResetForcedAdTimeout lifts it.
double AdServices::forced_ads_timeout = 0;
int AdServices::next_ad_delay = 0;
bool AdServices::ad_completed = false;
bool AdServices::muted = false;
bool AdServices::game_sounds_muted = false;
int AdServices::interstitials_shown = 0;
int AdServices::interstitial_videos_shown = 0;
int AdServices::rewarded_videos_shown = 0;
int AdServices::playables_shown = 0;
int AdServices::in_game_ads_shown = 0;
int AdServices::total_shown = 0;
// Zero or less means that the watchdog is not armed.
float AdServices::adShowingStateTimer = 0;
engine::WallTime AdServices::start_show_ad{};
AdOffset AdServices::panel_offset{};
std::vector<std::shared_ptr<IAdServiceInitBlocker>> AdServices::initBlockers;
OnAdFinished AdServices::onAdFinishedCallback;
bool AdServices::ad_services_initialized = false;

namespace {

// Adapters register with each launch's start-up hooks, so a relaunch starts from nothing.
const engine::StaticReset kReset{[] {
    // The events are emptied first, so SetMainCamera further down invokes a list without
    // listeners.
    AdServices::OnAddInGameAdUnit.RemoveAll();
    AdServices::OnRemoveInGameAdUnit.RemoveAll();
    AdServices::OnAdImpression.RemoveAll();
    AdServices::OnStateChange.RemoveAll();
    AdServices::OnCameraChange.RemoveAll();
    AdServices::unique_ads.clear();
    AdServices::unintialized_ad_services.clear();
    AdServices::ad_services.clear();
    AdServices::ad_locations.clear();
    AdServices::in_game_ad_units.clear();
    AdServices::ad_priorities.clear();
    AdServices::ad_load_preferences.reset();
    AdServices::SetMainCamera({});
    AdServices::active_service.reset();
    AdServices::forced_ads_timeout = 0;
    AdServices::next_ad_delay = 0;
    AdServices::ad_completed = false;
    AdServices::muted = false;
    AdServices::game_sounds_muted = false;
    AdServices::interstitials_shown = AdServices::interstitial_videos_shown = AdServices::rewarded_videos_shown = 0;
    AdServices::playables_shown = AdServices::in_game_ads_shown = AdServices::total_shown = 0;
    AdServices::adShowingStateTimer = 0;
    AdServices::start_show_ad = {};
    AdServices::panel_offset = {};
    AdServices::initBlockers.clear();
    AdServices::onAdFinishedCallback = {};
    AdServices::ad_services_initialized = false;
    // Goes back to disabled without raising OnStateChange.
    AdServices::ResetState();
}};

// These three types share one switch in the settings, interstitial_ads_enabled; TYPE_VIDEO has its
// own.
bool IsInterstitialType(const std::string& type) {
    return type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_STATIC;
}

std::string TitleOf(const AdService& service) { return service.title.value_or(""); }

// Nested exceptions stand for the inner ones: a line each, innermost last.
void AppendInnerErrors(const std::exception& error, std::string& text) {
    // Does nothing when the error carries no nested one, which ends the recursion. A nested
    // exception that is not a std::exception is swallowed and ends the chain too, so building the
    // log text does not fail because of it.
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        text += fmt::format("\nInner Exception: {}", inner.what());
        AppendInnerErrors(inner, text);
    } catch (...) {
    }
}

}  // namespace

// State.

int AdServices::state() { return internalState; }

// The new value is stored before the event, so listeners that read state() see it. Setting the
// current value again raises nothing.
void AdServices::setState(int value) {
    if (value == internalState) return;
    internalState = value;
    OnStateChange.Invoke(value);
}

void AdServices::ResetState() { internalState = STATE_DISABLED; }

// Without settings the state alone decides. Any state but disabled counts, so this is already true
// while the configuration loads and says nothing about an ad being ready.
bool AdServices::RewardedAdsEnabled() {
    if (AppConfig::settings && !AppConfig::settings->rewarded_ads_enabled) return false;
    return internalState != STATE_DISABLED;
}

void AdServices::RegisterAdService(std::shared_ptr<AdService> service) {
    // Init is not run here: BindNetworks runs it once the configuration enables a network with
    // this service's id.
    unintialized_ad_services.push_back(std::move(service));
}

// Start-up and the frame.

void AdServices::Init() {
    forced_ads_timeout = 0;
    next_ad_delay = DEFAULT_NEXT_AD_DELAY;
    muted = false;
    // The wait for privacy settings is kept, because that state makes Update check the privacy
    // conditions as well before it reads the configuration; the loading state checks only the
    // configuration and the blockers.
    if (internalState != STATE_WAITING_FOR_PRIVACY_SETTINGS) setState(STATE_LOADING_CONFIG);
}

void AdServices::Update() {
    const float dt = Utils::TimeUtils::capped_unscaled_delta_time();
    forced_ads_timeout -= dt;

    // The scheduler owns the listener volume: the game's own sound settings never touch it.
    const bool covered = active_service && active_service->state == AdService::STATE_SHOWING_AD;
    // Set anew on every update, so a volume written elsewhere lasts until the next one.
    engine::AudioListener::SetVolume(game_sounds_muted || covered ? 0.f : 1.f);

    const int current = internalState;
    if (current == STATE_WAITING_FOR_PRIVACY_SETTINGS || current == STATE_ENABLED || current == STATE_SHOWING_AD) {
        // A copy: an adapter's update may end a show whose callback edits the list.
        const std::vector<std::shared_ptr<AdService>> services = ad_services;
        for (const auto& service : services) service->Update();
    }

    // Read again instead of using the copy above, since an adapter's update may have changed the
    // state.
    if (internalState == STATE_SHOWING_AD) {
        // The first frame of a show arms the watchdog and later frames count it down. A show whose
        // adapter does not leave its showing state in time is given up, so that the scheduler
        // cannot stay stuck in it.
        if (adShowingStateTimer <= 0) {
            adShowingStateTimer = SHOWING_STATE_WATCHDOG;
        } else {
            adShowingStateTimer -= dt;
            if (adShowingStateTimer <= 0) {
                // The callback stays stored: it fires when the scheduler is disabled, or the next show replaces it.
                setState(STATE_ENABLED);
                // Skips the switch below, so in this frame no callback runs, the forced-ad delay
                // is not renewed and no slot is loaded.
                return;
            }
        }
    } else {
        adShowingStateTimer = 0;
    }

    switch (internalState) {
        // Delivers a callback still stored when the scheduler was disabled. It is cleared by that
        // call, so the following frames find nothing to do.
        case STATE_DISABLED: InvokeAdFinishedCallback(); break;
        case STATE_LOADING_CONFIG:
            // Checked again each frame, so a late configuration or a blocker that lets go needs no
            // event to be noticed.
            if (AppConfig::state() == AppConfig::STATE_LOADED && !IsAnyBlockerBlocking()) {
                ReadAppConfig();
            }
            break;
        case STATE_WAITING_FOR_PRIVACY_SETTINGS: {
            if (!PrivacySettings::is_privacy_init_locked() && AppConfig::state() == AppConfig::STATE_LOADED &&
                PrivacySettings::is_privacy_settings_collected() && !IsAnyBlockerBlocking()) {
                ReadAppConfig();
            }
            break;
        }
        // Loading happens only in this state, so the countdown in PreloadAds stands still during a
        // show.
        case STATE_ENABLED: PreloadAds(dt); break;
        case STATE_SHOWING_AD:
            // The order matters: the result is copied before the callback receives it, and the
            // state changes last, so listeners of that change already find no active adapter and a
            // renewed delay.
            if (active_service && active_service->state != AdService::STATE_SHOWING_AD) {
                ad_completed = active_service->ad_completed;
                ResetForcedAdTimeout();
                InvokeAdFinishedCallback();
                active_service.reset();
                setState(STATE_ENABLED);
            }
            break;
        default: break;
    }
}

bool AdServices::IsAnyBlockerBlocking() {
    // Null entries are skipped. Blockers are asked afresh each time and stay in the list, so one
    // that has let go can block again.
    return std::any_of(initBlockers.begin(), initBlockers.end(),
                       [](const auto& blocker) { return blocker && blocker->ShouldBlock(); });
}

void AdServices::InvokeAdFinishedCallback() {
    if (!onAdFinishedCallback) {
        onAdFinishedCallback = {};
        return;
    }
    // The copy keeps the callable alive while it runs, even if the stored one is replaced
    // meanwhile. A std::exception from it is logged, so the stored callback is still cleared and
    // the state change in Update still happens.
    const OnAdFinished callback = onAdFinishedCallback;
    try {
        callback(ad_completed);
    } catch (const std::exception& error) {
        OrvaLogger::LogError(fmt::format("AdServices: the ad-finished callback failed: {}", error.what()));
    }
    // Cleared after the call, so that a show asked for inside it is refused (the state is still 4).
    onAdFinishedCallback = {};
}

void AdServices::ResetForcedAdTimeout() {
    // Raises the wait and does not shorten it. With next_ad_delay at 30, a remaining 12 becomes
    // 30, while a remaining 45 stays 45.
    if (forced_ads_timeout < next_ad_delay) forced_ads_timeout = next_ad_delay;
}

void AdServices::OnApllicationPause(bool _paused) {
    for (const auto& service : ad_services) service->OnApplicationPause(_paused);
}

void AdServices::InvokeImpressionEvent() {
    if (!OnAdImpression.IsEmpty()) OnAdImpression.Invoke();
}

// Reading the configuration.

void AdServices::ReadAppConfig() {
    // The steps build on one another: adapters are bound first, then the locations create the
    // slots, then each slot is matched to an adapter, and last whatever found none is dropped.
    // Only what remains decides between enabled and disabled.
    ad_services_initialized = true;
    OrvaLogger::Log(fmt::format("Initializing AdServices with age over {0}, age {1}, data {2}",
                                PrivacySettings::age_over_kids_protection_limit(), PrivacySettings::user_age(),
                                PrivacySettings::consent_to_collect_data()));
    // Missing settings count as ads switched off.
    if (!AppConfig::settings || !AppConfig::settings->ads_enabled) {
        setState(STATE_DISABLED);
        return;
    }
    const AppConfigSettings& settings = *AppConfig::settings;
    if (settings.ad_priorities) {
        // Replaces the list of each type named here, which also restores the entries
        // SelectLocations has used up. A type that the configuration does not name keeps the list
        // it had.
        for (const auto& entry : *settings.ad_priorities) ad_priorities[entry.type] = entry.ad_networks;
    }
    if (!engine::Device::IsEditor()) BindNetworks();
    AddConfiguredLocations();

    // Slots whose network has no bound adapter are erased. The iterator moves on only for a slot
    // that is kept, as erase already returns the next one.
    for (auto slot = unique_ads.begin(); slot != unique_ads.end();) {
        const auto service = std::find_if(ad_services.begin(), ad_services.end(),
                                          [&](const auto& s) { return s->service_id == (*slot)->ad_network_id; });
        if (service == ad_services.end()) {
            slot = unique_ads.erase(slot);
            continue;
        }
        (*slot)->SetAdService(*service);
        (*service)->ads.push_back(*slot);
        ++slot;
    }
    // A location still holds its slot after the slot has left unique_ads, so the missing adapter
    // is what gives it away: a weak pointer that was never set counts as expired.
    std::erase_if(ad_locations,
                  [](const auto& location) { return !location->ad || location->ad->ad_service.expired(); });

    // The first forced ad waits for its own delay; after a show, ResetForcedAdTimeout works with
    // next_ad_delay.
    forced_ads_timeout = settings.first_ad_delay;
    next_ad_delay = settings.next_ad_delay;

    if (ad_services.empty() || unique_ads.empty()) {
        setState(STATE_DISABLED);
        return;
    }
    // If something has disabled the scheduler by this point, reading the configuration does not
    // switch it back on.
    if (internalState == STATE_DISABLED) return;
    // Preferences given through SetAdLoadPreferences before this point are kept.
    if (!ad_load_preferences) ad_load_preferences = AdPreferences::DefaultSettings();
    OrvaLogger::Log("AdServices.ReadAppConfig 3");
    setState(STATE_ENABLED);
}

void AdServices::BindNetworks() {
    if (!AppConfig::ad_networks) return;
    for (const auto& entry : *AppConfig::ad_networks) {
        if (!entry.settings.enabled) continue;
        std::shared_ptr<AdService> service;
        const auto matches = [&](const auto& s) { return s->service_id == entry.ad_network_id; };
        // Registered adapters are searched first. The bound list is the fallback, searched from
        // its end so that the one bound last wins. A network without an adapter is skipped.
        const auto waiting = std::find_if(unintialized_ad_services.begin(), unintialized_ad_services.end(), matches);
        if (waiting != unintialized_ad_services.end()) {
            service = *waiting;
        } else {
            const auto bound = std::find_if(ad_services.rbegin(), ad_services.rend(), matches);
            if (bound != ad_services.rend()) service = *bound;
        }
        if (!service) continue;
        if (PrivacySettings::age_over_kids_protection_limit() && !entry.settings.allow_no_comp) continue;
        // Data and rate are handed over before Init, so they are in place when it runs. An adapter
        // that is already bound gets the new values as well, but the check below keeps it from
        // being initialised or listed twice.
        service->SetData(entry);
        service->SetAdImpressionRate(GetAdImpressionRate(AppConfig::info.country, entry.ad_network_id));
        if (std::find(ad_services.begin(), ad_services.end(), service) != ad_services.end()) continue;
        try {
            service->Init();
            // Reached only if Init did not throw. An adapter that failed stays out of the bound
            // list, so ReadAppConfig drops its slots; being still registered, it is tried again at
            // the next reading.
            ad_services.push_back(service);
        } catch (const std::exception& error) {
            std::string text =
                fmt::format("Failed to add ad service ID: {} with error: {}", TitleOf(*service), error.what());
            AppendInnerErrors(error, text);
            OrvaLogger::LogError(text);
        }
    }
}

void AdServices::AddConfiguredLocations() {
    if (!AppConfig::ads) return;
    for (const auto& configured : *AppConfig::ads) {
        for (const auto& entry : configured.ad) {
            // Disabled entries create neither a location nor a slot; CheckIfLocationIsCorrect
            // looks at the raw configuration to report a keyword that has nothing else.
            if (!entry.enabled) continue;
            auto location = std::make_shared<AdLocation>();
            location->keyword = std::make_shared<AdLocationKeyword>(configured.keyword);
            location->location_id = configured.location_id;
            location->campaign_id = entry.campaign_id;
            location->ad_id = entry.ad_id;
            location->fill_rate = entry.fill_rate;
            location->priority = entry.priority;
            ad_locations.push_back(location);
            // Locations share a slot when network, key and type all match, so the same ad is
            // loaded once. Two locations that both name network 17 with the same key and type get
            // one slot; a different type makes a second.
            const auto shared = std::find_if(unique_ads.begin(), unique_ads.end(), [&](const auto& slot) {
                return slot->ad_network_id == entry.ad_network_id && slot->key == entry.key && slot->type == entry.type;
            });
            if (shared != unique_ads.end()) {
                (*shared)->UpdateAdLocation(location);
                location->ad = *shared;
            } else {
                location->ad = unique_ads.emplace_back(
                    std::make_shared<AdData>(entry.ad_network_id, entry.key, entry.key_no_comp, entry.type, location));
            }
        }
    }
}

// Looks for the country first and for "all" second, ignoring case, and returns a copy, or nothing
// when neither is found. The first match in configuration order wins.
std::optional<AppConfigAdImpressionRate> AdServices::GetAdImpressionRate(const std::string& country,
                                                                         int ad_service_id) {
    if (!AppConfig::settings || !AppConfig::settings->ad_rates_by_ad_network) return std::nullopt;
    std::vector<const AppConfigAdImpressionRate*> rates;
    for (const auto& network : *AppConfig::settings->ad_rates_by_ad_network) {
        if (network.ad_service_id != ad_service_id) continue;
        for (const auto& rate : network.rates_by_country) rates.push_back(&rate);
    }
    const auto lower = [](std::string text) {
        // The unsigned char parameter matters: std::tolower is undefined for negative values other
        // than EOF.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::string wanted = lower(country);
    for (const auto* rate : rates) {
        std::string_view rest = rate->country;
        // Walks the codes joined by ";". For "US;CA" and "ca", the first cut is at 2 and "us" does
        // not match; three characters are removed, and "CA" has no further cut, so the whole rest
        // is compared and matches. Spaces are not trimmed, so " CA" would not match.
        for (;;) {
            const std::size_t cut = rest.find(';');
            if (lower(std::string(rest.substr(0, cut))) == wanted) return *rate;
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
    // A separate pass, so that an "all" entry listed early does not hide a later one for the
    // country. "all" must be the entire text, not one of several joined codes.
    for (const auto* rate : rates) {
        if (lower(rate->country) == "all") return *rate;
    }
    return std::nullopt;
}

// Loading.

void AdServices::PreloadAds(float dt) {
    // Works on a copy, so a change to unique_ads during LoadAd does not disturb the loop.
    const std::vector<std::shared_ptr<AdData>> slots = unique_ads;
    for (const auto& slot : slots) {
        if (slot->state == AdData::STATE_LOADED) continue;
        // One countdown serves two purposes: for a loading slot it is the time the load may still
        // take, for any other slot the wait before the next attempt.
        slot->preload_timeout -= dt;
        if (slot->preload_timeout > 0) continue;
        if (slot->state == AdData::STATE_LOADING) {
            slot->SetEmpty();  // the load ran out of time
            // The emptied slot is not loaded again in this pass; a later frame decides that.
            continue;
        }
        if (!slot->CanLoadAd()) continue;
        const std::shared_ptr<AdService> service = slot->ad_service.lock();
        if (!service) continue;
        try {
            // The result is not used here, because the slot's own state shows how the load went. A
            // std::exception is logged, and the remaining slots still get their turn.
            service->LoadAd(slot, ad_load_preferences.value_or(AdPreferences::DefaultSettings()));
        } catch (const std::exception& error) {
            OrvaLogger::LogError(fmt::format("Failed to load ad from ad service ID: {} with error: {}",
                                             TitleOf(*service), error.what()));
        }
    }
}

// Showing.

bool AdServices::IsReady(const AdLocation& location) {
    // The slot must be loaded or cached, and its adapter must still exist and be enabled. An
    // adapter that is showing an ad therefore makes its other loaded slots unready too.
    if (!location.ad) return false;
    const AdData& slot = *location.ad;
    const std::shared_ptr<AdService> service = slot.ad_service.lock();
    return (slot.state == AdData::STATE_LOADED || slot.is_ad_cached) && service &&
           service->state == AdService::STATE_ENABLED;
}

bool AdServices::CanShowAd(const AdLocationKeyword& _location, bool /*_skipNoFill*/) {
    if (internalState != STATE_ENABLED) return false;
    const std::string& keyword = _location.getKeyword();
    // The forced-ad delay holds back forced locations only; others can show while it runs.
    if (AdLocation::IsLocationForced(keyword) && !CanShowForcedAd()) return false;
    if (AppConfig::bundle_id_postfix == AppConfig::BUNDLE_ID_POSTFIX_FULL && !AdLocation::IsLocationSoft(keyword)) {
        return false;
    }
    // Without settings both switches read as off, which rules out the interstitial types and
    // TYPE_VIDEO; other types are not affected by them.
    const bool interstitials = AppConfig::settings && AppConfig::settings->interstitial_ads_enabled;
    const bool rewarded = AppConfig::settings && AppConfig::settings->rewarded_ads_enabled;
    for (const auto& location : ad_locations) {
        if (!location->ad) continue;
        const std::string& type = location->ad->type;
        if (IsInterstitialType(type) && !interstitials) continue;
        if (type == AdData::TYPE_VIDEO && !rewarded) continue;
        if (location->keyword && location->keyword->getKeyword() == keyword && IsReady(*location)) return true;
    }
    // Reached when nothing is ready, to tell a keyword that is configured without any enabled ad
    // from one whose ads are merely not loaded yet.
    CheckIfLocationIsCorrect(keyword);
    return false;
}

void AdServices::CheckIfLocationIsCorrect(const std::string& keyword) {
    if (!AppConfig::ads) return;
    const auto found = std::find_if(AppConfig::ads->begin(), AppConfig::ads->end(),
                                    [&](const auto& location) { return location.keyword == keyword; });
    // An unknown keyword and one with at least one enabled ad both pass silently. A known keyword
    // with an empty ad list is reported, as it has no enabled ad either.
    if (found == AppConfig::ads->end()) return;
    if (std::any_of(found->ad.begin(), found->ad.end(), [](const auto& ad) { return ad.enabled; })) return;
    OrvaLogger::LogError("App config does not contain any enabled ads for '" + keyword + "' keyword");
    if (SDKDebug::Slots::show_error_text) SDKDebug::Slots::show_error_text("Ad Services Error. Check Console!");
    if (AdAnalyticsSlots::track_ad_misconfiguration) AdAnalyticsSlots::track_ad_misconfiguration(keyword, found->ad);
}

std::vector<std::shared_ptr<AdLocation>> AdServices::SelectLocations(const std::string& keyword) {
    // Returns the ready locations in the order ShowAd should try them: lowest priority number
    // first, with one network possibly moved to the front by the list for the leading candidate's
    // ad type.
    std::vector<std::shared_ptr<AdLocation>> candidates;
    for (const auto& location : ad_locations) {
        if (location->keyword && location->keyword->getKeyword() == keyword && IsReady(*location)) {
            candidates.push_back(location);
        }
    }
    // With nothing to choose between, the priority list is left untouched.
    if (candidates.size() <= 1) return candidates;
    // Stable, so locations of equal priority keep their configured order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    const auto list = ad_priorities.find(candidates.front()->ad->type);
    if (list == ad_priorities.end()) return candidates;
    // Suppose networks 3, 8 and 17 are ready in that order and the list is 5, 17, 3. Network 5 has
    // no candidate and stays listed; 17 matches and is erased, leaving 5, 3. The swap gives 17, 8,
    // 3, and the next call would promote 3.
    for (auto network = list->second.begin(); network != list->second.end(); ++network) {
        const auto hit = std::find_if(candidates.begin(), candidates.end(),
                                      [&](const auto& candidate) { return candidate->ad->ad_network_id == *network; });
        if (hit == candidates.end()) continue;
        // Each entry promotes its network once; the list is used up until the configuration is read again.
        list->second.erase(network);
        // A swap, not a shift: the former leader takes the promoted one's place and may end up
        // behind others of lower priority.
        if (hit != candidates.begin()) std::iter_swap(hit, candidates.begin());
        return candidates;
    }
    return candidates;
}

bool AdServices::ShowAd(const AdLocationKeyword& _location, OnAdFinished _onAdFinishedCallback,
                        const AdShowParameters* _parameters) {
    if (internalState != STATE_ENABLED || !CanShowAd(_location)) return false;
    // Candidates are tried in turn until one shows. A refusal, a vanished adapter or a
    // std::exception moves on to the next, and false means that none took it.
    for (const auto& candidate : SelectLocations(_location.getKeyword())) {
        const std::shared_ptr<AdData> slot = candidate->ad;
        const std::shared_ptr<AdService> service = slot->ad_service.lock();
        if (!service) continue;
        try {
            // The slot may be shared, so it is first pointed at the location it is about to be
            // shown for.
            slot->UpdateAdLocation(candidate);
            // An in-game ad does not occupy the scheduler: the state stays enabled, no adapter
            // becomes active and the finish callback is not stored.
            if (_parameters && _parameters->in_game_ad_unit) {
                if (service->ShowInGameAd(slot, *_parameters)) return true;
                continue;
            }
            if (!service->ShowAd(slot)) continue;
            start_show_ad = engine::Time::WallClock();
            OrvaLogger::Log(fmt::format("AdServices.ShowAd, service: {0}, no_comp: {1}, data: {2}", service->service_id,
                                        PrivacySettings::age_over_kids_protection_limit(),
                                        PrivacySettings::consent_to_collect_data()));
            // Adapter and callback are in place before setState, whose listeners run at once. The
            // callback is moved only after a successful show, so a candidate that refused has not
            // used it up.
            active_service = service;
            onAdFinishedCallback = std::move(_onAdFinishedCallback);
            setState(STATE_SHOWING_AD);
            return true;
        } catch (const std::exception& error) {
            OrvaLogger::LogError(fmt::format("Failed to show ad from ad service ID: {} with error: {}",
                                             TitleOf(*service), error.what()));
        }
    }
    return false;
}

// Panels, preferences, cameras and in-game units.

void AdServices::HidePanelAd(bool _show_animation) {
    // Sent to every bound adapter, because the scheduler does not keep track of which one has a
    // panel open.
    for (const auto& service : ad_services) service->HidePanelAd(_show_animation);
}

void AdServices::HideBannerAd() {
    for (const auto& service : ad_services) service->HideBannerAd();
}

// Takes effect with the next load; loads already under way were started with the earlier
// preferences.
void AdServices::SetAdLoadPreferences(const AdPreferences& preferences) { ad_load_preferences = preferences; }

void AdServices::AddInitBlocker(std::shared_ptr<IAdServiceInitBlocker> _blocker) {
    // Blockers are asked only before the configuration is read, so one added while ads are enabled
    // does not stop them.
    initBlockers.push_back(std::move(_blocker));
}

engine::Ref<engine::Camera> AdServices::MainCamera() { return mainCamera ? mainCamera : engine::Camera::Main(); }

void AdServices::SetMainCamera(engine::Ref<engine::Camera> camera) {
    // Listeners receive the camera exactly as given. An empty one is passed on as empty, although
    // MainCamera then falls back to the engine's main camera.
    mainCamera = camera;
    OnCameraChange.Invoke(camera);
}

void AdServices::AddInGameAdUnit(engine::Ref<InGameAdUnit> unit) {
    // The event is raised only if the handle was not yet in the set.
    if (in_game_ad_units.insert(unit.handle()).second) OnAddInGameAdUnit.Invoke(unit);
}

void AdServices::RemoveInGameAdUnit(engine::Ref<InGameAdUnit> unit) {
    // Removing a unit that was not added, or was already removed, raises nothing.
    if (in_game_ad_units.erase(unit.handle()) > 0) OnRemoveInGameAdUnit.Invoke(unit);
}

}  // namespace Kestrune
