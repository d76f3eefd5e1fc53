#pragma once

// One loadable ad slot: a network's placement key and ad type, its load state, and the retry back-off after failed
// loads. The scheduler owns the slots; a slot is shared by every location that configures the same network, key and
// type, and by its adapter. It only points back at its location and adapter, which may be gone.

#include <memory>
#include <string>

namespace Kestrune {

class AdLocation;
class AdService;

class AdData {
public:
    static constexpr const char* TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr const char* TYPE_STATIC = "static";
    static constexpr const char* TYPE_VIDEO = "video";  // rewarded
    static constexpr const char* TYPE_BANNER = "banner";
    static constexpr const char* TYPE_MORE_APPS = "more_apps";
    static constexpr const char* TYPE_PANEL = "panel";
    static constexpr const char* TYPE_PLAYABLE = "playable";
    static constexpr const char* TYPE_IN_GAME = "in_game";

    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;

    static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;  // seconds, the back-off's base
    static constexpr double LOAD_TIMEOUT = 10;        // seconds a load may take before the scheduler gives it up

    AdData(int ad_network_id, std::string key, std::string key_no_comp, std::string type,
           std::shared_ptr<AdLocation> ad_location);

    void SetAdService(const std::shared_ptr<AdService>& service);
    void SetMaxAttempts();
    void SetStartedLoading();
    void SetLoaded();
    void SetCached();
    void SetEmpty();
    void SetFailedToLoad();
    bool CanLoadAd() const;
    // Seconds: 0 up to the first failure, then 3, 6, 12, ..., held at the largest whole number of seconds an int can
    // carry instead of overflowing.
    static double GetTimeoutLenght(int iteration);
    void UpdateAdLocation(std::shared_ptr<AdLocation> location) { ad_location = std::move(location); }
    int LoadTimeInMS() const { return load_time; }

    std::weak_ptr<AdLocation> ad_location;
    std::weak_ptr<AdService> ad_service;
    int ad_network_id = 0;
    int state = STATE_EMPTY;
    bool is_ad_cached = false;   // once set, it stays
    double preload_timeout = 0;  // seconds until the scheduler acts on the slot again
    int load_time = 0;           // milliseconds from the last load's start to its end
    std::string key;
    std::string key_no_comp;
    std::string type;
    int max_attempts = -1;  // -1: unlimited
    int attempt = 0;        // failures since the last load; -1 right after one
    double load_start = 0;  // engine real time, seconds

private:
    void UpdateLoadTime();
};

}  // namespace Kestrune
