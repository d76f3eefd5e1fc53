/*
 * Takes a journey from launch through the start screen to the gift picker, then taps its presents
 * or reads their state. Presents are found by name, "Gift_" followed by the character.
 * OpenThePicker comes first, since the other calls look only at what is in the scene at that
 * moment and wait for nothing to appear.
 */
#include "tests/journeys/support/gift_picker.h"

#include <string>
#include <utility>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/entry/kestrune.h"

namespace tests {

using Kestrune::AdLocation;
using Kestrune::AdServices;

void GiftPickerJourney::OpenThePicker(app::Options options) {
    Launch(std::move(options));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    WaitFrames(5);
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(WaitUntil(
        [] { return Scenes::ActiveIndex() == kCharacterSelection && Scenes::FindByName("Gift_GINGER"); }, 10));
    // Every present shows a padlock until the presents have started and put away those of the free ones.
    ASSERT_TRUE(WaitUntil([] { return !Padlocked("DARK"); }, 2));
    ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 5));
}

void GiftPickerJourney::TapPresent(std::string_view character) {
    const Ref<Object> present = Scenes::FindByName("Gift_" + std::string(character));
    ASSERT_TRUE(present) << character;
    // Aims 0.6 above the object's own position. TapAt does not check for a widget over that pixel,
    // as Tap would.
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
    TapAt({pixel.x, pixel.y});
    WaitFrames(2);
}

// A missing present, "Padlock" or "Lock" also gives false, so false alone does not show that the
// present is there.
bool GiftPickerJourney::Padlocked(std::string_view character) {
    const Ref<Object> present = Scenes::FindByName("Gift_" + std::string(character));
    const Ref<Object> padlock = present ? present->FindDescendant("Padlock") : nullptr;
    const Ref<Object> lock = padlock ? padlock->Find("Lock") : nullptr;
    return lock && lock->IsActive();
}

int GiftPickerJourney::Poofs() {
    int poofs = 0;
    // The comparison adds 1 or 0. Puffs parented under another object are not counted.
    for (const Ref<Object>& root : Scenes::Roots()) poofs += root->name.find("LockPoof") != std::string::npos;
    return poofs;
}

bool GiftPickerJourney::OverlayShown() {
    const auto overlay = Kestrune::Kestrune::adOverlay();
    return overlay && overlay->IsActive();
}

}  // namespace tests
