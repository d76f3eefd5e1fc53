#pragma once

// Small values passed along with loads and shows.

#include "engine/core/ref.h"

namespace Kestrune {

class InGameAdUnit;

// Where a panel ad sits, handed to the plugin unchanged.
struct AdOffset {
    int x = 0;
    int y = 0;

    static AdOffset GetDefault() { return {}; }
};

// Handed to every load; the adapters here ignore it.
struct AdPreferences {
    enum class BannerSizeOptions { Small = 0, Large = 1, Smart = 2 };
    enum class BannerPositionOptions { Top = 0, Bottom = 1 };

    BannerSizeOptions BannerSize = BannerSizeOptions::Small;
    BannerPositionOptions BannerPosition = BannerPositionOptions::Bottom;

    static AdPreferences DefaultSettings() { return {}; }
};

struct AdShowParameters {
    // The surface an in-game ad is drawn on; empty for ordinary shows.
    engine::Ref<InGameAdUnit> in_game_ad_unit;
};

}  // namespace Kestrune
