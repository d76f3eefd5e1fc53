/*
 * Keeps the first instance alive across scene loads with its counters at zero, and destroys the
 * object of a later one.
 */
#include "game/core/manager/ads_handler.h"

#include "engine/core/scenes.h"

namespace game {

void AdsHandler::OnCreate() {
    if (itself && itself.get() != this) {
        engine::Destroy(Ref<Object>(&object()));
        return;
    }
    itself = this;
    engine::Scenes::KeepAcrossLoads(object());
    reward_counter = 0;
    interstitial_counter = 0;
}

void AdsHandler::ShowInterstitial() {}

void AdsHandler::IntertitialCompleted(bool /*val*/) {}

}  // namespace game
