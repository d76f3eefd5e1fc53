// The player's home (scene 7): a cosy room with a sofa, a bed, a rug, a lamp and a plant, each chosen from four on
// the laptop's decoration panel, an armchair to sit in and a toy cupboard to open. The door in the back wall leads
// out to the map.

#include <array>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "content/screens/house_decoration_panel.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/world/home/furniture_item.h"
#include "game/world/home/house_decoration_manager.h"
#include "game/world/home/interactive_furniture.h"
#include "game/world/home/sit_furniture.h"
#include "game/world/objects/interactable_object.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using kit::ClipBuilder;
using kit::Condition;
using models::kDecorStyles;

// One row drives both halves of a category: its entry on the decoration panel and the pieces set
// out in the room. The style number ties them together, so model(2), swatches[2] and pictures[2]
// must describe the same piece; for the beds that is the yellow one with the star.
struct Category {
    const char* name;
    const char* emoji;
    const kit::Model& (*model)(int);
    town::Spot spot;
    Vec2 footprint;  // none for what is walked over
    std::array<Color, kDecorStyles> swatches;
    std::array<const char*, kDecorStyles> pictures;
};

// The row order is a contract. BuildDecoration appends panel entries, piece groups and camera
// poses in this order and reads the manager's grids by the same index, so a moved row moves
// everywhere at once.
const Category kCategories[] = {
    {"Sofas",
     "🛋️",
     models::Sofa,
     {{2.2f, 0, 2.75f}},
     {1.8f, 0.8f},
     {p::kRed, p::kBlue, p::kTeal, p::kPink},
     {"🛋️", "🛋️", "💺", "🛋️"}},
    {"Beds",
     "🛏️",
     models::Bed,
     {{-4.4f, 0, 0.5f}, -90},
     {1.2f, 2},
     {p::kBlue, p::kTeal, p::kYellow, p::kPink},
     {"🛏️", "🛏️", "⭐", "👑"}},
    {"Rugs",
     "🟣",
     models::Rug,
     {{0.6f, 0, -0.6f}},
     {0, 0},
     {p::kTeal, p::kPink, p::kRed, p::kYellow},
     {"⭕", "🟰", "❤️", "🌼"}},
    {"Lamps",
     "💡",
     models::Lamp,
     {{4.4f, 0, 2.9f}},
     {0.5f, 0.5f},
     {p::kYellow, p::kCream, p::kOrange, p::kRed},
     {"💡", "🕯️", "🔮", "🍄"}},
    {"Plants",
     "🪴",
     models::HousePlant,
     {{-1.6f, 0, 3.05f}},
     {0.6f, 0.6f},
     {p::kLeafGreen, p::kTeal, p::kGrassDark, p::kYellow},
     {"🌳", "🌵", "🌿", "🌻"}},
};

// A chosen piece pops up from the floor with a little overshoot.
GraphRef AppearGraph() {
    // Built on the first call and then shared by every piece of furniture.
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        // The last key must be full size, since the piece comes to rest on it after swelling to
        // 1.1.
        builder.Layer("Base").State(
            "Appear", ClipBuilder("Appear", 0.4f)
                          .Scale("", {{0, {0.2f, 0.2f, 0.2f}}, {0.25f, {1.1f, 1.1f, 1.1f}}, {0.4f, {1, 1, 1}}}));
        return builder.Build();
    }();
    return graph;
}

// The laptop's lid opens while the panel is up.
GraphRef LidGraph() {
    // Both clips turn the part named Lid, so the name has to match the laptop model's. Opening
    // takes it from -20 to -100 degrees, a swing of 80 in 0.3 seconds.
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Bool("Enabled");
        builder.Layer("Base")
            .State("Closed", ClipBuilder("Closed", 0.3f).Rotate("Lid", {{0, {-20, 0, 0}}}))
            .State("Open", ClipBuilder("Open", 0.3f).Rotate("Lid", {{0, {-20, 0, 0}}, {0.3f, {-100, 0, 0}}}))
            .When("Closed", "Open", {Condition::Bool("Enabled")})
            .When("Open", "Closed", {Condition::Bool("Enabled", false)});
        return builder.Build();
    }();
    return graph;
}

// Works in three steps: the panel, then the pieces linked to the panel's cells, then the laptop
// whose use switches decorating on.
void BuildDecoration(Object& door) {
    (void)door;
    Object& manager_object = NewObject("HouseDecoration");
    auto& manager = manager_object.Add<game::HouseDecorationManager>();
    std::vector<DecorationCategory> panel;
    for (const Category& category : kCategories) {
        DecorationCategory entry{category.name, category.emoji, {}, {}};
        entry.swatches.assign(category.swatches.begin(), category.swatches.end());
        entry.pictures.assign(category.pictures.begin(), category.pictures.end());
        panel.push_back(std::move(entry));
    }
    // Has to come before the loop below, which takes each category's grid from the manager and
    // searches it for cells.
    BuildDecorationPanel(manager, panel);

    for (std::size_t c = 0; c < std::size(kCategories); ++c) {
        const Category& category = kCategories[c];
        Object& group = NewObject(std::string("Pieces_") + category.name);
        manager.m_categoryModels.push_back(&group);
        const Ref<Object> grid = manager.m_categoryGrid[c];
        // Inactive cells are included because a hidden panel would otherwise yield none. The inner
        // loop then indexes this list by style, so each grid needs at least kDecorStyles cells, in
        // style order.
        const std::vector<Ref<game::CharCell>> cells = grid->GetAllInChildren<game::CharCell>(Search::IncludeInactive);
        for (int style = 0; style < kDecorStyles; ++style) {
            // All styles of a category stand on the same spot, so they overlap unless just one is
            // shown.
            Object& piece = rooms::Furnish(category.model(style), std::string(category.name) + std::to_string(style),
                                           category.spot, category.footprint);
            piece.SetParent(&group);
            auto& model = piece.Add<game::CharModel>();
            // Style 0 is the starting choice, which gives each category exactly one selected
            // piece.
            model.isSelected = style == 0;
            model.locked_with_ad = style == kDecorStyles - 1;  // the fanciest waits behind an ad
            auto& item = piece.Add<game::FurnitureItem>();
            // The item name has an underscore that the object's name lacks: Sofas_2 against
            // Sofas2.
            item.itemName = std::string(category.name) + "_" + std::to_string(style);
            item.m_CharModel = &model;
            item.m_animator = &kit::AddAnimator(piece, AppearGraph());
            cells[static_cast<std::size_t>(style)]->m_furnitureItem = &item;
        }
        // Where the camera looks from for this category: in front of it, a little above.
        Object& pose = NewObject(std::string("DecorView_") + category.name);
        const Vec3 at = category.spot.position;
        // Taking 0.6 of x draws the view in towards the middle of the room. The bed at x -4.4, z
        // 0.5 is seen from (-2.64, 5.5, -6). The position is set before LookAt, which needs it to
        // work out the direction.
        pose.SetPosition({at.x * 0.6f, 5.5f, at.z - 6.5f});
        pose.LookAt(at + Vec3{0, 0.5f, 0});
        manager.m_cameraDecorTarget.push_back(&pose);
    }

    Object& desk = rooms::Furnish(models::Desk(), "Desk", {{0.35f, 0, 3.1f}}, {1.2f, 0.7f});
    // Placed from the desk's position but not made its child: changing the desk's spot above
    // carries the laptop along, while moving the desk at run time does not.
    Object& laptop = NewObject("Laptop", desk.Position() + Vec3{-0.15f, 0.8f, 0});
    kit::AddModel(laptop, models::Laptop());
    manager.initialLaptopAnimator = &kit::AddAnimator(laptop, LidGraph());
    game::InteractableObject& use = rooms::MakeUsable(laptop, {0.9f, 0.7f, 0.8f}, 1.3f);
    // A lambda is used here to pass the argument true; the armchair and cupboard bind their
    // methods directly.
    use.Action.Bind({manager, [&manager] { manager.SetDecorationActive(true); }});
}

void BuildMainHouse() {
    Object& door = rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::MAIN_HOUSE,
                                     .size = {11, 7.5f},
                                     .door_x = -3.4f,
                                     .look = {.floor_a = p::kWood,
                                              .floor_b = p::Lighten(p::kWood, 0.12f),
                                              .wall = p::kWallPink,
                                              .skirting = p::kCream}});
    // The room is 7.5 deep and centred, so its back wall lies at z 3.75. The picture on that wall
    // hangs at 3.7, just proud of the surface.
    rooms::AddWindow(1.9f - 0.1f, 3.75f);
    rooms::AddWindow(3.9f, 3.75f);
    rooms::Hang(models::Picture(p::kSky), "Picture", {-1.6f, 1.9f, 3.7f});
    rooms::Hang(models::Picture(p::kPink), "Picture", {-5.45f, 1.6f, -1.2f}, 90);
    BuildDecoration(door);

    Object& chair = rooms::Furnish(models::Armchair(p::kOrange), "Armchair", {{3.6f, 0, -1.7f}, -30}, {0.9f, 0.8f});
    Object& seat_target = rooms::AddSeatTarget(chair, "SeatTarget", {0, 0.35f, -0.05f});
    auto& seat = chair.Add<game::SitFurniture>();
    seat.seat_target = &seat_target;
    // Starts and ends at 0 with its peak of 0.5 halfway, so it adds nothing at either end of the
    // move.
    seat.animation_curve = Curve::Smooth({{0, 0}, {0.5f, 0.5f}, {1, 0}});
    game::InteractableObject& sit = rooms::MakeUsable(chair, {1.1f, 1.0f, 1.1f}, 1.4f);
    // The collider comes from the object MakeUsable returns, so this must follow that call.
    seat.collider = sit.object().Get<Collider>();
    sit.Action.Bind({seat, &game::SitFurniture::Interact});
    // Needs both the door and the armchair's usable object, so it waits until both exist.
    rooms::AddMissions({.way_out = &door, .armchair = &sit.object()});

    Object& cupboard = rooms::Furnish(models::Cupboard(p::kTeal), "ToyCupboard", {{5.05f, 0, 0.4f}, 90}, {1.1f, 0.6f});
    auto& toys = cupboard.Add<game::InteractiveFurniture>();
    toys.dialog_text = "My toys! Teddy says hello!";
    // The two doors turn 110 degrees in opposite directions, so they part in the middle.
    kit::AddAnimator(cupboard, rooms::HingeGraph({.parts = {{"DoorL", {}, {0, 110, 0}}, {"DoorR", {}, {0, -110, 0}}}}));
    rooms::MakeUsable(cupboard, {1.2f, 1.6f, 1.0f}, 1.6f).Action.Bind({toys, &game::InteractiveFurniture::Interact});
}

// Hands over the build function without calling it; the room is made when the scene is built.
const SceneRegistration kMainHouse{{.index = 7, .name = "MainHouse", .build = BuildMainHouse}};

}  // namespace

}  // namespace content
