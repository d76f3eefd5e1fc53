#pragma once

// The game's own interstitial hooks. The game shows no interstitials, so both operations do nothing, but the
// places that would show one still call them.

#include "game/core/engine_names.h"

namespace game {

class AdsHandler : public Component {
public:
    static inline Ref<AdsHandler> itself;
    int reward_counter = 0;
    int interstitial_counter = 0;

    void ShowInterstitial();
    void IntertitialCompleted(bool val);

private:
    // The first one keeps itself across scene loads; a later one removes itself.
    void OnCreate() override;
};

}  // namespace game
