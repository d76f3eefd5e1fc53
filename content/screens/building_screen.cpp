#include "content/screens/building_screen.h"

#include <vector>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/building_models.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/model_icons.h"
#include "content/screens/panel_pop.h"
#include "content/screens/placement_hint.h"
#include "content/screens/switch_icons.h"
#include "content/templates/buildings/building_templates.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "game/world/building/building.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource_system.h"
#include "game/world/resources/resource_ui.h"

namespace content {

namespace {

using namespace engine;
using namespace game_ui::colors;
namespace p = kit::palette;
using Type = game::ResourceSystem::RESOURCE_TYPE;

// Cards are laid out at full size and shown smaller: six in a row between the left edge and the HUD's right column
// of a 4:3 screen, 960 units wide at 720 rows.
constexpr float kCardScale = 0.46f;

const Layer kWalkable{"Walkable"};

// One cost entry of a card: a shake on "NotEnough"; child 1 the icon, child 2 the missing mark, and the count.
GraphRef ShakeGraph() {
    static const GraphRef graph = [] {
        auto idle = std::make_shared<Clip>("Idle");
        idle->Rotation("", {}, {}, Curve::Constant(0));
        auto shake = std::make_shared<Clip>("NotEnough");
        shake
            ->Rotation("", {}, {},
                       Curve::Smooth({{0, 0}, {0.06f, 14}, {0.14f, -14}, {0.22f, 9}, {0.3f, -5}, {0.38f, 0}}))
            .Scale("", Curve::Smooth({{0, 1}, {0.1f, 1.2f}, {0.38f, 1}}),
                   Curve::Smooth({{0, 1}, {0.1f, 1.2f}, {0.38f, 1}}), {});
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{
            .layers = {{
                .states = {{.name = "Idle", .clip = idle},
                           {.name = "NotEnough",
                            .clip = shake,
                            .transitions = {{.to = "Idle", .exit_time = 1, .duration = 0}}}},
                .any_state = {{.to = "NotEnough", .conditions = {Condition::Trigger("NotEnough")}, .duration = 0}},
            }}});
    }();
    return graph;
}

void BuildCostEntry(Object& root) {
    root.Add<RectTransform>().Place({0.5f, 0}, {0, 0}, {124, 96});
    Object& back = root.AddChild("Back");
    back.Add<RectTransform>().Stretch();
    back.Add<Image>()
        .SetSprite(game_ui::RoundedSprite(22))
        .SetType(ImageType::Sliced)
        .SetColor(p::Shade(kCream, 0.08f));
    Object& icon = root.AddChild("Icon");
    // Places pin the side they are anchored to: the icon fills the left half, the count the right.
    icon.Add<RectTransform>().Place({0, 0.5f}, {6, 0}, {50, 50});
    icon.Add<Image>().SetRaycastTarget(false);
    // Cards are shown at under half size: a short entry turns red all over, and wears a big mark on its corner.
    Object& missing = root.AddChild("Missing");
    missing.Add<RectTransform>().Stretch();
    Image& wash = missing.Add<Image>();
    wash.SetSprite(game_ui::RoundedSprite(22)).SetType(ImageType::Sliced).SetColor(p::kRed.WithAlpha(0.3f));
    wash.SetRaycastTarget(false);
    Object& mark = missing.AddChild("Mark");
    mark.Add<RectTransform>().Place({1, 1}, {4, 18}, {52, 52});
    Image& disc = mark.Add<Image>();
    disc.SetSprite(game_ui::RoundedSprite(26)).SetType(ImageType::Sliced).SetColor(p::kRed);
    disc.SetRaycastTarget(false);
    game_ui::Label(mark, "!", 44, p::kHighlight);
    Object& count = root.AddChild("Count");
    count.Add<RectTransform>().Place({1, 0.5f}, {-2, 0}, {68, 60});
    count.Add<Text>().SetText("0").SetSize(48);
    root.Add<Animator>().graph = ShakeGraph();
}

const Template kCostEntry{"BuildingParts/CostEntry", BuildCostEntry};

struct Card {
    const char* name;
    const kit::Model& (*model)();
    Color color;
};
const Card kCards[] = {
    {"Garage", models::Garage, kSea},          {"FuelStation", models::FuelStation, kBerry},
    {"GuestHouse", models::GuestHouse, kPlum}, {"FishingHut", models::FishingHut, kLeaf},
    {"BathHouse", models::BathHouse, kSky},    {"Mall", models::Mall, kSun},
};

// A counter's picture on the left and its number beside it, with air between them, so that a four-digit number
// shrunk to fit touches neither.
void PlaceCounterParts(Object& counter, bool in_row) {
    const Ref<Object> icon = counter.Find("Icon");
    const Ref<Object> label = counter.Find("Label");
    if (in_row) {
        if (icon) icon->Get<RectTransform>()->Place({0, 0.5f}, {4, 0}, {34, 34});
        if (label) label->Get<RectTransform>()->Place({0, 0.5f}, {41, 0}, {49, 60});
    } else {
        if (icon) icon->Get<RectTransform>()->Place({0, 0.5f}, {12, 0}, {58, 58});
        if (label) label->Get<RectTransform>()->Place({1, 0.5f}, {-8, 0}, {84, 60});
    }
}

Object& Counter(Object& parent, const char* name, Vec2 anchor, Vec2 at, ResourceIcon icon) {
    Object& counter = game_ui::Panel(parent, name, {anchor, at, {170, 76}}, kCream);
    Object& picture = counter.AddChild("Icon");
    picture.Add<RectTransform>();
    picture.Add<Image>().SetSprite(*ResourceIconSprite(icon)).SetRaycastTarget(false);
    game_ui::Label(counter, "0", 40);
    PlaceCounterParts(counter, false);
    return counter;
}

// The "+" at a counter's right end: a free top-up of its resource, offered while rewarded ads are. A child's
// target, so as big as the HUD's least; in the column it stands clear beside its counter.
constexpr float kPlus = 72, kPlusOut = 82;

void AddGetMore(Object& counter, std::string button_name) {
    auto& offer = counter.Add<game::ResourceUI>();
    offer.log_sprite = ResourceIconSprite(ResourceIcon::Wood);
    offer.stone_sprite = ResourceIconSprite(ResourceIcon::Stone);
    offer.coin_sprite = ResourceIconSprite(ResourceIcon::Coin);
    if (const Ref<Object> icon = counter.Find("Icon")) offer.resource_image = icon->Get<Image>();
    Button& plus = game_ui::RoundButton(counter, std::move(button_name), {{1, 0.5f}, {kPlusOut, 0}, {kPlus, kPlus}},
                                        kLeaf, "+", 48);
    plus.on_click.Bind(offer, &game::ResourceUI::ShowGetMore);
    offer.add_button = &plus.object();
}

// The compact row of the map's three counters: each "+" pokes half out of its counter's right end into the gap, clear
// of the count, with the outlines' width and a little air left before the next counter. At 4:3 the row just fits
// between the corner buttons.
constexpr float kRowCounter = 131, kRowPlusOut = kPlus / 2, kRowGap = kRowPlusOut + 14;
constexpr float kRowWidth = 3 * kRowCounter + 2 * kRowGap + kRowPlusOut;

// The map's counters: down the left edge under the mission card, out of the way of the play in the middle, or in
// the compact row along the bottom between the minigame button and the zoom buttons.
void LayOutCounters(const std::vector<Ref<Object>>& counters, bool in_row, float width) {
    using namespace hud_layout;
    const float row_left = (kMargin + kMinigameButton + width - kRightCorner - kRowWidth) / 2;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        Object& counter = *counters[i];
        const Ref<game::ResourceUI> offer = counter.Get<game::ResourceUI>();
        const Ref<Object> plus = offer ? offer->add_button : nullptr;
        PlaceCounterParts(counter, in_row);
        if (in_row) {
            counter.Get<RectTransform>()->Place({0, 0}, {row_left + i * (kRowCounter + kRowGap), kMargin},
                                                {kRowCounter, kCounterRow});
            if (plus) plus->Get<RectTransform>()->Place({1, 0.5f}, {kRowPlusOut, 0}, {kPlus, kPlus});
        } else {
            counter.Get<RectTransform>()->Place({0, 1}, {kMargin, kCounterTop - i * 88.f}, {170, 76});
            if (plus) plus->Get<RectTransform>()->Place({1, 0.5f}, {kPlusOut, 0}, {kPlus, kPlus});
        }
    }
}

// The table's counters run along the screen's top, where the mission card stands at every shape: the card goes
// while the table is open, as the map's counters do, and comes back with it closed.
class MissionCardAwayWhileOpen final : public engine::Component {
private:
    void OnEnable() override {
        card_ = engine::Scenes::FindByName("MissionBubble");
        if (card_ && card_->IsActiveSelf()) {
            card_->SetActive(false);
        } else {
            card_ = nullptr;
        }
    }
    void OnDisable() override {
        // Back with a pop, showing the step that opening the table may have moved it on to.
        if (card_) card_->SetActive(true);
        if (const Ref<Animator> pop = card_ ? card_->Get<Animator>() : nullptr) pop->SetTrigger("Pop");
        card_ = nullptr;
    }
    Ref<Object> card_;
};

// A world canvas as wide as the screen's shape, so that what is anchored to its sides sits by the screen's edges.
class FitScreenShape final : public engine::Component {
public:
    static Vec2 Size() {
        const Vec2 screen = glm::max(engine::Screen::Size(), Vec2(1));
        return {720 * screen.x / screen.y, 720};
    }

    // The map's counters. Narrower than 16:9 their column would hide the big tree the first mission walks to, so
    // they line up along the bottom; narrower still than the row fits between the corner buttons, the column stays.
    std::vector<Ref<Object>> counters;
    static bool InRow(float width) {
        using namespace hud_layout;
        // Either end: an outline and a little air.
        constexpr float kRowNeeds = kMargin + kMinigameButton + kRowWidth + kRightCorner + 2 * 9;
        return width < 1200 && width >= kRowNeeds;
    }

private:
    void OnUpdate() override {
        const Ref<RectTransform> rect = object().Get<RectTransform>();
        if (!rect || rect->SizeDelta() == Size()) return;
        rect->SetSizeDelta(Size());
        LayOutCounters(counters, InRow(Size().x), Size().x);
    }
};

}  // namespace

Object& BuildBuildingUi(Object& hud) {
    Object& root = hud.AddChild("BuildingUI");
    root.Add<RectTransform>().Stretch();
    auto& ui = root.Add<game::BuildingUI>();

    Object& toggle = root.AddChild("BuildToggle");
    toggle.Add<RectTransform>().Place({1, 0}, {-hud_layout::kMargin, hud_layout::kMargin},
                                      {hud_layout::kHammer, hud_layout::kHammer});
    ui.m_openUIbutton =
        &game_ui::RoundButton(toggle, "BuildToggleButton", {{0.5f, 0.5f}, {0, 0}, {128, 128}}, kSun, "🔨", 66);
    ui.m_togglePanelCont = &toggle;

    // The table pops in from a child, so that hiding it never stops the animator.
    Object& table = root.AddChild("BuildTable");
    table.Add<RectTransform>().Stretch();
    Object& body = game_ui::Panel(table, "BuildTableBody", {{0.5f, 0.5f}, {-52, -20}, {790, 270}}, kCream);
    ui.m_buildingUItable = &table;
    table.Add<MissionCardAwayWhileOpen>();
    // On the body's corner, standing up out of it, so that the body holds no more than its cards and the button is
    // clear of the tallest.
    ui.m_closeUIbutton =
        &game_ui::IconButton(body, "BuildTableClose", {{1, 1}, {24, 84}, {96, 96}}, kBerry, game_ui::Icons().no);
    ui.m_logPlaceholder = &Counter(table, "TableWood", {0.5f, 1}, {-252, -60}, ResourceIcon::Wood);
    ui.m_stonePlaceholder = &Counter(table, "TableStone", {0.5f, 1}, {-52, -60}, ResourceIcon::Stone);
    ui.m_coinPlaceholder = &Counter(table, "TableCoins", {0.5f, 1}, {148, -60}, ResourceIcon::Coin);

    for (int i = 0; i < 6; ++i) {
        const Card& card = kCards[i];
        // The cost entries sit at the card's foot; the picture above them.
        Object& slot = body.AddChild(std::string(card.name) + "Slot");
        // Pinned by the left side, spaced wider than a card, and centred in the body.
        slot.Add<RectTransform>().Place({0, 0.5f}, {18.f + 127.f * i, 0}, {250, 324});
        slot.SetLocalScale(Vec3(kCardScale));
        Button& button = game_ui::RoundButton(slot, std::string(card.name) + "Button",
                                              {{0.5f, 0.5f}, {0, 0}, {250, 324}}, card.color, "", 110);
        button.object().Get<RectTransform>()->SetPivot({0.5f, 0.5f});
        // The building itself at the card's top, clear of the cost entries that stack up from its foot.
        Object& picture = button.object().AddChild("Picture");
        picture.Add<RectTransform>().Place({0.5f, 1}, {0, -8}, {230, 170});
        picture.Add<Image>()
            .SetSprite(*ModelIcon(std::string("building ") + card.name, card.model()))
            .SetPreserveAspect(true)
            .SetRaycastTarget(false);
        auto& entry = button.object().Add<game::BuildButton>();
        entry.m_resourcePlaceholderBase = kCostEntry.Prototype();
        if (const Ref<Object> prototype = Templates::Load(std::string("Buildings/") + card.name)) {
            entry.m_buildingToBuild = prototype->Get<game::Building>();
        }
        Object& lock = button.object().AddChild("Lock");
        lock.Add<RectTransform>().Stretch();
        lock.Add<Image>()
            .SetSprite(game_ui::RoundedSprite(24))
            .SetType(ImageType::Sliced)
            // A pale veil: a dark one turns the card's colour to mud.
            .SetColor(kCream.WithAlpha(0.6f));
        // In the corner, so that the picture still shows what unlocks.
        Object& padlock = lock.AddChild("Padlock");
        padlock.Add<RectTransform>().Place({1, 1}, {-42, -42}, {84, 84});
        game_ui::Label(padlock, "🔒", 64);
        entry.m_maskLocked = &lock;
    }

    ui.m_confirmButton =
        &game_ui::IconButton(root, "BuildConfirm", {{0.5f, 0}, {90, 90}, {140, 120}}, kLeaf, game_ui::Icons().yes);
    ui.m_declineButton =
        &game_ui::IconButton(root, "BuildDecline", {{0.5f, 0}, {-90, 90}, {140, 120}}, kBerry, game_ui::Icons().no);
    BuildPlacementHint(root, ui);

    auto material = std::make_shared<Material>("BuildPreview", Shading::Transparent);
    ui.m_AvailabilityMaterial = material;
    ui.availableBuildingTint = Color{0.55f, 1, 0.55f, 0.8f};
    ui.nonAvailableBuildingTint = Color{1, 0.45f, 0.45f, 0.8f};
    ui.walkableMask = kWalkable;
    auto& animator = root.Add<Animator>();
    animator.graph = PopByBool("BuildTable", "Enabled");
    animator.update_mode = AnimatorUpdate::Unscaled;
    return root;
}

bool CountersInRow() { return FitScreenShape::InRow(FitScreenShape::Size().x); }

Object& BuildResourceCounters(Object& world_camera, bool coins_only) {
    // A world canvas just in front of the camera, so that loot flies to it through the world; the camera keeps
    // it the same size on screen at every zoom.
    constexpr float kUnitsPerPixel = 6.f / 720;  // the view is 6 units tall at the nearest zoom
    Object& root = world_camera.AddChild("ResourceCounters", {0, 0, 1});
    root.Add<RectTransform>().SetSizeDelta(FitScreenShape::Size());
    root.Add<Canvas>().SetWorld({.scale = 1});
    auto& fit = root.Add<FitScreenShape>();
    root.SetLocalScale(Vec3(kUnitsPerPixel));
    auto& system = root.Add<game::ResourceSystem>();
    // Games that pay only coins show only those, in the corner, as they have no mission card to keep below; the
    // map's three are laid out for the screen's shape once they are made.
    const Vec2 corner{hud_layout::kMargin, -hud_layout::kMargin};
    if (!coins_only) {
        system.woodPlaceholderUI = &Counter(root, "LogResourcePlaceholder", {0, 1}, corner, ResourceIcon::Wood);
        system.stonePlaceholderUI = &Counter(root, "StoneResourcePlaceholder", {0, 1}, corner, ResourceIcon::Stone);
    }
    system.coinPlaceholderUI = &Counter(root, "CoinResourcePlaceholder", {0, 1}, corner, ResourceIcon::Coin);
    system.woodSprite = ResourceIconSprite(ResourceIcon::Wood);
    system.stoneSprite = ResourceIconSprite(ResourceIcon::Stone);
    system.coinSprite = ResourceIconSprite(ResourceIcon::Coin);
    // Only to be read, but for the top-ups on the map: taps go through to the world behind.
    for (const Ref<Graphic>& graphic : root.GetAllInChildren<Graphic>(engine::Search::IncludeInactive)) {
        graphic->SetRaycastTarget(false);
    }
    if (!coins_only) {
        AddGetMore(*system.woodPlaceholderUI, "GetMoreWood");
        AddGetMore(*system.stonePlaceholderUI, "GetMoreStone");
        AddGetMore(*system.coinPlaceholderUI, "GetMoreCoins");
        fit.counters = {system.woodPlaceholderUI, system.stonePlaceholderUI, system.coinPlaceholderUI};
        LayOutCounters(fit.counters, FitScreenShape::InRow(FitScreenShape::Size().x), FitScreenShape::Size().x);
    }
    return root;
}

namespace {

// The table opens only for a player on the map; with neither here, it is shown as opening shows it, once the
// building UI has started and closed it.
class ShowTable : public engine::Component {
    void OnUpdate() override {
        const Ref<Object> ui = engine::Scenes::FindByName("BuildingUI");
        if (!ui) return;
        if (const Ref<Object> table = ui->Find("BuildTable")) table->SetActive(true);
        const Ref<Animator> animator = ui->Get<Animator>();
        animator->SetEnabled(true);
        animator->SetBool("Enabled", true);
        for (const Ref<game::BuildButton>& button : ui->GetAllInChildren<game::BuildButton>()) button->RefreshInfo();
        for (const char* counter : {"TableWood", "TableStone", "TableCoins"}) {
            if (const Ref<Object> shown = ui->FindDescendant(counter)) shown->SetActive(true);
        }
        ui->Get<game::BuildingUI>()->RefreshResourcesCount();
        engine::Destroy(Ref<engine::Component>(*this));
    }
};

const kit::ShowcaseScreen kBuildTableShowcase{
    "build_table", [] {
        kit::Showcase::Backdrop();
        // With the pictures the map's counters give it.
        auto& resources = engine::NewObject("Resources").Add<game::ResourceSystem>();
        resources.woodSprite = ResourceIconSprite(ResourceIcon::Wood);
        resources.stoneSprite = ResourceIconSprite(ResourceIcon::Stone);
        resources.coinSprite = ResourceIconSprite(ResourceIcon::Coin);
        resources.Init();
        Object& hud = BuildHud();
        game::Inventory::Init().AddItem(Type::WOOD, 6);
        Object& ui = BuildBuildingUi(hud);
        for (const Ref<game::BuildButton>& button : ui.GetAllInChildren<game::BuildButton>()) {
            if (button->object().name != "MallButton") {
                button->buildingUnlocked = true;
            }
        }
        engine::NewObject("ShowTable").Add<ShowTable>();
    }};

}  // namespace

}  // namespace content
