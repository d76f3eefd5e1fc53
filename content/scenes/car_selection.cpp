// Scene 3: the car picker before a race, with the garage's paint and wheels. The chosen pet rides in the car shown on
// the turntable; play starts the race, back returns to the garage or the map.

#include <string>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/car_models.h"
#include "content/scenes/selection_stage.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/model_icons.h"
#include "content/templates/cars/car_looks.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/manager/game_manager.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_screen_manager.h"
#include "game/minigames/cars/customization_item.h"
#include "game/minigames/cars/garage_customisation.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using namespace game_ui::colors;
using S = game::SceneList::SCENE_INDEX;
using Item = game::CustomizationItem;

struct CarEntry {
    bool ad;
    bool level;
};
// TRUCK ... BURGER.
constexpr CarEntry kCars[models::kCarCount] = {{false, false}, {true, false},  {false, true}, {false, false},
                                               {true, true},   {false, false}, {true, false}};
// The tabs' left edge, and how far the open one stands out from it. Close to the screen's edge: at 4:3 the garage's
// room fills the width, and the player comes in by its left door just right of them.
constexpr float kTabX = 48;
constexpr float kTabOut = 16;
const Color kPaints[10] = {p::kRed,       p::kBlue,  p::kTeal,   p::kInk,    p::kCream,
                           p::kLeafLight, p::kGrass, p::kYellow, p::kPurple, p::kPink};

// A wheel of that style turned to show its face, for its button.
std::shared_ptr<const engine::Sprite> WheelIcon(int style) {
    return ModelIcon("wheel " + std::to_string(style), [style](Object& stand) {
        Object& wheel = stand.AddChild("Wheel", {0, 0.4f, 0});
        wheel.SetLocalEuler({0, 245, 0});
        auto& renderer = wheel.Add<MeshRenderer>();
        renderer.mesh = models::WheelMesh(style, 0.4f);
        renderer.materials = {kit::LitMaterial()};
    });
}

// A tin brimming with paint, a drip down its side and a brush stood in it: the paint tab's picture.
const kit::Model& PaintPot() {
    static const kit::Model model = [] {
        kit::Model m("PaintPot", 86);
        kit::PartBuilder& pot = m.Part("Pot");
        const Vec2 tin[] = {{0, 0}, {0.42f, 0}, {0.42f, 0.02f}, {0.44f, 0.7f}, {0.4f, 0.72f}, {0, 0.72f}};
        pot.Lathe(tin, 18).At({0, 0, 0}).Color(p::kStone);
        pot.Torus(0.44f, 0.04f, 18, 6).At({0, 0.7f, 0}).Color(p::kStoneDark);
        pot.Lathe(std::array<Vec2, 4>{{{0, 0}, {0.445f, 0}, {0.445f, 0.3f}, {0, 0.3f}}}, 18)
            .At({0, 0.18f, 0})
            .Color(p::kBlue);
        pot.Ellipsoid({0.4f, 0.05f, 0.4f}, 16).At({0, 0.71f, 0}).Color(p::kRed);
        for (const float a : {-0.5f, 0.2f, 0.9f}) {
            pot.Capsule(0.05f, 0.16f + a * 0.1f)
                .At({std::sin(a) * 0.44f, 0.56f - a * 0.06f, -std::cos(a) * 0.44f})
                .Color(p::kRed);
        }
        kit::PartBuilder& brush = m.Part("Brush");
        // Standing in the paint, leant towards the viewer's right.
        brush.Capsule(0.05f, 0.85f).Turn({0, 0, -18}).At({0.05f, 0.45f, 0}).Color(p::kYellow);
        brush.Box({0.15f, 0.14f, 0.09f}, 0.03f).Turn({0, 0, -18}).At({0.15f, 0.76f, 0}).Color(p::kStoneDark);
        return m;
    }();
    return model;
}

Object& Tick(Object& parent) {
    Object& tick = parent.AddChild("Tick");
    tick.Add<RectTransform>().Place({1, 1}, {-6, -6}, {40, 40});
    game_ui::Label(tick, "✅", 28);
    tick.SetActive(false);
    return tick;
}

Item& AddItem(Object& grid, std::string name, float x, Color fill, bool ad_locked,
              const std::shared_ptr<const engine::Sprite>& icon = {}) {
    const game_ui::Place place{{x, 0.5f}, {}, {88, 88}};
    Button& button = icon ? game_ui::IconButton(grid, std::move(name), place, fill, icon)
                          : game_ui::RoundButton(grid, std::move(name), place, fill, "");
    auto& item = button.object().Add<Item>();
    item.m_buttonSelect = &button;
    item.m_equippedTick = &Tick(button.object());
    item.locked_with_ad = ad_locked;
    Object& badge = button.object().AddChild("AdLock");
    badge.Add<RectTransform>().Place({0, 1}, {8, -8}, {44, 44});
    game_ui::Label(badge, "📺", 30);
    badge.SetActive(false);
    item.m_ads_lock = &badge;
    button.on_click.Bind(item, &Item::ClickButton);
    return item;
}

// The open tab is bright and stands out from the edge; the closed ones are pale, so a child sees which grid shows.
void ShowTabOpen(const std::vector<Ref<Button>>& tabs, const Button* open) {
    for (const Ref<Button>& tab : tabs) {
        if (!tab) continue;
        const bool on = tab.get() == open;
        if (const Ref<Object> face = tab->object().Find("Face"))
            if (const Ref<Image> image = face->Get<Image>()) image->SetColor(on ? kSun : kCream);
        if (const Ref<RectTransform> rect = tab->object().Get<RectTransform>()) {
            const Vec2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({on ? kTabX + kTabOut : kTabX, at.y});
        }
    }
}

void MarkOpenTab(const std::vector<Ref<Button>>& tabs, const Ref<Button>& first) {
    ShowTabOpen(tabs, first.get());
    for (const Ref<Button>& tab : tabs) {
        if (!tab) continue;
        Button* self = tab.get();
        tab->on_click.Add(*tab, [tabs, self] { ShowTabOpen(tabs, self); });
    }
}

}  // namespace

// The paint and wheel grids and their tabs over `canvas`, for the screen on `holder`. Shared with the garage's room.
game::GarageCustomisation& BuildGarageScreen(Object& holder, Object& canvas, Ref<Object> cars_grid) {
    auto& garage = holder.Add<game::GarageCustomisation>();
    // An item's index is its place among its siblings: the items get a holder of their own.
    const auto grid = [&canvas](const char* name, float width) -> Object& {
        Object& panel = game_ui::Panel(canvas, name, {{0.5f, 0}, {0, 80}, {width, 140}}, kCream.WithAlpha(0.9f));
        Object& items = panel.AddChild("Items");
        items.Add<RectTransform>().Stretch(10);
        return items;
    };
    Object& colors = grid("ColorGrid", game_ui::kNarrowestWidth - 40);
    for (int i = 0; i < 10; ++i) {
        Item& item = AddItem(colors, "Paint_" + std::string(EnumName(static_cast<Item::COLOR>(i))), (i + 0.5f) / 10,
                             kPaints[i], i >= 8);
        item.type = Item::CUSTOMIZATION_ITEM_TYPE::COLOR;
        item.color = static_cast<Item::COLOR>(i);
        item.icon_color = kPaints[i];
    }
    Object& wheels = grid("WheelGrid", 760);
    for (int i = 0; i < models::kWheelStyleCount; ++i) {
        Item& item = AddItem(wheels, "Wheel_" + std::to_string(i), (i + 0.5f) / models::kWheelStyleCount, kSky, i >= 4,
                             WheelIcon(i));
        item.type = Item::CUSTOMIZATION_ITEM_TYPE::WHEEL;
    }
    garage.m_colorGrid = colors.Parent();
    garage.colors_cont = &colors;
    garage.m_wheelsGrid = wheels.Parent();
    garage.wheels_cont = &wheels;
    garage.m_carsGrid = cars_grid;

    // Stacked up from the tray, so that at 21:9, the shortest screen, they still end below the back button.
    const auto tab = [&canvas](const char* name, int row, const std::shared_ptr<const engine::Sprite>& icon) {
        return &game_ui::IconButton(canvas, name, {{0, 0}, {kTabX, 228 + 82.f * row}, {100, 76}}, kSun, icon);
    };
    if (cars_grid)
        garage.m_carsToggle = tab("CarsTab", 2, ModelIcon(std::string("car ") + models::kCarNames[0], models::Car(0)));
    garage.m_colorToggle = tab("PaintTab", 1, ModelIcon("paint pot", PaintPot()));
    garage.m_wheelsToggle = tab("WheelsTab", 0, WheelIcon(0));
    // The screen opens on the cars where it has them, else on the paint.
    MarkOpenTab({garage.m_carsToggle, garage.m_colorToggle, garage.m_wheelsToggle},
                cars_grid ? garage.m_carsToggle : garage.m_colorToggle);
    return garage;
}

namespace {

void BuildCarPicker() {
    stage::BuildStage(p::kSand, p::kTeal);
    stage::BuildBalloons(1.3f);
    // Aimed low, so that the car stands clear above the tray, and far enough back that the tallest car with its rider
    // stays below the top edge at 21:9, where the tray reaches highest.
    stage::BuildStageCamera({0, 3.11f, -6.72f}, {0, 0.05f, 0}, 40);
    Object& cars = NewObject("CarModels");
    cars.SetLocalEuler({0, 30, 0});
    std::vector<stage::ListEntry> entries;
    for (int index = 0; index < models::kCarCount; ++index) {
        Object& car = cars.AddChild(models::kCarNames[index]);
        AddCarLooks(car, index);
        auto& entry = car.Add<game::CharModel>();
        entry.target_transform = car.Find("Body/Seat");
        entry.locked_with_ad = kCars[index].ad;
        entry.locked_with_level = kCars[index].level;
        entries.push_back({.name = models::kCarNames[index],
                           .tint = kCream,
                           .icon = ModelIcon(std::string("car ") + models::kCarNames[index], models::Car(index))});
    }
    Object& canvas = game_ui::Canvas("CarPicker");
    Object& holder = NewObject("CarPickerScreen");
    auto& screen = stage::BuildListScreen(holder, canvas, cars, entries);
    auto& garage = BuildGarageScreen(holder, canvas, canvas.Find("CellTray"));
    garage.ad_lock = screen.ad_lock;
    garage.play_btn = screen.play_btn;
    AddSceneTransition(canvas);
    BuildObject("GameManager", [](Object& root) { root.Add<game::GameManager>().scene_type = S::CAR_SELECTION; });
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
}

const SceneRegistration kScene{{.index = 3, .name = "CarSelection", .build = BuildCarPicker}};

}  // namespace

}  // namespace content
