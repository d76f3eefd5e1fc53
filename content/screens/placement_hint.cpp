#include "content/screens/placement_hint.h"

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/screens/game_ui.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/building_ui/building_ui_tutorial_animation.h"

namespace content {

namespace {

using namespace engine;
using kit::ClipBuilder;

constexpr float kHand = 110;  // canvas units
constexpr float kDrag = 220;  // how far the hand takes the house, canvas units
constexpr int kRect = 0;      // the hand's rectangle, first among what animates

// Hidden, or shown doing `clip` over and over while "Enabled" holds.
GraphRef ShownWhileEnabled(const char* name, ClipBuilder clip) {
    kit::GraphBuilder graph;
    graph.Bool("Enabled");
    graph.Layer("Base")
        .State("Hidden", ClipBuilder("Hidden", 0.1f).Active("Hand", {{0, false}}))
        .State(name, clip.Loop().Active("Hand", {{0, true}}))
        .Default("Hidden")
        .When("Hidden", name, {Condition::Bool("Enabled")}, 0.05f)
        .When(name, "Hidden", {Condition::Bool("Enabled", false)}, 0.05f);
    return graph.Build();
}

// Presses on the house, slides it to the right, lets go and comes back.
GraphRef DragGraph() {
    static const GraphRef graph = [] {
        const Vec3 one{1, 1, 1}, pressed{0.85f, 0.85f, 1};
        return ShownWhileEnabled(
            "Dragging", ClipBuilder("Dragging", 2.2f)
                            .Scale("Hand", {{0, one}, {0.3f, pressed}, {1.5f, pressed}, {1.7f, one}, {2.2f, one}})
                            .Property("Hand", "anchored.x", {{0, 0}, {0.4f, 0}, {1.5f, kDrag}, {2.2f, kDrag}}, kRect));
    }();
    return graph;
}

// Taps the button under it.
GraphRef TapGraph() {
    static const GraphRef graph = [] {
        const Vec3 one{1, 1, 1};
        return ShownWhileEnabled("Tapping",
                                 ClipBuilder("Tapping", 0.9f)
                                     .Scale("Hand", {{0, one}, {0.3f, {0.86f, 0.86f, 1}}, {0.42f, one}, {0.9f, one}}));
    }();
    return graph;
}

// A hand whose fingertip is at the middle of its object.
Animator& AddHand(Object& hints, const char* name, GraphRef graph) {
    Object& root = hints.AddChild(name);
    root.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {kHand, kHand});
    Object& hand = root.AddChild("Hand");
    hand.Add<RectTransform>().Place({0.5f, 0.5f}, {0, -kHand / 2}, {kHand, kHand});
    game_ui::Label(hand, "👆", 96).SetRaycastTarget(false);
    hand.SetActive(false);
    auto& animator = root.Add<Animator>();
    animator.graph = std::move(graph);
    animator.update_mode = AnimatorUpdate::Unscaled;
    return animator;
}

}  // namespace

void BuildPlacementHint(Object& building_ui, game::BuildingUI& ui) {
    Object& hints = building_ui.AddChild("PlacementHint");
    hints.Add<RectTransform>().Stretch();
    auto& hint = hints.Add<game::BuildingUITutorialAnimation>();
    hint.m_buildTutorialAnimation = &AddHand(hints, "DragHint", DragGraph());
    hint.m_fingerPointerAnimation = &AddHand(hints, "BuildButtonFinger", TapGraph());
    if (ui.m_confirmButton) hint.m_buildButton = ui.m_confirmButton->object().Get<RectTransform>();
    ui.m_tutorialAnimation = &hint;
    ui.tutorialAnimationEnabled = true;
}

}  // namespace content
