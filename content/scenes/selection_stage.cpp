#include "content/scenes/selection_stage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/screens/game_ui.h"
#include "content/screens/switch_icons.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/intro_decoration.h"
#include "game/core/selection/selection_ad_lock.h"
#include "game/core/selection/selection_screen_manager.h"

namespace content::stage {

namespace {

using namespace engine;
namespace p = kit::palette;
using namespace game_ui::colors;

// Three balloons of one colour on strings tied to a round weight on the floor, the model's origin. Alike under a
// third of a turn, so that the bunch can turn about its weight without end.
const kit::Model& BalloonBunch(Color color, float height, int seed) {
    // Made once for the process: the stage is built again on each visit.
    static std::map<std::pair<int, float>, std::unique_ptr<kit::Model>> made;
    auto& model = made[{seed, height}];
    if (model) return *model;
    model = std::make_unique<kit::Model>("Balloons", seed);
    model->flatness = 0.05f;  // smooth and shiny, not cut like a paper lantern
    kit::PartBuilder& bunch = model->Part("Balloons");
    const Vec2 weight[] = {{0, 0},        {0.13f, 0},     {0.15f, 0.05f}, {0.12f, 0.16f},
                           {0.05f, 0.2f}, {0.04f, 0.26f}, {0, 0.27f}};
    bunch.Lathe(weight, 12).Color(p::Shade(color, 0.25f)).Crooked(0);
    for (int i = 0; i < 3; ++i) {
        const float a = (30 + i * 120.f) * 3.14159f / 180;
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        const Vec3 knot = out * 0.34f + Vec3{0, height, 0};
        const Vec3 string[] = {{0, 0.26f, 0}, out * 0.12f + Vec3{0, height * 0.55f, 0}, knot};
        bunch.Tube(string, 0.012f, 0.012f, 4).Color(p::kCream).Crooked(0);
        bunch.Cone(0.06f, 0.08f, 8).At(knot).Turn({180, 0, 0}).Color(color).Crooked(0);
        bunch.Ellipsoid({0.32f, 0.4f, 0.32f}, 12).At(knot + Vec3{0, 0.4f, 0}).Color(color).Crooked(0);
    }
    return *model;
}
}  // namespace

void BuildStage(Color floor, Color wall) {
    kit::Model stage("Stage", 41);
    stage.ground_darkening = 0.2f;
    kit::PartBuilder& base = stage.Part("Floor");
    // Wide enough that neither the floor's edge nor the backdrop's end shows at 21:9.
    base.Ellipsoid({18, 0.12f, 12}, 40).At({0, -0.1f, 0}).Color(floor);
    base.Ellipsoid({2.2f, 0.18f, 2.2f}, 24).At({0, -0.05f, 0}).Color(p::Lighten(floor, 0.25f));  // the turntable
    for (int i = 0; i < 16; ++i) {
        const float a = i * 22.5f * 3.14159f / 180;
        base.Ball(0.09f, 6).At({std::sin(a) * 2.25f, 0.1f, std::cos(a) * 2.25f}).Color(i % 2 ? p::kYellow : p::kPink);
    }
    kit::PartBuilder& back = stage.Part("Backdrop");
    back.Box({40, 9, 0.4f}, 0.2f).At({0, 4.5f, 6}).Color(wall);
    for (int i = 0; i < 17; ++i) {
        const float x = -16 + i * 2;
        back.Ball(0.5f, 10)
            .At({x, 6.8f + (i % 2) * 0.4f, 5.7f})
            .Color(i % 3 == 0   ? p::kYellow
                   : i % 3 == 1 ? p::kCream
                                : p::kPink);
    }
    back.Box({40, 0.3f, 0.6f}, 0.1f).At({0, 0.15f, 5.7f}).Color(p::Shade(wall, 0.15f));
    Object& root = NewObject("Stage");
    kit::AddModel(root, stage, true);
}

void BuildBalloons(float tallest) {
    // Bunches of balloons turn slowly about their weights, each at its own pace; the inner ones, which the gift
    // picker shows over its back row's end presents, unlike those in colour. The turner spins about its own x,
    // so the holder stands that upright and the bunch is stood up again inside it. The outer ones, farther off to
    // the side, are shorter.
    const Color colors[] = {p::kYellow, p::kBlue, p::kRed, p::kPink, p::kTeal, p::kPurple};
    for (int i = 0; i < 6; ++i) {
        const float x = (i < 3 ? -1.f : 1.f) * (3.6f + (i % 3) * 1.1f);
        Object& holder = NewObject("Balloons", {x, 0, 3.5f - (i % 3) * 0.6f});
        holder.SetLocalEuler({0, 0, 90});
        Object& turn = holder.AddChild("Turn");
        turn.SetLocalEuler({-40.f + i * 17, 0, 0});
        turn.Add<game::RotateIntroBgObject>().rotate_speed = 8 + i * 2;
        Object& bunch = turn.AddChild("Bunch");
        bunch.SetLocalEuler({0, 0, -90});
        kit::AddModel(bunch, BalloonBunch(colors[i], tallest * (1 - (i % 3) * 0.135f), 50 + i));
    }
}

Object& BuildStageCamera(Vec3 from, Vec3 look_at, float field_of_view) {
    Object& object = NewObject("StageCamera", from);
    object.tag = "MainCamera";
    object.LookAt(look_at);
    Camera& camera = object.Add<Camera>();
    camera.field_of_view = field_of_view;
    camera.far_plane = 60;
    // The backdrop and the floor fill every view of the stage, so neither a sky nor a colour under them is seen.
    camera.clear = CameraClear::Covered;
    return object;
}

game::SelectionScreenManager& BuildListScreen(Object& holder, Object& canvas, Object& models,
                                              std::span<const ListEntry> entries, ListButtons buttons) {
    auto& screen = holder.Add<game::SelectionScreenManager>();
    screen.char_models_cont = &models;

    // As wide as the screen allows, so that it stays on a 4:3 screen, whose canvas is the narrowest. A long list takes
    // two rows rather than cells too small for a small finger.
    constexpr float kSideMargin = 40;
    constexpr float kLargest = 112;
    constexpr float kSmallest = 100;
    constexpr float kGap = 14;
    const float tray_width = game_ui::kNarrowestWidth - 2 * kSideMargin - buttons.right_margin;
    const int count = static_cast<int>(entries.size());
    const auto cell_size = [&](int per_row) { return std::min(kLargest, (tray_width - 20) / per_row - kGap); };
    const int rows = count > 1 && cell_size(count) < kSmallest ? 2 : 1;
    const int per_row = (std::max(count, 1) + rows - 1) / rows;
    // Two rows keep to the smallest size, to leave the most of the stage seen above them.
    const float size = rows > 1 ? kSmallest : cell_size(per_row);
    const float tray_height = rows * size + (rows - 1) * kGap + 28;
    Object& tray =
        game_ui::Panel(canvas, "CellTray", {{0.5f, 0}, {-buttons.right_margin / 2, 80}, {tray_width, tray_height}},
                       kCream.WithAlpha(0.9f));
    tray.Get<RectTransform>()
        ->SetAnchors({0, 0}, {1, 0})
        .SetSizeDelta({-(2 * kSideMargin + buttons.right_margin), tray_height});
    Object& cells = tray.AddChild("Cells");
    cells.Add<RectTransform>().Stretch(10);
    screen.cells_cont = &cells;
    for (int i = 0; i < count; ++i) {
        const ListEntry& entry = entries[static_cast<std::size_t>(i)];
        // Rows fill from the top; a shorter last row sits in the middle.
        const int row = i / per_row;
        const int in_row = std::min(per_row, count - row * per_row);
        const float x = (i % per_row + 0.5f + (per_row - in_row) / 2.f) / per_row;
        const float y = ((rows - 1) / 2.f - row) * (size + kGap);
        const game_ui::Place place{{x, 0.5f}, {0, y}, {size, size}};
        Button& button = game_ui::IconButton(cells, "Cell_" + entry.name, place, entry.tint, entry.icon);
        Object& cell_object = button.object();
        // A face is what a child picks by: the portrait fills the cell's face, down to its bottom edge.
        cell_object.Find("Label")->Find("Icon")->Get<RectTransform>()->Stretch(0).SetAnchoredPosition({0, -6});
        auto& cell = cell_object.Add<game::CharCell>();
        Object& selected = cell_object.AddChild("Selected");
        // Badges in the corners, small enough to leave the picture seen.
        const float badge = size * 0.36f;
        selected.Add<RectTransform>().Place({1, 1}, {-4, -4}, {badge, badge});
        game_ui::Label(selected, "✅", badge * 0.7f);
        selected.SetActive(false);
        cell.selected_icon = &selected;
        Object& lock = cell_object.AddChild("Locked");
        lock.Add<RectTransform>().Place({0, 1}, {4, -4}, {badge, badge});
        game_ui::Label(lock, "🔒", badge * 0.7f);
        lock.SetActive(false);
        cell.locked_icon = &lock;
        Object& level = cell_object.AddChild("LevelLocked");
        level.Add<RectTransform>().Place({0, 1}, {4, -4}, {badge, badge});
        game_ui::Label(level, "🏆", badge * 0.7f);
        level.SetActive(false);
        cell.level_locked_icon = &level;
        button.on_click.Bind(cell, &game::CharCell::Click);
    }

    Object& ad = canvas.AddChild("AdLock");
    ad.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {10, 10});
    auto& ad_lock = ad.Add<game::SelectionAdLock>();
    ad.SetActive(false);
    screen.ad_lock = &ad_lock;

    if (buttons.play) {
        Button& play = game_ui::IconButton(canvas, "PlayButton",
                                           {{1, 0}, {-110 - buttons.right_margin, tray_height + 110}, {170, 120}},
                                           kLeaf, game_ui::Icons().play);
        play.on_click.Bind(screen, [&screen] { screen.CloseScene(false); });
        screen.play_btn = &play;
        play.object().SetActive(false);
    }
    if (buttons.back) {
        // Near the top, so that at 21:9, the shortest screen, the car picker's tabs stacked up from the tray stay
        // clear of it and do not read as one column with it.
        Button& back =
            game_ui::IconButton(canvas, "BackButton", {{0, 1}, {80, -36}, {110, 100}}, kCream, game_ui::Icons().back);
        back.on_click.Bind(screen, [&screen] { screen.CloseScene(true); });
    }
    return screen;
}

}  // namespace content::stage
