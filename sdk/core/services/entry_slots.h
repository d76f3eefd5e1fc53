#pragma once

// The services of the ads, analytics and developer tools that the entry component starts and drives, in its order,
// and the ad scheduler's state that the privacy hold and the ad overlay use. The start-up list fills the slots when
// those services are built in; an empty slot does nothing and reads as a disabled scheduler.

#include <functional>

namespace Kestrune {

struct EntrySlots {
    // AdServices.Init, .Update, .OnApllicationPause, .state and its setter.
    static inline std::function<void()> ad_services_init;
    static inline std::function<void()> ad_services_update;
    static inline std::function<void(bool)> ad_services_on_pause;
    static inline std::function<int()> ad_services_state;
    static inline std::function<void(int)> ad_services_set_state;

    // AdsPerMinuteTracker.Init, .Update and .OnApplicationQuit (which saves its record).
    static inline std::function<void()> ads_per_minute_init;
    static inline std::function<void()> ads_per_minute_update;
    static inline std::function<void()> ads_per_minute_on_quit;

    // FPSTrackerController.Init and .Update.
    static inline std::function<void()> fps_init;
    static inline std::function<void()> fps_update;

    static constexpr int AD_STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int AD_STATE_SHOWING_AD = 4;
};

}  // namespace Kestrune
