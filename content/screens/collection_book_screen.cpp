/*
 * Builds the HUD's collection book and, for the showcase, a scene that opens it. Icons are painted
 * in code from stacks of ellipses, once per process, and shared by the books built after that.
 * BuildCollectionBook lays out a dim sheet, a card with two tabs and two grids of pale cells, then
 * hands the buttons, grids and icons to game::CollectionUI, which holds the rules. One animator on
 * the root shows and hides the card and the sheet, and an event in its opening clip calls back
 * into CollectionUI. The clips find their targets by object name, so the names given here and in
 * the graphs must agree.
 */
#include "content/screens/collection_book_screen.h"

#include <cmath>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/widget.h"
#include "content/screens/hud_screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/hud/scrolling_content.h"

namespace content {

namespace {

using namespace engine;
using kit::ClipBuilder;
using kit::Condition;
namespace p = kit::palette;

// The icon functions give their layers in pixels of this canvas, centred near 48, so another size
// here needs those coordinates scaled too.
constexpr int kIconPixels = 96;
constexpr Vec2 kCell{104, 104};

// Wings in pairs of colours, one kind each.
const Color kWings[kButterflyKinds][2] = {
    {p::kBlue, p::kYellow},    {p::kOrange, p::kInk},  {p::kPink, p::kCream}, {p::kYellow, p::kOrange},
    {p::kPurple, p::kPink},    {p::kTeal, p::kBlue},   {p::kRed, p::kYellow}, {p::kGrass, p::kYellow},
    {p::kCream, p::kBlue},     {p::kPink, p::kPurple}, {p::kOrange, p::kRed}, {p::kSky, p::kPurple},
    {p::kLeafLight, p::kTeal}, {p::kYellow, p::kPink},
};
// Body colour, then fin colour. As with the wings, the row number is the icon's index, so moving a
// row recolours existing kinds. A kind count raised without a new row still compiles and leaves
// default colours in the gap.
const Color kScales[kFishKinds][2] = {
    {p::kOrange, p::kCream}, {p::kBlue, p::kYellow}, {p::kPink, p::kPurple}, {p::kYellow, p::kOrange},
    {p::kTeal, p::kBlue},    {p::kRed, p::kCream},   {p::kPurple, p::kSky},  {p::kGrass, p::kYellow},
    {p::kSand, p::kOrange},  {p::kSky, p::kBlue},    {p::kCream, p::kRed},   {p::kLeafLight, p::kTeal},
};

// Turns a signed distance from an edge, in pixels and negative inside, into opacity: 0 gives 0.5,
// half a pixel inside gives 1, half a pixel outside gives 0. This smooths the icon edges without
// oversampling.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// An ellipse about `center` turned by `turn` radians, grown by `grow` pixels: one layer of an icon, painted over those
// before it.
struct Layer {
    Vec2 center;
    // Both must be above zero, as Paint divides by each of them and by the smaller one.
    Vec2 radii;
    float turn = 0;
    float grow = 0;
    // Paint reads only red, green and blue; the layer's opacity comes from its coverage alone.
    Color color;
};

// Blends the layers in order into a buffer that starts transparent, then copies the result to the
// texture, so the order of the list decides what covers what. The painter holds its own copy of
// the layers and does not depend on the caller's list staying alive.
std::shared_ptr<const Sprite> Paint(const std::vector<Layer>& layers) {
    auto texture = Texture::Painted(kIconPixels, kIconPixels, [layers](Texture& texture) {
        std::vector<Color> pixels(kIconPixels * kIconPixels, Color{0, 0, 0, 0});
        for (const Layer& layer : layers) {
            const float cs = std::cos(layer.turn), sn = std::sin(layer.turn);
            const float shortest = std::min(layer.radii.x, layer.radii.y);
            // Beyond this reach the signed distance is over half a pixel, so the layer covers nothing there.
            const float reach = std::max(layer.radii.x, layer.radii.y) * (1 + (0.5f + layer.grow) / shortest) + 1;
            // Only the layer's bounding square, clipped to the canvas, is visited. A fish's tail
            // lobe centred at x 78 with radii 12 and 7 has a reach of about 13.9, so x runs from
            // 64 up to but not including 92.
            const int x0 = std::max(0, static_cast<int>(layer.center.x - reach));
            const int x1 = std::min(kIconPixels, static_cast<int>(layer.center.x + reach) + 1);
            const int y0 = std::max(0, static_cast<int>(layer.center.y - reach));
            const int y1 = std::min(kIconPixels, static_cast<int>(layer.center.y + reach) + 1);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    // Signed distance in pixels (approximate, smooth at the edge).
                    const float dx = x + 0.5f - layer.center.x, dy = y + 0.5f - layer.center.y;
                    // Turns the offset into the ellipse's own axes and scales it by the radii, so
                    // that the length of (u, v) is exactly 1 on the outline.
                    const float u = (dx * cs + dy * sn) / layer.radii.x, v = (-dx * sn + dy * cs) / layer.radii.y;
                    // Multiplying by the shorter radius gives pixels: 6.25 from the centre of a
                    // circle of radius 6 is a distance of 0.25 and a coverage of 0.25. On a long
                    // ellipse the distance grows more slowly along the long axis. For the
                    // butterfly's body, radii 5 and 26, the edge fades out 2.6 pixels past the
                    // tip, which is why the reach above scales with the longer radius.
                    const float a = Coverage((std::sqrt(u * u + v * v) - 1) * shortest - layer.grow);
                    if (a <= 0) continue;
                    Color& out = pixels[static_cast<std::size_t>(y * kIconPixels + x)];
                    // Opacity takes the larger value, so a soft edge painted over an opaque layer
                    // mixes the colours but leaves no see-through seam.
                    out = Color{Lerp(out.r, layer.color.r, a), Lerp(out.g, layer.color.g, a),
                                Lerp(out.b, layer.color.b, a), std::max(out.a, a)};
                }
            }
        }
        for (int y = 0; y < kIconPixels; ++y) {
            for (int x = 0; x < kIconPixels; ++x)
                texture.SetPixel(x, y, pixels[static_cast<std::size_t>(y * kIconPixels + x)]);
        }
    });
    return std::make_shared<const Sprite>(Sprite::Whole(std::move(texture)));
}

// Each wing is a darker ellipse with a smaller one of the wing's colour on top, which leaves a rim
// about 4 pixels wide: 2 from the larger radii and 2 from the growth. The side factor mirrors
// positions and turns about the middle. The body comes last to cover the place where the wings
// meet.
std::shared_ptr<const Sprite> ButterflyIcon(Color wing, Color spot, Color body = p::kInk) {
    const Vec2 c{48, 48};
    const Color rim = p::Shade(wing, 0.35f);
    std::vector<Layer> layers;
    for (const float side : {-1.f, 1.f}) {
        layers.push_back({c + Vec2(side * 20, 12), {22, 18}, side * 0.5f, 2, rim});
        layers.push_back({c + Vec2(side * 20, 12), {20, 16}, side * 0.5f, 0, wing});
        layers.push_back({c + Vec2(side * 15, -14), {14, 12}, -side * 0.4f, 2, rim});
        layers.push_back({c + Vec2(side * 15, -14), {12, 10}, -side * 0.4f, 0, wing});
        layers.push_back({c + Vec2(side * 22, 15), {6, 6}, 0, 0, spot});
        layers.push_back({c + Vec2(side * 14, -15), {4, 4}, 0, 0, spot});
    }
    layers.push_back({c, {5, 26}, 0, 0, body});
    layers.push_back({c + Vec2(0, 28), {6, 6}, 0, 0, body});
    return Paint(layers);
}

// The fish faces low x, with its eye at 27 and its tail at 78. The tail goes first so that the
// body hides its roots, and the pupil goes last, over the white of the eye.
std::shared_ptr<const Sprite> FishIcon(Color body, Color fin) {
    const Vec2 c{44, 48};
    const Color rim = p::Shade(body, 0.35f);
    std::vector<Layer> layers;
    // The tail: two lobes behind the body.
    for (const float side : {-1.f, 1.f}) layers.push_back({c + Vec2(34, side * 11), {12, 7}, side * 0.6f, 0, fin});
    layers.push_back({c, {32, 21}, 0, 2, rim});
    layers.push_back({c, {30, 19}, 0, 0, body});
    layers.push_back({c + Vec2(4, 17), {12, 5}, 0.2f, 0, fin});
    layers.push_back({c + Vec2(2, -4), {16, 9}, 0, 0, p::Lighten(body, 0.3f)});
    layers.push_back({c + Vec2(-17, 5), {5, 5}, 0, 0, p::kHighlight});
    layers.push_back({c + Vec2(-18, 5), {2.6f, 2.6f}, 0, 0, p::kInk});
    return Paint(layers);
}

// Painted once and kept for the process: painting them is slow, and every scene with the HUD builds a book.
struct Icons {
    std::vector<game::SpriteRef> butterflies, fishes;
    // What an empty cell shows: the kind's shape, pale, so that a child sees what is still to find.
    game::SpriteRef unknown_butterfly, unknown_fish;
};

// The first call paints everything, and later calls return the same object, so the reference stays
// valid for the rest of the process. Sprites keep the order of the colour tables.
const Icons& BookIcons() {
    static const Icons icons = [] {
        Icons made;
        for (const auto& wing : kWings) made.butterflies.push_back(ButterflyIcon(wing[0], wing[1]));
        for (const auto& scale : kScales) made.fishes.push_back(FishIcon(scale[0], scale[1]));
        const Color pale = p::Shade(kit::widget_colors::kPanelInset, 0.12f);
        // Wing and spots share one colour, so the markings vanish. The rim that ButterflyIcon
        // derives and the slightly darker body still draw the outline.
        made.unknown_butterfly = ButterflyIcon(pale, pale, p::Shade(pale, 0.1f));
        made.unknown_fish = FishIcon(pale, pale);
        return made;
    }();
    return icons;
}

engine::GraphRef BookGraph() {
    static const engine::GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Bool("Enabled");
        graph.Layer("Base")
            .State("Disabled", ClipBuilder("Hidden", 0.1f).Active("Book", {{0, false}}).Active("Dim", {{0, false}}))
            .State("In", ClipBuilder("PopIn", 0.35f)
                             .Active("Book", {{0, true}})
                             .Active("Dim", {{0, true}})
                             .Scale("Book", {{0, {0.3f, 0.3f, 1}}, {0.22f, {1.06f, 1.06f, 1}}, {0.35f, {1, 1, 1}}})
                             .Event(0.3f, "ObjectEnabled"))
            .State("Shown", ClipBuilder("Shown", 0.1f).Active("Book", {{0, true}}).Active("Dim", {{0, true}}))
            .State("Out", ClipBuilder("PopOut", 0.2f)
                              .Active("Book", {{0, true}, {0.2f, false}})
                              .Active("Dim", {{0, true}, {0.2f, false}})
                              .Scale("Book", {{0, {1, 1, 1}}, {0.2f, {0.3f, 0.3f, 1}}}))
            .Default("Disabled")
            .After("In", "Shown", 0)
            .After("Out", "Disabled", 0)
            .When("Disabled", "In", {Condition::Bool("Enabled")}, 0)
            .When("Out", "In", {Condition::Bool("Enabled")}, 0)
            .When("In", "Out", {Condition::Bool("Enabled", false)}, 0)
            .When("Shown", "Out", {Condition::Bool("Enabled", false)}, 0);
        return graph.Build();
    }();
    return graph;
}

engine::GraphRef CellGraph() {
    static const engine::GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Trigger("Unlock");
        graph.Layer("Base")
            .State("Still", ClipBuilder("Still", 0.1f).Scale("Icon", {{0, {1, 1, 1}}}))
            .State("Unlock", ClipBuilder("Unlock", 0.6f)
                                 .Scale("Icon", {{0, {0.2f, 0.2f, 1}},
                                                 {0.25f, {1.35f, 1.35f, 1}},
                                                 {0.42f, {0.9f, 0.9f, 1}},
                                                 {0.6f, {1, 1, 1}}}))
            .Default("Still")
            .After("Unlock", "Still", 0)
            .FromAny("Unlock", {Condition::Trigger("Unlock")}, 0);
        return graph.Build();
    }();
    return graph;
}

// The book's pop-in ends on the newest entry's unlock.
class BookEvents : public Component, public ClipEventReceiver {
public:
    Ref<game::CollectionUI> book;

    bool OnClipEvent(const ClipEvent& event) override {
        // The name must match the event in BookGraph's opening clip. Other events are reported as
        // not handled.
        if (event.function != "ObjectEnabled") return false;
        if (book) book->ObjectEnabled();
        return true;
    }
};

// The open book covers the whole HUD, the corner buttons that are added after it included: on a 4:3 screen they
// would sit on its close button.
class RaiseWhenOpen : public Component {
    // Watches the sheet rather than CollectionUI's state, since the animator switches the sheet on
    // and off. The root moves only on the frame that first finds the sheet active, and the flag
    // resets once it is hidden, so each later opening raises the book again.
    void OnUpdate() override {
        const Ref<Object> dim = object().Find("Dim");
        const bool open = dim && dim->IsActiveSelf();
        if (open && !raised_) object().SetAsLastSibling();
        raised_ = open;
    }
    bool raised_ = false;
};

struct Page {
    Ref<ScrollView> view;
    Ref<Object> grid;
};

// Makes one scrolling page of identical pale cells, named Cell0 upwards in kind order. The clear
// image and the mask clip the grid to the view. The grid hangs from the view's top edge with its
// pivot there, so added height extends downwards.
Page AddPage(kit::Widget book, const char* name, int kinds, int columns) {
    // Clear: both pages share the well behind them, and only the shown one's cells draw.
    Object& view = book.Area({.anchor = {0.5f, 0}, .position = {0, 28}, .size = {800, 330}}, name).object();
    view.Add<Image>().SetColor(Color{1, 1, 1, 0});
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>();
    scroll.SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped});
    auto& scrolling = view.Add<game::ScrollingContent>();
    scrolling.m_scrollRect = scroll;
    Object& grid = view.AddChild("Grid");
    RectOf(grid).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 330});
    scrolling.m_content = grid;
    grid.Add<GridLayout>().SetOptions({.padding = {12, 12, 40, 12},
                                       .cell_size = kCell,
                                       .spacing = {10, 26},
                                       .child_alignment = Alignment::UpperCenter,
                                       .constraint = GridConstraint::FixedColumns,
                                       .constraint_count = columns});
    scroll.content = RectOf(grid);
    // The page's name also chooses the placeholder: any name but Butterflies gets the fish shape.
    // The string view compares the text, where comparing the bare pointers would not be
    // dependable.
    const bool butterflies = std::string_view(name) == "Butterflies";
    const game::SpriteRef& unknown = butterflies ? BookIcons().unknown_butterfly : BookIcons().unknown_fish;
    for (int i = 0; i < kinds; ++i) {
        kit::Widget slot = kit::Widget(grid).Panel(
            {.place = {.size = kCell}, .color = kit::widget_colors::kPanel, .radius = 26, .pop_in = false});
        Object& cell = slot.object();
        cell.name = "Cell" + std::to_string(i);
        Object& icon = cell.AddChild("Icon");
        RectOf(icon).Stretch(6);
        Image& picture = icon.Add<Image>();
        picture.SetSprite(*unknown);
        picture.SetRaycastTarget(false);
        // Added after the icon, so that the animator finds the child its clips key.
        cell.Add<Animator>().graph = CellGraph();
    }
    return {scroll, &grid};
}

}  // namespace

Object& BuildCollectionBook(Object& hud) {
    Object& root = hud.AddChild("CollectionBook");
    RectOf(root).Stretch();
    AboveTheHud(root);
    kit::Widget screen(root);
    Object& dim = root.AddChild("Dim");
    RectOf(dim).Stretch(-4);
    dim.Add<Image>().SetColor(Color::Hex(0x233a5e, 0.5f));

    // The card's own pop-in is off because BookGraph already scales it. The sheet was added to the
    // root first and so lies behind it.
    kit::Widget book = screen.Panel({.place = {.position = {0, -16}, .size = {860, 560}}, .pop_in = false});
    book.object().name = "Book";
    book.Title("My Book");
    auto& ui = root.Add<game::CollectionUI>();
    // Agrees with the graph's default state, in which the card and the sheet are both inactive.
    ui.collectionBookState = game::CollectionUI::COLLECTION_BOOK_STATE::DISABLED;

    kit::Widget tabs = book.Row({.anchor = {0.5f, 1}, .position = {0, -66}, .size = {300, 110}}, 36);
    kit::Widget butterflies =
        tabs.IconButton("🦋", {.place = {.size = {110, 110}}, .color = p::kPink, .icon_size = 64});
    butterflies.object().name = "ButterflyTab";
    kit::Widget fishes = tabs.IconButton("🐟", {.place = {.size = {110, 110}}, .color = p::kBlue, .icon_size = 64});
    fishes.object().name = "FishTab";
    ui.m_butterflyButton = butterflies.object().Get<Button>();
    ui.m_fishButton = fishes.object().Get<Button>();
    // The open tab stands up bright; the other lies flat and dull, so a child sees which page is showing.
    ui.m_butterflyToggle = ui.m_fishToggle =
        std::make_shared<Sprite>(kit::RoundedSprites::Face({.radius = 51, .lip = 10}));
    ui.m_butterflyToggleDisabled = ui.m_fishToggleDisabled =
        std::make_shared<Sprite>(kit::RoundedSprites::Face({.radius = 51, .lip = 0, .light = 0.65f}));

    // The same anchor, position and size as the views in AddPage; change them together or the
    // cells slip off their backing. It is made before the pages so that it lies beneath them.
    Object& well = book.Area({.anchor = {0.5f, 0}, .position = {0, 28}, .size = {800, 330}}, "Well").object();
    well.Add<Image>().SetSprite(kit::RoundedSprites::Plain(30)).SetType(ImageType::Sliced);
    well.Get<Image>()->SetColor(kit::widget_colors::kPanelInset);
    well.Get<Image>()->SetRaycastTarget(false);
    kit::Widget close = book.CloseButton();
    ui.m_closeButton = close.object().Get<Button>();
    // Both pages come to two rows, 14 kinds by 7 and 12 by 6, which take 2 x 104 + 26 = 234 of the
    // view's 330 units before padding. Neither page is hidden here; switching between them is left
    // to CollectionUI.
    const Page butterfly_page = AddPage(book, "Butterflies", kButterflyKinds, 7);
    const Page fish_page = AddPage(book, "Fishes", kFishKinds, 6);
    ui.m_butterflyRect = butterfly_page.view;
    ui.m_butterflyGrid = butterfly_page.grid;
    ui.m_fishRect = fish_page.view;
    ui.m_fishGrid = fish_page.grid;
    // There are as many icons as cells, because the same constants size the colour tables and
    // count the cells.
    ui.m_butterflyIcons = BookIcons().butterflies;
    ui.m_fishesIcons = BookIcons().fishes;

    kit::Widget hud_widget(hud);
    // The button belongs to the HUD rather than to the book's root. It is added after the root and
    // so lies above it until RaiseWhenOpen moves the root last.
    kit::Widget open =
        hud_widget.IconButton("📖", {.place = {.anchor = {1, 1},
                                              .position = {-hud_layout::kMargin, hud_layout::ColumnTop(2)},
                                              .size = {hud_layout::kButton, hud_layout::kButton}},
                                    .color = p::kPurple,
                                    .icon_size = 58});
    open.object().name = "CollectionButton";
    ui.m_collectionButton = open.object().Get<Button>();

    // Comes after Book and Dim exist, since the clips look them up by name. Unscaled time lets the
    // book open and close whatever the game's time scale is.
    auto& animator = root.Add<Animator>();
    animator.graph = BookGraph();
    animator.update_mode = AnimatorUpdate::Unscaled;
    // Sits on the same object as the animator, whose opening clip raises the event it handles.
    root.Add<BookEvents>().book = ui;
    root.Add<RaiseWhenOpen>();
    return root;
}

namespace {

// Opens the book once it has started, which closes it.
class OpenBook : public Component {
    void OnStart() override { game::CollectionUI::itself->ToggleCollectionUI(true); }
};

// In the HUD that holds it in the game, whose other buttons give way to it.
void ShowBook() {
    kit::Showcase::Backdrop();
    // The manager and its catches are in place before the HUD is built, so the book finds them
    // when it starts. The opener comes last because it relies on the CollectionUI that the HUD
    // brings.
    game::CollectionManager::itself = std::make_unique<game::CollectionManager>();
    auto& caught = game::CollectionManager::itself->m_collectionObjects;
    using Kind = game::CollectionManager::COLLECTION_OBJECT_TYPE;
    // Six of the fourteen butterflies, with gaps between them, so that the picture shows coloured
    // and pale cells side by side.
    for (int index : {0, 2, 3, 6, 9, 12}) caught.push_back({Kind::Butterfly, "Butterfly", index, 0});
    caught.push_back({Kind::Fish, "Fish", 1, 0});
    BuildHud();
    NewObject("Opener").Add<OpenBook>();
}

const kit::ShowcaseScreen kBookShowcase{"collection-book", ShowBook};

}  // namespace

}  // namespace content
