#pragma once

// The rewarded-ad unlock panel of the selection screens and the garage.

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class CustomizationItem;
class GarageCustomisation;
class SelectionScreenManager;

class SelectionAdLock : public Component {
public:
    enum class LOCK_TYPE { CHARACTER = 0, CAR_CUSTOMIZATION = 1, CHAR_CUSTOMIZATION = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(LOCK_TYPE, CHARACTER, CAR_CUSTOMIZATION, CHAR_CUSTOMIZATION)

    LOCK_TYPE type = LOCK_TYPE::CHARACTER;
    Ref<SelectionScreenManager> screen_manager;
    Ref<GarageCustomisation> garage_manager;
    Ref<CustomizationItem> cus_item;
    // Reported with the shown ad.
    SceneList::SCENE_INDEX scene_type = SceneList::SCENE_INDEX::CAR_SELECTION;

    // Asks for a rewarded ad at "watch_ad_button".
    void Clicked();
    // Grants the locked entry after a completed ad.
    void AdCompleted(bool _val);
    // Reports the ad unlock of the shown entry.
    void TrackAd();
};

}  // namespace game
