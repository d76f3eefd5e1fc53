// Where the player is going: a bouncing flower marker on the goal and a dotted sunny line to it; the ring under a
// tapped thing; and the spot a friend stands on to be talked to.

#include "game/core/player/walk_cursor.h"
#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "engine/animation/animator.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/world/objects/interactable_object.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

// Pops in with an overshoot when shown, then keeps bobbing so that the goal is easy to find.
GraphRef PopInGraph(bool bob) {
    kit::GraphBuilder graph;
    graph.Trigger("PopIn");
    kit::ClipBuilder shown("Shown", 1.2f);
    shown.Loop();
    if (bob) shown.Move("Flower", {{0, {0, 0, 0}}, {0.6f, {0, 0.12f, 0}}});
    shown.Rotate("Flower", {{0, {0, 0, 0}}, {1.2f, {0, 180, 0}}});
    graph.Layer("Base")
        .State("Shown", shown)
        .State("Pop",
               kit::ClipBuilder("Pop", 0.3f)
                   .Scale("Flower", {{0, {0.2f, 0.2f, 0.2f}}, {0.18f, {1.25f, 1.25f, 1.25f}}, {0.3f, {1, 1, 1}}}))
        .Default("Pop")
        .After("Pop", "Shown", 0.05f)
        .FromAny("Pop", {Condition::Trigger("PopIn")}, 0.02f);
    return graph.Build();
}

const kit::Model& MarkerModel() {
    static const kit::Model model = [] {
        kit::Model m("WalkMarker", 5);
        m.Part("Flower")
            .Extrude(kit::FlowerOutline(5, 0.28f, 0.14f), 0.06f, 0.02f)
            .Turn({90, 0, 0})
            .At({0, 0.1f, 0})
            .Color(p::kPink)
            .NoShadows();
        m.Part("Flower").Ball(0.09f, 8).At({0, 0.14f, 0}).Color(p::kYellow);
        return m;
    }();
    return model;
}

void BuildWalkCursor(Object& root) {
    auto& cursor = root.Add<game::WalkCursor>();
    Object& marker = root.AddChild("Marker");
    kit::AddModel(marker, MarkerModel());
    cursor.m_animatorPoint = &kit::AddAnimator(marker, PopInGraph(true));
    marker.SetActive(false);

    Object& line = root.AddChild("Line");
    auto& renderer = line.Add<LineRenderer>();
    renderer.start_width = 0.14f;
    renderer.end_width = 0.22f;
    renderer.colors = Gradient::Between(p::kCream.WithAlpha(0.7f), p::kYellow);
    auto material = std::make_shared<Material>("WalkLine", Shading::Unlit);
    material->queue = RenderQueue::Transparent;
    renderer.material = material;
    line.AddChild("Flower");
    cursor.m_animatorLine = &kit::AddAnimator(line, PopInGraph(false));
    cursor.m_lineRenderer = &renderer;
    line.SetActive(false);
}

void BuildCircle(Object& root) {
    kit::Model m("Circle", 2);
    m.Part("Ring").Torus(0.7f, 0.05f, 24, 5).At({0, 0.03f, 0}).Color(p::kYellow).NoShadows();
    static const kit::Model ring = m;
    kit::AddModel(root, ring);
}

// Standing in front of a friend: a tap there, or on the friend, talks to it.
void BuildInteractionPosition(Object& root) {
    root.layer = Layer("Interactable");
    auto& trigger = root.Add<SphereCollider>();
    trigger.radius = 0.6f;
    trigger.center = {0, 0.6f, 0};
    trigger.is_trigger = true;
    root.Add<game::InteractableObject>().interactionRadius = 1.5f;
}

const Template kWalkCursor{"WalkCursor", BuildWalkCursor};
const Template kCircle{"Circle", BuildCircle};
const Template kInteractionPosition{"InteractionPosition", BuildInteractionPosition};

}  // namespace

}  // namespace content
