// The map's mission chain: the manager with the town's missions and its bubble, the quest arrow at the player's
// feet, and the foods that inhabitants' requests are drawn from.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/missions/town_missions.h"
#include "content/scenes/town/town.h"
#include "content/screens/mission_bubble.h"
#include "content/templates/food_items.h"
#include "engine/animation/animator.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/quest_arrow/quest_arrow.h"

namespace content::town {

namespace {

using namespace engine;
namespace p = kit::palette;
using Item = game::PickableItem::ITEM_TYPE;

// A fat golden arrow lying flat and pointing along +z, outlined so it reads on grass and on sand.
const kit::Model& ArrowModel() {
    // Built on the first call and kept, so BuildArrowParts and the showcase share one model.
    static const kit::Model model = [] {
        kit::Model m("QuestArrow", 71);
        m.LieFlat();
        kit::PartBuilder& arrow = m.Part("");
        // Drawn in x and y, tip at y = 0.45: a shaft 0.28 wide up to y = 0.02, then a head 0.68
        // wide that narrows to the tip. The quarter turn about x below lays it flat.
        const std::vector<Vec2> outline = {{-0.14f, -0.45f}, {0.14f, -0.45f}, {0.14f, 0.02f}, {0.34f, 0.02f},
                                           {0, 0.45f},       {-0.34f, 0.02f}, {-0.14f, 0.02f}};
        std::vector<Vec2> rim;
        // Scaling about the origin widens the border with distance from it, and the shift adds
        // more at the front: the tip goes from 0.45 to 0.551, the tail from -0.45 to -0.511, while
        // the shaft's side gains only about 0.025.
        for (const Vec2& v : outline) rim.push_back(v * 1.18f + Vec2{0, 0.02f});
        arrow.Extrude(rim, 0.06f, 0.02f).Turn({90, 0, 0}).At({0, -0.01f, 0}).Color(p::kOrange).Unbaked().NoShadows();
        arrow.Extrude(outline, 0.1f, 0.03f).Turn({90, 0, 0}).At({0, 0.02f, 0}).Color(p::kYellow).Unbaked().NoShadows();
        return m;
    }();
    return model;
}

// "Enabled" pops the arrow in and keeps it bobbing; "Vertical" makes it bounce like a marker.
GraphRef ArrowGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Bool("Enabled").Bool("Vertical");
        // Nearly zero instead of zero, as a scale of zero has no inverse. At 0.01 the arrow is
        // under 0.01 units long.
        const Vec3 none{0.01f, 0.01f, 0.01f};
        const Vec3 one{1, 1, 1};
        kit::LayerBuilder& base = graph.Layer("Base");
        base.State("Hidden", kit::ClipBuilder("Hidden", 1).Scale("Model", {{0, none}}).Build())
            .State("Pointing", kit::ClipBuilder("Pointing", 0.9f)
                                   .Loop()
                                   .Scale("Model", {{0, one}})
                                   .Move("Model", {{0, {0, 0, 0}}, {0.45f, {0, 0, 0.22f}}, {0.9f, {0, 0, 0}}})
                                   .Build())
            .State("Marker", kit::ClipBuilder("Marker", 0.7f)
                                 .Loop()
                                 .Scale("Model", {{0, one}, {0.35f, {1.1f, 1.1f, 0.9f}}, {0.7f, one}})
                                 .Move("Model", {{0, {0, 0, 0}}, {0.35f, {0, 0, -0.2f}}, {0.7f, {0, 0, 0}}})
                                 .Build())
            .When("Hidden", "Pointing", {Condition::Bool("Enabled"), Condition::Bool("Vertical", false)}, 0.15f)
            .When("Hidden", "Marker", {Condition::Bool("Enabled"), Condition::Bool("Vertical")}, 0.15f)
            .When("Pointing", "Marker", {Condition::Bool("Vertical")}, 0.15f)
            .When("Marker", "Pointing", {Condition::Bool("Vertical", false)}, 0.15f)
            .When("Pointing", "Hidden", {Condition::Bool("Enabled", false)}, 0.1f)
            .When("Marker", "Hidden", {Condition::Bool("Enabled", false)}, 0.1f);
        return graph.Build();
    }();
    return graph;
}

// Expects a QuestArrow on the root already, as the last line looks it up and writes to it. The
// clips move and scale the inner "Model", so the forward offset on "Arrow" stays untouched.
void BuildArrowParts(Object& root) {
    Object& visible = root.AddChild("Arrow", {0, 0, game::QuestArrow::ARROW_OFFSET_FORWARD});
    Object& model = visible.AddChild("Model");
    kit::AddModel(model, ArrowModel());
    // Drawn over the world: lying on the ground, it would hide under the very tree or hut it points away from. Half
    // its colour glows, so that standing over someone, its face turned from the sun, it stays the same gold as it lies.
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        for (int sub = 0; sub < static_cast<int>(renderer->materials.size()); ++sub) {
            engine::Material& material = renderer->InstanceMaterial(sub);
            // The queue and the depth test work together: without the late queue, things drawn
            // afterwards could still paint over an arrow that skips the test.
            material.queue = engine::RenderQueue::Overlay;
            material.depth_test = false;
            material.SetFloat("emission", 0.5f);
        }
    }
    // Sits on "Arrow", the direct parent of the "Model" that the clips name; renaming that child
    // means changing the clips too.
    auto& animator = visible.Add<Animator>();
    animator.graph = ArrowGraph();
    root.Get<game::QuestArrow>()->m_arrowAnimator = &animator;
}

}  // namespace

void BuildQuestArrow() {
    Object& root = NewObject("QuestArrow", {0, game::QuestArrow::ARROW_HEIGHT, 0});
    // Must come before BuildArrowParts, which fetches this component.
    root.Add<game::QuestArrow>();
    BuildArrowParts(root);
}

// Gathers what the missions point at from the parts of town already built, so the folk, the
// fishing places and the HUD have to exist first.
void BuildQuest(const SquareFolk& folk, const FirstSteps& first_steps, const FishingPlaces& fishing,
                const engine::Object& hud, Ref<Object> home_door) {
    auto& randomizer = NewObject("MissionRandomizer").Add<game::MissionRandomizer>();
    randomizer.m_objectsToFind = folk.foods;

    auto& manager = NewObject("MissionManager").Add<game::MissionManager>();
    MissionTargets targets;
    targets.first_steps_spot = first_steps.big_tree;
    targets.tutorial_gate = first_steps.garden_gate;
    targets.mayor = folk.mayor;
    targets.woodcutter = folk.woodcutter;
    targets.gardener = folk.gardener;
    targets.captain = folk.captain;
    targets.baker = folk.baker;
    targets.tailor = folk.tailor;
    targets.racer = folk.racer;
    targets.sportsman = folk.sportsman;
    targets.seeker = folk.seeker;
    targets.flower = folk.flower;
    targets.home_door = std::move(home_door);
    // The mall, apple and pinecone are given as loaded templates, unlike the folk and places
    // above, which come from the built scene.
    targets.mall = Templates::Load("Buildings/Mall");
    targets.apple = Templates::Load(FoodTemplatePath(FindFood(Item::APPLE)));
    targets.pinecone = Templates::Load(FoodTemplatePath(FindFood(Item::PINECONE)));
    targets.fishing_water = fishing.water;
    targets.grill = fishing.grill;
    targets.fish = fishing.fish;
    // Both buttons are found by object name, so a rename in the HUD has to be repeated here.
    targets.build_button = hud.FindDescendant("BuildToggleButton");
    targets.minigames_button = hud.FindDescendant("minigamesUIToggle");
    // Inactive ones count too, so build buttons in a hidden panel are not missed.
    targets.build_buttons = hud.GetAllInChildren<game::BuildButton>(engine::Search::IncludeInactive);
    // Fill in new targets above this call, since the mission list is made from them here.
    manager.m_missions = TownMissions(targets);
    BuildMissionBubble(manager);
    BuildQuestArrow();
}

namespace {

// Shows the bare model, without the animator or the overlay material settings that BuildArrowParts
// adds.
const kit::ShowcaseModel kArrowShowcase{"quest-arrow", [](Object& root) {
                                            kit::AddModel(root.AddChild("Model", {0, 0.3f, 0}), ArrowModel());
                                        }};

}  // namespace

}  // namespace content::town
