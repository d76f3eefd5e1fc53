/*
 * Checks how a player's privacy answers are loaded, overridden by the remote settings and changed
 * by a consent interface. Init combines the saved answers with AppConfig::settings, and the
 * outcome is read back through PrivacySettings. Changes are accepted only after
 * WaitForPrivacySettings has taken the lock, which must happen before Init. The last tests cover
 * the ad scheduler's waiting state and the hook that passes calls on to an installed consent
 * package. Everything here is static state, so the order of calls within a test matters.
 */
#include "sdk/core/privacy/privacy_settings.h"

#include "sdk/core/config/app_config.h"
#include "sdk/core/privacy/consent_package.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/entry_slots.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::AppConfig;
using Kestrune::PrivacySettings;
using Kestrune::SavedData;

using PrivacySettingsTest = SdkTest;

TEST_F(PrivacySettingsTest, PrivacyStartAppliesSavedAnswersOverridesAndTheKidsRule) {
    SavedData::Init();
    struct Case {
        const char* settings;
        // The first three figures are what the store holds before Init, the three after them what
        // Init must make of it.
        int saved_age_flag, saved_consent, saved_age;
        bool age_flag, consent;
        int age;
    };
    for (const Case c : {
             // In the second case consent is saved as 1 but the age flag is 0, so consent comes
             // out false while the age of 4 is kept.
             Case{"{}", 1, 1, 30, true, true, 30}, Case{"{}", 0, 1, 4, false, false, 4},  // a child cannot consent
             Case{R"({"override_privacy_comp":true,"override_age_settings":true})", 1, 0, 30, false, false, 1},
             Case{R"({"override_privacy_comp":true,"override_data_settings":true})", 1, 1, 30, true, false, 30},
             Case{R"({"override_age_settings":true})", 1, 1, 30, true, true, 30},  // no override without the switch
         }) {
        // Saved anew for each case, so no answer is carried over from the case before.
        SavedData::SetInt("age_over_kids_protection_limit", c.saved_age_flag);
        SavedData::SetInt("gave_consent_to_collect_data", c.saved_consent);
        SavedData::SetInt("age_privacy", c.saved_age);
        // The fragment is wrapped into a whole configuration text, so it passes through the real
        // parser; "{}" becomes {"settings":{}}.
        AppConfig::settings = Kestrune::ParseAppConfigData(std::string(R"({"settings":)") + c.settings + "}")->settings;
        // Init runs again in each round and must work everything out afresh from the store and the
        // settings.
        PrivacySettings::Init();
        EXPECT_EQ(PrivacySettings::age_over_kids_protection_limit(), c.age_flag) << c.settings;
        EXPECT_EQ(PrivacySettings::consent_to_collect_data(), c.consent) << c.settings;
        EXPECT_EQ(PrivacySettings::user_age(), c.age) << c.settings;
        EXPECT_TRUE(PrivacySettings::privacySettingsInitialized());
    }
}

TEST_F(PrivacySettingsTest, AnswersSavedAsTextAreTakenAsAChildsThatWasNeverAsked) {
    SavedData::Init();
    for (const char* key : {"age_over_kids_protection_limit", "gave_consent_to_collect_data", "age_privacy",
                            "privacy_settings_collected"}) {
        // The store throws when such text is read as a number, so Init has to fall back by itself.
        SavedData::SetString(key, "yes");
    }
    AppConfig::settings = Kestrune::ParseAppConfigData(R"({"settings":{}})")->settings;
    ASSERT_NO_THROW(PrivacySettings::Init());
    EXPECT_FALSE(PrivacySettings::age_over_kids_protection_limit());
    EXPECT_FALSE(PrivacySettings::consent_to_collect_data());
    // The fallback is the cautious one: under the age limit, no consent, age 1, and not yet
    // collected, so the player can still be asked.
    EXPECT_EQ(PrivacySettings::user_age(), 1);
    EXPECT_FALSE(PrivacySettings::is_privacy_settings_collected());
}

TEST_F(PrivacySettingsTest, AnswersChangeOnlyWhileAConsentInterfaceHoldsThem) {
    SavedData::Init();
    PrivacySettings::SetDataCollectionConsent(true);
    // Nothing holds the lock yet, so the answer is ignored and does not reach the store.
    EXPECT_FALSE(SavedData::HasKey("gave_consent_to_collect_data"));
    PrivacySettings::WaitForPrivacySettings(true, false);
    EXPECT_TRUE(PrivacySettings::is_privacy_init_locked());
    PrivacySettings::SetAgeOverKidsProtectionLimit(false);  // no settings yet: a child's answers are complete
    EXPECT_TRUE(PrivacySettings::is_privacy_settings_collected());
    PrivacySettings::SetUserAge(9);
    EXPECT_EQ(PrivacySettings::user_age(), 9);
    // An accepted answer is in the store right away, not only in memory.
    EXPECT_EQ(SavedData::GetInt("age_privacy"), 9);
    PrivacySettings::UnlockPrivacyInit();
    EXPECT_FALSE(PrivacySettings::is_privacy_init_locked());
    PrivacySettings::Init();
    PrivacySettings::WaitForPrivacySettings(false, false);  // too late: refused
    EXPECT_TRUE(log.Has("PrivacySettings.WaitForPrivacySettings: Failed to initialize."));
}

TEST_F(PrivacySettingsTest, TheHoldPutsTheAdSchedulerInItsWaitingState) {
    int ad_state = 0;
    Kestrune::EntrySlots::ad_services_set_state = [&](int state) { ad_state = state; };
    PrivacySettings::WaitForPrivacySettings(true, true);
    // The lambda refers to the local `ad_state`, so the slot is emptied before the test can end.
    Kestrune::EntrySlots::ad_services_set_state = nullptr;
    // The second argument of WaitForPrivacySettings is what ShowNativePrivacyPopup reports below;
    // the scheduler's state is set within the call.
    EXPECT_EQ(ad_state, 2);
    EXPECT_TRUE(PrivacySettings::ShowNativePrivacyPopup());
    EXPECT_TRUE(log.Has("PrivacySettings.WaitForPrivacySettings: Initialized successfully!"));
}

TEST_F(PrivacySettingsTest, TheConsentHookForwardsToAnInstalledImplementationOnly) {
    using Kestrune::ConsentPackage;
    EXPECT_FALSE(ConsentPackage::CanShowSettingsPopup());
    // With no package installed the call does nothing, and the id 0 below means that no handler
    // was added.
    ConsentPackage::ShowConsentPopup();
    EXPECT_EQ(ConsentPackage::AddOnCanShowSettingsValueChanged([](bool) {}), 0u);

    // Counts the calls it receives, so forwarding to the wrong popup would show in the totals.
    struct Package : Kestrune::IConsentPackageImplementation {
        int consent = 0, settings = 0;
        Kestrune::Utils::ConcurrentEvent<bool> changed;
        bool CanShowSettingsPopup() const override { return true; }
        Kestrune::Utils::ConcurrentEvent<bool>& OnCanShowSettingsValueChanged() override { return changed; }
        void ShowConsentPopup() override { ++consent; }
        void ShowSettingsPopup() override { ++settings; }
    };
    auto package = std::make_shared<Package>();
    ConsentPackage::SetConsentPackageImplementation(package);
    EXPECT_TRUE(ConsentPackage::CanShowSettingsPopup());
    ConsentPackage::ShowConsentPopup();
    ConsentPackage::ShowSettingsPopup();
    std::vector<bool> seen;
    const auto id = ConsentPackage::AddOnCanShowSettingsValueChanged([&](bool value) { seen.push_back(value); });
    package->changed.Invoke(true);
    // The id from the matching Add call is needed to remove the handler; the `false` sent
    // afterwards must no longer reach `seen`.
    ConsentPackage::RemoveOnCanShowSettingsValueChanged(id);
    package->changed.Invoke(false);
    EXPECT_EQ(package->consent, 1);
    EXPECT_EQ(package->settings, 1);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
}  // namespace tests
