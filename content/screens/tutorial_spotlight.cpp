#include "content/screens/tutorial_spotlight.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/screens/hud_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/dialog/tutorial_ui.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using kit::ClipBuilder;
using kit::Condition;

constexpr float kRingBox = 512;  // the ring's box; the rules scale it to the target's width and a little more
// Inside the box, so that the ring round the pause button, at its widest breath, stays clear of the screen's edges;
// its inside stays clear of the button's sides.
constexpr float kRingOuter = 214;
constexpr float kRingWidth = 28;
constexpr float kBreath = 1.04f;  // the ring's scale at its widest
constexpr float kHandSize = 96;
constexpr int kSegments = 72;
constexpr int kShadeColor = 1;                    // the shade's graphic comes after its rectangle among what animates
const Color kDark = Color::Hex(0x233a5e, 0.62f);  // the HUD's own dim, a little deeper

struct Hole {
    Vec2 center;
    float radius;
};

// The hole in the shade's own units: the material holds it as fractions of the screen, which the shade fills.
Hole HoleIn(const Material& material, const Rect& rect) {
    const Color offset = material.GetColor("_Offset", {0.5f, 0.5f, 0, 0});
    return {rect.Min() + Vec2(offset.r, offset.g) * rect.Size(), material.GetFloat("_Radius") * rect.width};
}

// Where a ray from `from` inside `rect` leaves it.
float DistanceToEdge(Vec2 from, Vec2 direction, const Rect& rect) {
    float best = 1e9f;
    if (direction.x > 1e-6f) best = std::min(best, (rect.Max().x - from.x) / direction.x);
    if (direction.x < -1e-6f) best = std::min(best, (rect.Min().x - from.x) / direction.x);
    if (direction.y > 1e-6f) best = std::min(best, (rect.Max().y - from.y) / direction.y);
    if (direction.y < -1e-6f) best = std::min(best, (rect.Min().y - from.y) / direction.y);
    return std::max(best, 0.f);
}

// Joins one ray of `count` vertices to the ray before it, inner to outer, in bands of two triangles.
void JoinRays(UiGeometry& out, const std::uint32_t* previous, const std::uint32_t* now, int count) {
    for (int band = 0; band + 1 < count; ++band) {
        out.AddTriangle(previous[band], now[band], now[band + 1]);
        out.AddTriangle(previous[band], now[band + 1], previous[band + 1]);
    }
}

// The shade over the whole rectangle but a round hole with a soft rim, drawn as rays from the hole's centre to the
// rectangle's edge; the corners are rays of their own, so the shade ends exactly at the edge.
void FillShade(UiGeometry& out, const Rect& rect, const Material& material) {
    const Hole hole = HoleIn(material, rect);
    const Vec2 center = glm::clamp(hole.center, rect.Min(), rect.Max());
    const float soft = std::max(10.f, hole.radius * 0.18f);
    std::vector<float> angles;
    for (int i = 0; i < kSegments; ++i) angles.push_back(2 * std::numbers::pi_v<float> * i / kSegments);
    for (const Vec2& corner :
         {rect.Min(), rect.Max(), Vec2(rect.Min().x, rect.Max().y), Vec2(rect.Max().x, rect.Min().y)}) {
        const Vec2 to = corner - center;
        float angle = std::atan2(to.y, to.x);
        if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
        angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());
    angles.push_back(angles.front() + 2 * std::numbers::pi_v<float>);

    out.UseTexture(nullptr);
    const Color clear = kDark.WithAlpha(0);
    std::uint32_t previous[3] = {};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Vec2 direction{std::cos(angles[i]), std::sin(angles[i])};
        const float edge = DistanceToEdge(center, direction, rect);
        const std::uint32_t ring[3] = {
            out.AddVertex(center + direction * std::min(hole.radius, edge), {}, clear),
            out.AddVertex(center + direction * std::min(hole.radius + soft, edge), {}, kDark),
            out.AddVertex(center + direction * edge, {}, kDark),
        };
        if (i > 0) JoinRays(out, previous, ring, 3);
        std::copy(std::begin(ring), std::end(ring), std::begin(previous));
    }
}

// A band between two radii round the middle of the rectangle.
void FillRing(UiGeometry& out, Vec2 center, float inner, float outer, Color color) {
    out.UseTexture(nullptr);
    std::uint32_t first[2] = {}, previous[2] = {};
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kSegments;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        std::uint32_t now[2];
        if (i == kSegments) {
            std::copy(std::begin(first), std::end(first), std::begin(now));
        } else {
            now[0] = out.AddVertex(center + direction * inner, {}, color);
            now[1] = out.AddVertex(center + direction * outer, {}, color);
        }
        if (i == 0) std::copy(std::begin(now), std::end(now), std::begin(first));
        if (i > 0) JoinRays(out, previous, now, 2);
        std::copy(std::begin(now), std::end(now), std::begin(previous));
    }
}

// Redraws the shade whenever the rules move or grow the hole.
class SpotlightShade final : public Component {
public:
    Ref<CustomGraphic> shade;
    std::shared_ptr<Material> material;

private:
    void OnUpdate() override {
        if (!shade || !material || material->Version() == seen_) return;
        seen_ = material->Version();
        shade->MarkChanged();
    }
    std::uint32_t seen_ = 0;
};

// The hand points up at a target in the top half of the screen from under it, and down at one in the bottom half
// from over it, on the side where the spotlight's rules put its fingertip.
class HandFlip final : public Component {
public:
    Ref<game::TutorialUI> tutorial;
    Ref<Text> up, down;

private:
    void OnUpdate() override {
        if (!tutorial || !up || !down) return;
        const bool from_below = tutorial->pointsFromBelow;
        if (up->object().IsActiveSelf() != from_below) up->object().SetActive(from_below);
        if (down->object().IsActiveSelf() == from_below) down->object().SetActive(!from_below);
    }
};

// "Enabled" fades the shade in, and the ring breathes while it shows.
GraphRef OverlayGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Bool("Enabled");
        const Vec3 one{1, 1, 1};
        graph.Layer("Base")
            .State("Disabled", ClipBuilder("Hidden", 0.1f).Active("Shade", {{0, false}}))
            .State("In", ClipBuilder("FadeIn", 0.3f)
                             .Active("Shade", {{0, true}})
                             .Property("Shade", "color.a", {{0, 0}, {0.3f, 1}}, kShadeColor))
            .State("Shown", ClipBuilder("Breathe", 1.1f)
                                .Loop()
                                .Active("Shade", {{0, true}})
                                .Property("Shade", "color.a", {{0, 1}}, kShadeColor)
                                .Scale("SpotlightFill/Ring", {{0, one}, {0.55f, {kBreath, kBreath, 1}}, {1.1f, one}}))
            .State("Out", ClipBuilder("FadeOut", 0.25f)
                              .Active("Shade", {{0, true}, {0.25f, false}})
                              .Property("Shade", "color.a", {{0, 1}, {0.25f, 0}}, kShadeColor))
            .Default("Disabled")
            .When("Disabled", "In", {Condition::Bool("Enabled")}, 0)
            .When("Out", "In", {Condition::Bool("Enabled")}, 0)
            .When("In", "Out", {Condition::Bool("Enabled", false)}, 0)
            .When("Shown", "Out", {Condition::Bool("Enabled", false)}, 0)
            .After("In", "Shown", 0)
            .After("Out", "Disabled", 0);
        return graph.Build();
    }();
    return graph;
}

// The hand taps at the hole: a little push towards it and back, again and again.
GraphRef HandGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Bool("Enabled");
        const Vec3 one{1, 1, 1};
        graph.Layer("Base")
            .State("Hidden", ClipBuilder("Hidden", 0.1f).Active("Hand", {{0, false}}))
            .State("Tapping", ClipBuilder("Tapping", 0.9f)
                                  .Loop()
                                  .Active("Hand", {{0, true}})
                                  .Scale("Hand", {{0, one}, {0.3f, {0.86f, 0.86f, 1}}, {0.42f, one}, {0.9f, one}}))
            .Default("Hidden")
            .When("Hidden", "Tapping", {Condition::Bool("Enabled")}, 0.05f)
            .When("Tapping", "Hidden", {Condition::Bool("Enabled", false)}, 0.05f);
        return graph.Build();
    }();
    return graph;
}

}  // namespace

Object& BuildTutorialSpotlight() {
    Object& root = NewObject("TutorialUI");
    kit::Screen screen(root, {.sort_order = 22});
    auto& tutorial = root.Add<game::TutorialUI>();

    auto material = std::make_shared<Material>("TutorialFill", Shading::Unlit);
    material->SetColor("_Offset", {0.5f, 0.5f, 0, 0});  // the first hole opens from the middle
    material->SetFloat("_Radius", 0);
    tutorial.m_tutorialFillMaterial = material;

    // The shade holds back every tap but those in the hole, which reach the element under it.
    Object& shade_object = root.AddChild("Shade");
    shade_object.Add<RectTransform>().Stretch();
    auto& shade = shade_object.Add<CustomGraphic>();
    shade.fill = [material](UiGeometry& out, const Rect& rect) { FillShade(out, rect, *material); };
    shade.hits = [material](Vec2 point, const Rect& rect) {
        const Hole hole = HoleIn(*material, rect);
        return Length(point - hole.center) > hole.radius;
    };
    shade_object.SetActive(false);
    tutorial.m_tutorialImage = &shade;
    auto& redraw = root.Add<SpotlightShade>();
    redraw.shade = &shade;
    redraw.material = material;

    Object& fill = root.AddChild("SpotlightFill");
    fill.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {kRingBox, kRingBox}).SetPivot({0.5f, 0.5f});
    Object& ring_object = fill.AddChild("Ring");
    ring_object.Add<RectTransform>().Stretch();
    auto& ring = ring_object.Add<CustomGraphic>();
    ring.SetRaycastTarget(false);
    ring.fill = [](UiGeometry& out, const Rect& rect) {
        const Vec2 middle = rect.Center();
        FillRing(out, middle, kRingOuter - kRingWidth - 10, kRingOuter, p::kOrange);
        FillRing(out, middle, kRingOuter - kRingWidth, kRingOuter - 8, p::kYellow);
    };
    fill.SetActive(false);
    tutorial.m_fill = &fill;

    // Placed by the rules a little under the hole's centre, with the fingertip there.
    Object& finger = root.AddChild("SpotlightFinger");
    finger.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {kHandSize, kHandSize}).SetPivot({0.5f, 0.5f});
    Object& hand = finger.AddChild("Hand");
    hand.Add<RectTransform>().Stretch();
    kit::Widget hand_widget(hand);
    // Each hand's fingertip is at the finger's point: the one from below hangs under it, the other stands over it.
    kit::Widget up =
        hand_widget.Icon("👆", {.anchor = {0.5f, 1}, .position = {0, -kHandSize / 2}, .size = {0, kHandSize}});
    kit::Widget down =
        hand_widget.Icon("👇", {.anchor = {0.5f, 0}, .position = {0, kHandSize / 2}, .size = {0, kHandSize}});
    auto& flip = finger.Add<HandFlip>();
    flip.tutorial = &tutorial;
    flip.up = up.object().GetInChildren<Text>(Search::IncludeInactive);
    flip.down = down.object().GetInChildren<Text>(Search::IncludeInactive);
    auto& hand_animator = kit::AddAnimator(finger, HandGraph());
    hand_animator.update_mode = AnimatorUpdate::Unscaled;
    tutorial.m_fingerPointer = &hand_animator;

    kit::AddAnimator(root, OverlayGraph()).update_mode = AnimatorUpdate::Unscaled;
    return root;
}

namespace {

// Turns the spotlight on over the pause button once the HUD is laid out.
class SpotlightOnStart final : public Component {
    void OnUpdate() override {
        if (done_) return;
        const Ref<Object> target = Scenes::FindByName("PauseButton");
        if (!target || target->Get<RectTransform>()->ScreenRect().width <= 0) return;
        done_ = true;
        game::TutorialUI::Init();
        if (game::TutorialUI::itself) game::TutorialUI::itself->SetTutorialFillActive({target}, true);
    }
    bool done_ = false;
};

const kit::ShowcaseScreen kSpotlightShowcase{"tutorial-spotlight", [] {
                                                 kit::Showcase::Backdrop();
                                                 BuildHud();
                                                 NewObject("Starter").Add<SpotlightOnStart>();
                                             }};

}  // namespace

}  // namespace content
