/*
 * Combines saved answers, configuration overrides and the kids rule into one in-memory state.
 * WaitForPrivacySettings opens the answers for change, the setters then update state and saved
 * data, and Init rebuilds the state from saved data. Overrides act on the state alone, so the
 * player's real answers stay in saved data.
 */
#include "sdk/core/privacy/privacy_settings.h"

#include "engine/core/static_reset.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/entry_slots.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {

// Named as a friend in the class, which lets the reset lambda below reach the private state.
struct PrivacySettingsStatics {
    static void Reset() { PrivacySettings::state_ = {}; }
};

namespace {

const engine::StaticReset kReset{[] { PrivacySettingsStatics::Reset(); }};

bool AgeOverridden() {
    const auto& settings = AppConfig::settings;
    // The general override switch and the specific one must both be on; without settings nothing
    // is overridden.
    return settings && settings->override_privacy_comp && settings->override_age_settings;
}

bool DataOverridden() {
    const auto& settings = AppConfig::settings;
    return settings && settings->override_privacy_comp && settings->override_data_settings;
}

void RefreshAdsTab() {
    if (SDKDebug::Slots::update_ads_info) SDKDebug::Slots::update_ads_info();
}

}  // namespace

void PrivacySettings::Init() {
    // A key that was never saved leaves the current state value alone. HasKey also loads the store
    // if needed, so the read after it is allowed.
    if (SavedData::HasKey(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY)) {
        state_.age_over_kids_protection_limit = SavedData::GetIntOrDefault(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY) > 0;
    }
    if (SavedData::HasKey(GAVE_CONSENT_TO_COLLECT_DATA_KEY)) {
        state_.consent_to_collect_data = SavedData::GetIntOrDefault(GAVE_CONSENT_TO_COLLECT_DATA_KEY) > 0;
    }
    if (SavedData::HasKey(AGE_PRIVACY_KEY)) state_.user_age = SavedData::GetIntOrDefault(AGE_PRIVACY_KEY, 1);
    if (SavedData::HasKey(PRIVACY_SETTINGS_COLLECTED_KEY)) {
        state_.is_privacy_settings_collected = SavedData::GetIntOrDefault(PRIVACY_SETTINGS_COLLECTED_KEY) > 0;
    }
    // Comes after the saved answers so that it wins over them. It also makes the kids rule below
    // apply, since the age limit flag is now false.
    if (AgeOverridden()) {
        state_.age_over_kids_protection_limit = false;
        state_.user_age = 1;
    }
    if (DataOverridden()) state_.consent_to_collect_data = false;
    // A child cannot consent.
    if (!state_.age_over_kids_protection_limit && state_.consent_to_collect_data) {
        // Cleared directly because SetDataCollectionConsent returns at once while changes are
        // closed; when they are open, the call also saves the 0.
        state_.consent_to_collect_data = false;
        SetDataCollectionConsent(false);
    }
    // From here on WaitForPrivacySettings refuses to run.
    state_.privacySettingsInitialized = true;
}

void PrivacySettings::WaitForPrivacySettings(bool lockPrivacyInit, bool autoShowConsentPopup) {
    if (state_.privacySettingsInitialized) {
        OrvaLogger::Log("PrivacySettings.WaitForPrivacySettings: Failed to initialize.");
        return;
    }
    state_.is_privacy_init_locked = lockPrivacyInit;
    state_.allowToChangePrivacySettings = true;
    state_.ShowNativePrivacyPopup = autoShowConsentPopup;
    if (EntrySlots::ad_services_set_state) {
        EntrySlots::ad_services_set_state(EntrySlots::AD_STATE_WAITING_FOR_PRIVACY_SETTINGS);
    }
    OrvaLogger::Log("PrivacySettings.WaitForPrivacySettings: Initialized successfully!");
}

void PrivacySettings::SetDataCollectionConsent(bool _gaveConsentToCollectData) {
    if (!state_.allowToChangePrivacySettings) return;
    // With the override on, an answer of true leaves the state as it is but saves 1, which a later
    // Init without the override reads back.
    if (!DataOverridden()) state_.consent_to_collect_data = _gaveConsentToCollectData;
    SavedData::SetInt(GAVE_CONSENT_TO_COLLECT_DATA_KEY, _gaveConsentToCollectData ? 1 : 0);
    RefreshAdsTab();
}

void PrivacySettings::SetAgeOverKidsProtectionLimit(bool _isAgeOverKidsProtectionLimit) {
    if (!state_.allowToChangePrivacySettings) return;
    if (!AppConfig::settings) {
        state_.age_over_kids_protection_limit = _isAgeOverKidsProtectionLimit;
        // Without a configuration, an answer below the limit also ends the collection: no popup,
        // and the answers count as collected. Both are set in memory only.
        if (!_isAgeOverKidsProtectionLimit) {
            state_.ShowNativePrivacyPopup = false;
            state_.is_privacy_settings_collected = true;
        }
    } else if (!AgeOverridden()) {
        state_.age_over_kids_protection_limit = _isAgeOverKidsProtectionLimit;
    }
    SavedData::SetInt(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, _isAgeOverKidsProtectionLimit ? 1 : 0);
}

void PrivacySettings::SetUserAge(int _userAge) {
    if (!state_.allowToChangePrivacySettings) return;
    if (!AgeOverridden()) state_.user_age = _userAge;
    SavedData::SetInt(AGE_PRIVACY_KEY, _userAge);
    RefreshAdsTab();
}

void PrivacySettings::PrivacySettingsCollected() {
    if (!state_.allowToChangePrivacySettings) return;
    state_.is_privacy_settings_collected = true;
    SavedData::SetInt(PRIVACY_SETTINGS_COLLECTED_KEY, 1);
}

void PrivacySettings::UnlockPrivacyInit() { state_.is_privacy_init_locked = false; }

}  // namespace Kestrune
