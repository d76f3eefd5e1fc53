#pragma once

// The player's privacy answers (age over the kids protection limit, consent to collect data, age) with the
// configuration's overrides, kept in saved data. A consent interface from outside the SDK may hold the ad scheduler
// back until it has collected the answers; nothing in this game does. Static; main thread.

#include <string_view>

namespace Kestrune {

struct PrivacyState {
    bool age_over_kids_protection_limit = false;
    bool consent_to_collect_data = false;
    int user_age = 1;
    bool is_privacy_settings_collected = false;
    bool is_privacy_init_locked = false;
    bool ShowNativePrivacyPopup = false;
    bool allowToChangePrivacySettings = false;
    bool privacySettingsInitialized = false;
};

class PrivacySettings {
public:
    static constexpr std::string_view AGE_OVER_KIDS_PROTECTION_LIMIT_KEY = "age_over_kids_protection_limit";
    static constexpr std::string_view GAVE_CONSENT_TO_COLLECT_DATA_KEY = "gave_consent_to_collect_data";
    static constexpr std::string_view AGE_PRIVACY_KEY = "age_privacy";
    static constexpr std::string_view PRIVACY_SETTINGS_COLLECTED_KEY = "privacy_settings_collected";

    static bool age_over_kids_protection_limit() { return state_.age_over_kids_protection_limit; }
    static bool consent_to_collect_data() { return state_.consent_to_collect_data; }
    static int user_age() { return state_.user_age; }
    static bool is_privacy_settings_collected() { return state_.is_privacy_settings_collected; }
    static bool is_privacy_init_locked() { return state_.is_privacy_init_locked; }
    static bool ShowNativePrivacyPopup() { return state_.ShowNativePrivacyPopup; }
    static bool allowToChangePrivacySettings() { return state_.allowToChangePrivacySettings; }
    static bool privacySettingsInitialized() { return state_.privacySettingsInitialized; }

    // Each time a configuration is applied: the saved answers, then the overrides, then the kids rule.
    static void Init();
    // Before the first configuration only: opens the answers for change and holds the ad scheduler.
    static void WaitForPrivacySettings(bool lockPrivacyInit, bool autoShowConsentPopup);

    // These change nothing unless WaitForPrivacySettings opened the answers; an answer is saved even when an override
    // keeps the state as it is.
    static void SetAgeOverKidsProtectionLimit(bool _isAgeOverKidsProtectionLimit);
    static void SetDataCollectionConsent(bool _gaveConsentToCollectData);
    static void SetUserAge(int _userAge);
    static void PrivacySettingsCollected();
    static void UnlockPrivacyInit();

private:
    friend struct PrivacySettingsStatics;

    static inline PrivacyState state_;
};

}  // namespace Kestrune
