#include "content/screens/wardrobe_screen.h"

#include <array>

#include "content/kit/models/model.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
#include "content/models/character_rig.h"
#include "content/models/characters.h"
#include "content/screens/model_icons.h"
#include "content/templates/dress_up.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_ad_lock.h"
#include "game/core/selection/selection_screen_manager.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "game/minigames/cars/customization_item.h"

namespace content {

namespace {

using namespace engine;
using Type = game::CustomizationItem::CUSTOMIZATION_ITEM_TYPE;
namespace p = kit::palette;

struct Category {
    Type type;
    const char* name;
    const char* icon;
    Color color;
    std::array<const char*, models::kItemsPerCategory> items;
};

// In the order of the rig's containers.
const Category kCategories[] = {
    {Type::HATS, "Hats", "👑", p::kPink, {"Crown", "Party hat", "Beanie", "Sun hat"}},
    {Type::GLASSES, "Glasses", "👓", p::kBlue, {"Round", "Stars", "Hearts", "Goggles"}},
    {Type::TOPS, "Tops", "👕", p::kGrass, {"Star tee", "Stripes", "Cape", "Scarf"}},
    {Type::PANTS, "Pants", "👖", p::kPurple, {"Shorts", "Tutu", "Cords", "Dungarees"}},
    {Type::SHOES, "Shoes", "👟", p::kOrange, {"Sneakers", "Wellies", "Flippers", "Bunnies"}},
};

// The item each tab shows: the one whose shape says its page best, alone and small.
constexpr int kTabItem[] = {0, 1, 2, 3, 1};

constexpr Vec2 kCard{240, 200};
constexpr float kGap = 16;
constexpr float kPicture = 0.6f;  // the buttons size their pictures at 250 units; the cards show them at 150

// One card: its picture from the item's model, a padlock while an ad must be watched, a tick when worn.
game::CustomizationItem& AddItemCard(kit::Widget items, const Category& category, int index) {
    kit::Widget card = items.Card({.place = {.size = kCard},
                                   .name = category.items[static_cast<std::size_t>(index)],
                                   .locked = true,
                                   .ticked = true});
    card.object().name = std::string(category.name) + "Item" + std::to_string(index);
    const Ref<Object> well = card.object().FindDescendant("Well");
    well->Get<Image>()->SetColor(kit::widget_colors::kPanelInset);
    Object& holder = well->AddChild("Picture");
    RectOf(holder).Place({0.5f, 0.5f}, {0, 0}, {250, 250});
    holder.SetLocalScale({kPicture, kPicture, 1});
    Image& picture = holder.Add<Image>();
    picture.SetRaycastTarget(false);

    auto& item = card.object().Add<game::CustomizationItem>();
    item.type = category.type;
    item.locked_with_ad = index == kAdLockedItem;
    item.item_icon = picture;
    item.m_equippedTick = card.object().FindDescendant("Tick");
    item.m_ads_lock = card.object().FindDescendant("Padlock");
    item.m_buttonSelect = card.object().Get<Button>();
    card.OnClick({item, &game::CustomizationItem::ClickButton});
    return item;
}

struct Page {
    Ref<Object> page;
    Ref<Object> items;
};

// A tall panel with a scrolling column of cards, far enough from the tabs that its ribbon's end stands plainly clear
// of them, not a hair's breadth short.
Page AddItemPage(kit::Widget screen, const Category& category) {
    kit::Widget panel =
        screen.Panel({.place = {.anchor = {1, 0.5f}, .position = {-200, -16}, .size = {290, 610}}, .pop_in = false});
    panel.object().name = std::string(category.name) + "Page";
    panel.Title(category.icon, category.color);
    Object& view = panel.Area({.anchor = {0.5f, 0}, .position = {0, 14}, .size = {280, 560}}, "Viewport").object();
    view.Add<Image>().SetColor(Color{1, 1, 1, 0});
    view.Add<Mask>();
    auto& scroll = panel.object().Add<ScrollView>();
    scroll.viewport = RectOf(view);
    scroll.SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped});
    Object& items = view.AddChild("Items");
    RectOf(items).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 800});
    // Room at the top for the worn card's tick, which stands out over the card's corner, below the page's ribbon.
    items.Add<GridLayout>().SetOptions({.padding = {0, 0, kGap + 22, kGap},
                                        .cell_size = kCard,
                                        .spacing = {0, kGap},
                                        .child_alignment = Alignment::UpperCenter,
                                        .constraint = GridConstraint::FixedColumns,
                                        .constraint_count = 1});
    scroll.content = RectOf(items);
    kit::Widget list(items);
    for (int index = 0; index < models::kItemsPerCategory; ++index) AddItemCard(list, category, index);
    return {&panel.object(), &items};
}

// Sparkles where a newly worn item pops on.
void BuildPopEffect(Object& root) { kit::AddSparkleBurst(root); }
const Template kPopEffect{"UI/DressUpPop", BuildPopEffect};

}  // namespace

game::DressUpManager& BuildWardrobeScreen(Object& list_screen, Ref<Object> character_page) {
    kit::Screen screen(NewObject("Wardrobe"), {.sort_order = 12});
    auto& wardrobe = list_screen.Add<game::DressUpManager>();
    wardrobe.chars_grid = character_page;
    wardrobe.active_button_sprite = std::make_shared<Sprite>(kit::RoundedSprites::Face({.radius = 46, .lip = 10}));
    wardrobe.disabled_button_sprite = std::make_shared<Sprite>(kit::RoundedSprites::Plain(46));
    wardrobe.item_effect = kPopEffect.Prototype();
    // Over a second: in from nothing, past its size, and back.
    wardrobe.animation_curve = Curve::Smooth({{0, 0}, {0.25f, 1.25f}, {0.45f, 0.92f}, {0.65f, 1.04f}, {1, 1}});

    kit::Widget tabs = screen.Column({.anchor = {1, 0.5f}, .position = {-16, 0}, .size = {110, 690}}, 8);
    // Each tab shows a thing of its page, drawn from its model, on the face that the manager swaps.
    const auto tab = [&](const char* name, const std::shared_ptr<const Sprite>& icon, Color color) {
        kit::Widget button = tabs.IconButton("", {.place = {.size = {104, 104}}, .color = color});
        button.object().name = name;
        Object& picture = button.content().AddChild("Picture");
        RectOf(picture).Place({0.5f, 0.5f}, {0, 3}, {100, 100});
        picture.Add<Image>().SetSprite(*icon).SetPreserveAspect(true).SetRaycastTarget(false);
        return Ref<Button>(button.object().Get<Button>());
    };
    wardrobe.chars_toggle = tab("CharactersTab", CharacterIcon(0), p::kYellow);
    Ref<Button>* toggles[] = {&wardrobe.hat_toggle, &wardrobe.glasses_toggle, &wardrobe.tops_toggle,
                              &wardrobe.pants_toggle, &wardrobe.shoes_toggle};
    Ref<Object>* grids[] = {&wardrobe.hat_grid, &wardrobe.glasses_grid, &wardrobe.tops_grid, &wardrobe.pants_grid,
                            &wardrobe.shoes_grid};
    Ref<Object>* containers[] = {&wardrobe.hat_cont, &wardrobe.glasses_cont, &wardrobe.tops_cont, &wardrobe.pants_cont,
                                 &wardrobe.shoes_cont};
    for (int i = 0; i < 5; ++i) {
        const Category& category = kCategories[i];
        *toggles[i] = tab((std::string(category.name) + "Tab").c_str(), OutfitIcon(i, kTabItem[i]), category.color);
        const Page page = AddItemPage(screen, category);
        *grids[i] = page.page;
        *containers[i] = page.items;
    }
    return wardrobe;
}

}  // namespace content
