/*
 * Builds the decoration canvas and wires it into the manager as it goes: the animator, the
 * sprites, and for each category a tab button and a grid of cells. Control then runs through the
 * manager and each cell's CharCell, which hold pointers to the widgets made here. Colours that the
 * manager swaps are painted into sprites, which come from one cache shared by the whole panel.
 */
#include "content/screens/house_decoration_panel.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/screens/game_ui.h"
#include "content/screens/panel_pop.h"
#include "content/screens/switch_icons.h"
#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/scrolling_content.h"
#include "game/core/selection/char_cell.h"
#include "game/world/home/house_decoration_manager.h"

namespace content {

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;
using namespace game_ui::colors;

constexpr Vec2 kCell{150, 130};
constexpr Vec2 kTab{120, 96};

// A copy of the kit's face coloured in: sprites carry their colour, since the manager swaps sprites, not tints.
// Painted once per colour for the whole run: every cell shows the same few.
std::shared_ptr<const engine::Sprite> Coloured(Color fill) {
    static std::map<std::array<float, 4>, std::shared_ptr<const engine::Sprite>> painted;
    // A new colour gets an empty entry here, filled through this reference at the end; references
    // into a std::map stay valid as it grows.
    std::shared_ptr<const engine::Sprite>& kept = painted[{fill.r, fill.g, fill.b, fill.a}];
    if (kept) return kept;
    const engine::Sprite face = kit::RoundedSprites::Face({.radius = 24, .outline = 0});
    // The painter captures this shared pointer, so the source texture lives as long as the painter
    // does.
    std::shared_ptr<const engine::Texture> source = face.texture;
    auto texture =
        engine::Texture::Painted(source->Width(), source->Height(), [source, fill](engine::Texture& texture) {
            for (int y = 0; y < source->Height(); ++y) {
                for (int x = 0; x < source->Width(); ++x) {
                    const Color c = source->GetPixel(x, y);
                    // Multiplied per channel: 0.8 in the face under a fill of 0.5 gives 0.4, and a
                    // white fill changes nothing. Alpha comes from the face alone, which keeps its
                    // rounded edge; the fill's alpha counts only in the cache key.
                    texture.SetPixel(x, y, Color{c.r * fill.r, c.g * fill.g, c.b * fill.b, c.a});
                }
            }
        });
    // Everything but the texture is copied from the face, and the painted texture has the same
    // size, so the result slices just as the face does.
    engine::Sprite sprite = face;
    sprite.texture = std::move(texture);
    kept = std::make_shared<const engine::Sprite>(sprite);
    return kept;
}

Object& Box(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(std::move(name));
    box.Add<RectTransform>().Place(anchor, position, size);
    return box;
}

engine::Image& SlicedImage(Object& object, const std::shared_ptr<const engine::Sprite>& sprite, Color tint) {
    auto& image = object.Add<engine::Image>();
    image.SetSprite(*sprite).SetType(engine::ImageType::Sliced);
    image.SetColor(tint);
    return image;
}

Object& Emoji(Object& parent, const std::string& text, float size, Vec2 at = {}) {
    engine::Text& label = game_ui::Label(parent, text, size);
    label.SetRaycastTarget(false);
    // Label stretches its box over the parent; this gives it a box of its own, 76.8 by 67.2 for
    // size 48.
    label.object().Get<RectTransform>()->Place({0.5f, 0.5f}, at, {size * 1.6f, size * 1.4f});
    return label.object();
}

void BuildCell(Object& row, const DecorationCategory& category, int index, game::HouseDecorationManager& manager) {
    // Centred for a row of four, 174 apart: -261, -87, 87 and 261. A fifth cell would reach 510
    // from the centre, past the grid's half width of 450.
    const float x = (static_cast<float>(index) - 1.5f) * (kCell.x + 24);
    Object& cell = Box(row, "Cell_" + category.name + "_" + std::to_string(index), {0.5f, 0.5f}, {x, 0}, kCell);
    // This image takes the cell's taps; the parts laid over it turn their raycast target off so
    // that they don't block the button.
    SlicedImage(cell, Coloured(kCream), Color::Hex(0xffffff));
    auto& button = cell.Add<engine::Button>();
    auto& cell_rule = cell.Add<game::CharCell>();
    button.on_click.Bind({cell_rule, &game::CharCell::Click});

    Object& swatch = Box(cell, "Swatch", {0.5f, 0.5f}, {0, 4}, {kCell.x - 30, kCell.y - 34});
    // The piece's colour is the image's tint here, over a white sprite, so all swatches share one
    // painted texture.
    SlicedImage(swatch, Coloured(Color::Hex(0xffffff)), category.swatches[static_cast<std::size_t>(index)])
        .SetRaycastTarget(false);
    cell_rule.char_icon = swatch.Get<engine::Image>();
    // pictures is read by the same index as swatches, so it needs at least as many entries.
    Emoji(cell, category.pictures[static_cast<std::size_t>(index)], 48, {0, 6});

    Object& tick = Box(cell, "Selected", {1, 1}, {-6, -6}, {52, 52});
    SlicedImage(tick, Coloured(kLeaf), Color::Hex(0xffffff)).SetRaycastTarget(false);
    Object& mark = Box(tick, "Mark", {0.5f, 0.5f}, {0, 0}, {40, 40});
    mark.Add<engine::Image>().SetSprite(*game_ui::Icons().yes).SetRaycastTarget(false);
    cell_rule.selected_icon = &tick;
    Object& lock = Box(cell, "Padlock", {0, 0}, {6, 6}, {60, 60});
    SlicedImage(lock, Coloured(kSun), Color::Hex(0xffffff)).SetRaycastTarget(false);
    Emoji(lock, "🔒", 30);
    Emoji(lock, "📺", 20, {18, -18});
    lock.SetActive(false);
    cell_rule.locked_icon = &lock;
    cell_rule.m_decoration_manager = &manager;
}

}  // namespace

Object& BuildDecorationPanel(game::HouseDecorationManager& manager, const std::vector<DecorationCategory>& categories) {
    Object& root = game_ui::Canvas("DecorationPanel", 20);
    auto& animator = root.Add<engine::Animator>();
    // The graph finds its target by the name Body, so the child made below must keep that name.
    animator.graph = PopByBool("Body", "Enabled");
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
    manager.m_UItableAnimator = &animator;

    Object& body = Box(root, "Body", {0.5f, 0}, {0, 24}, {940, 300});
    game_ui::Panel(body, "Card", {{0.5f, 0.5f}, {0, 0}, {940, 300}}, kCream);
    // Only the body is hidden. The root stays active, as it carries the animator.
    body.SetActive(false);

    const auto tab_normal = Coloured(kCream);
    const auto tab_selected = Coloured(kSun);
    manager.m_defaultSprite = Coloured(Color::Hex(0xf6e2c4));
    manager.m_selectedSprite = Coloured(kSun);
    const float tabs = static_cast<float>(categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const DecorationCategory& category = categories[i];
        // Tabs are 138 apart and centred, then moved 60 left to leave the right corner to the
        // close button: five of them stand at -336, -198, -60, 78 and 216.
        const float x = (static_cast<float>(i) - (tabs - 1) / 2) * (kTab.x + 18) - 60;
        Object& tab = Box(body, "Category_" + category.name, {0.5f, 1}, {x, -20}, kTab);
        SlicedImage(tab, manager.m_defaultSprite, Color::Hex(0xffffff));
        // Smaller than the tab by 18 each way, so 9 units of the tab's own sprite show as a rim
        // around it.
        Object& icon = Box(tab, "Icon", {0.5f, 0.5f}, {0, 0}, {kTab.x - 18, kTab.y - 18});
        SlicedImage(icon, tab_normal, Color::Hex(0xffffff)).SetRaycastTarget(false);
        Emoji(tab, category.emoji, 44);
        // The button, sprite and grid lists are matched by index, so each turn adds one entry to
        // every list. They must be empty before the build, or the indices no longer follow the
        // categories.
        manager.m_categoryButtons.push_back(&tab.Add<engine::Button>());
        manager.m_categorySpritesNormal.push_back(tab_normal);
        manager.m_categorySpritesSelected.push_back(tab_selected);

        // All grids take the same spot. Each is 150 high from 22 up, so its top at 172 stays 12
        // below the tabs, which reach down to 184.
        Object& grid = Box(body, "Grid_" + category.name, {0.5f, 0}, {0, 22}, {900, kCell.y + 20});
        grid.Add<game::ScrollingContent>();
        for (int j = 0; j < static_cast<int>(category.swatches.size()); ++j) BuildCell(grid, category, j, manager);
        manager.m_categoryGrid.push_back(&grid);
    }
    engine::Button& close =
        game_ui::IconButton(body, "DecorationClose", {{1, 1}, {-14, -16}, {96, 96}}, kBerry, game_ui::Icons().no);
    // Closing goes through the manager, not straight to the animator or the body, so the manager
    // learns of it.
    close.on_click.Bind({manager, [&manager] { manager.SetDecorationActive(false); }});
    return root;
}

}  // namespace content
