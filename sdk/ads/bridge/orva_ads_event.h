#pragma once

// One callback of the native ad plugin: which one, and the text it carried. Made fresh for every raise.

#include <string>

namespace Kestrune::Ads {

class OrvaAdsEvent {
public:
    enum class EventId {
        INTERSTITIAL_LOADED = 0,
        INTERSTITIAL_OPENED,
        INTERSTITIAL_CLICKED,
        INTERSTITIAL_CLOSED,
        INTERSTITIAL_NOFILL,
        INTERSTITIAL_ERROR,
        INTERSTITIAL_CACHED,
        INTERSTITIAL_VIDEO_LOADED,
        INTERSTITIAL_VIDEO_OPENED,
        INTERSTITIAL_VIDEO_CLOSED,
        INTERSTITIAL_VIDEO_COMPLETED,
        INTERSTITIAL_VIDEO_CLICKED,
        INTERSTITIAL_VIDEO_NOFILL,
        INTERSTITIAL_VIDEO_ERROR,
        INTERSTITIAL_VIDEO_CACHED,
        REWARDED_VIDEO_LOADED,
        REWARDED_VIDEO_OPENED,
        REWARDED_VIDEO_CLOSED,
        REWARDED_VIDEO_COMPLETED,
        REWARDED_VIDEO_CLICKED,
        REWARDED_VIDEO_NOFILL,
        REWARDED_VIDEO_ERROR,
        REWARDED_VIDEO_CACHED,
        PLAYABLE_LOADED,
        PLAYABLE_OPENED,
        PLAYABLE_CLOSED,
        PLAYABLE_COMPLETED,
        PLAYABLE_CLICKED,
        PLAYABLE_NOFILL,
        PLAYABLE_ERROR,
        PLAYABLE_CACHED,
        PANEL_LOADED,
        PANEL_SHOW,
        PANEL_CLICK,
        PANEL_NOFILL,
        PANEL_ERROR,
        PODUCTION_APP_ID_REQUEST,  // registered with the plugin, never raised
        CONVERSION_MODEL_UPDATE,
        LOGGED_MESSAGE,
    };

    OrvaAdsEvent(EventId _id, std::string _data) : id_(_id), data_(std::move(_data)) {}

    EventId id() const { return id_; }
    // The plugin's text as sent; possibly empty.
    const std::string& data() const { return data_; }

private:
    EventId id_;
    std::string data_;
};

}  // namespace Kestrune::Ads
