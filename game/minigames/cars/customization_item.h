#pragma once

// An item button shared by the garage, the wardrobe and the pet picker: shows an item, its price or ad lock and a
// tick when it is the one in use.

#include "engine/core/color.h"
#include "game/core/engine_names.h"

namespace game {

class PlayerDressUp;
class SoundEffects;

class CustomizationItem : public Component {
public:
    // Types above COLOR are wardrobe items.
    enum class CUSTOMIZATION_ITEM_TYPE {
        WHEEL = 0,
        COLOR = 1,
        GLASSES = 2,
        HATS = 3,
        TOPS = 4,
        PANTS = 5,
        SHOES = 6,
        CHAR = 7,
    };
    BOOST_DESCRIBE_NESTED_ENUM(CUSTOMIZATION_ITEM_TYPE, WHEEL, COLOR, GLASSES, HATS, TOPS, PANTS, SHOES, CHAR)
    enum class COLOR {
        RED = 0,
        BLUE = 1,
        CYAN = 2,
        BLACK = 3,
        WHITE = 4,
        GREEN_BRIGHT = 5,
        GREEN = 6,
        YELLOW = 7,
        VIOLET = 8,
        PINK = 9,
    };
    BOOST_DESCRIBE_NESTED_ENUM(COLOR, RED, BLUE, CYAN, BLACK, WHITE, GREEN_BRIGHT, GREEN, YELLOW, VIOLET, PINK)

    // Its place among its siblings, which is the wardrobe item's index on the model.
    int index = 0;
    CUSTOMIZATION_ITEM_TYPE type = CUSTOMIZATION_ITEM_TYPE::COLOR;
    COLOR color = COLOR::RED;
    engine::Color icon_color;
    int cost = 0;
    bool locked_with_ad = false;
    Ref<engine::Text> m_costText;
    Ref<Object> m_costPlaceholder;
    Ref<Object> m_equippedTick;
    SpriteRef m_enoughMoneyPlaceholder, m_notEnoughMoneyPlaceholder;
    Ref<Object> m_ads_lock;
    Ref<engine::Image> item_icon;
    Ref<engine::Button> m_buttonSelect;
    // Behind its ad lock now.
    bool locked = false;

    // Redraws from the owner's data: icon, owned, ad lock and tick.
    void RefreshButton();
    // Bound to its button.
    void ClickButton();
    void SelectAndRefreshItem();
    // The rewarded ad's finished callback.
    void RemoveAdLock(bool completed);
    void SetAsSelected(bool on);
    void SetButtonStatus(bool owned);
    Ref<engine::Button> GetButtonReference() const;
    void ShowMoreCoins();
    void DropLoot();

private:
    void OnStart() override;
    // The character the wardrobe dresses, or none.
    Ref<PlayerDressUp> DressedCharacter() const;
    void RefreshDressUpButton();
    void RefreshGarageButton();

    Ref<engine::Image> m_costPlaceholderImage;
    bool default_ad_lock = false;
    Ref<SoundEffects> sound_effects;
};

}  // namespace game
