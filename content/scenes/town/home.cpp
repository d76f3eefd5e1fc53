// The player's home on the square's west side: the cottage with its door to the room (scene 7), the garden hose by
// its wall, and the speakers down on the beach.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/models/furniture.h"
#include "content/scenes/town/town.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/manager/transition_radius.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/props/hose.h"
#include "game/world/props/particle_tool.h"
#include "game/world/props/path_auto_end_points.h"
#include "game/world/props/speakers.h"
#include "game/world/props/water_stream.h"

namespace content::town {

namespace {

using namespace engine;
namespace p = kit::palette;

constexpr Vec3 kHome{-19, 0, 4};

MeshRenderer& Tube(std::string name, Color color) {
    auto& renderer = NewObject(std::move(name)).Add<MeshRenderer>();
    renderer.materials = {kit::LitMaterial()};
    renderer.InstanceMaterial(0).SetColor("color", color);
    return renderer;
}

Ref<Object> BuildCottage() {
    Object& home = Place(models::Home(), "Home", {kHome});
    Object& solid = home.AddChild("Solid", {0, 1.4f, 0});
    solid.layer = kBlocking;
    auto& box = solid.Add<BoxCollider>();
    box.size = {3.4f, 2.8f, 3};
    home.Add<game::OcuppiedZone>().m_occupiedZone = {&box};
    // The doorway stands on the step, facing the square. The home is no building, so walking in is told to the
    // missions by the door itself (INTERACT), which then opens the real doorway behind it.
    const Vec3 step = kHome + Vec3{0, 0, -2.1f};
    Object& room = NewObject("HomeDoorway", step);
    room.SetLocalEuler({0, 180, 0});
    auto& opens = room.Add<game::TransitionRadius>();
    opens.to_scene = game::SceneList::SCENE_INDEX::MAIN_HOUSE;
    opens.isResponsive = false;
    Object& door = NewObject("HomeDoor", step);
    door.SetLocalEuler({0, 180, 0});
    // A tap on the door walks the player in, also from right in front of it, where the doorway is not armed.
    AddTapZone(door, {0, 1, -0.3f}, {1.4f, 2, 0.6f});
    AddDoorwayThrough(door, opens);
    return &door;
}

void BuildHose() {
    const Vec3 tap_at = kHome + Vec3{2.1f, 0, -0.6f};
    Object& tap = Place(models::HoseTap(), "HoseTap", {tap_at, -90});
    Object& tap_end = tap.AddChild("HoseEnd", {0, 0.22f, -0.2f});

    // The nozzle lies on the lawn, spraying the flower bed, until the player picks it up.
    Object& nozzle = NewObject("HoseNozzle", tap_at + Vec3{1.6f, 0.12f, -1.4f});
    nozzle.SetLocalEuler({0, 200, 0});
    nozzle.layer = Layer("Interactable");
    Object& nozzle_model = nozzle.AddChild("Model");
    nozzle_model.SetLocalEuler({0, -90, 0});
    kit::AddModel(nozzle_model, models::HoseNozzle());
    auto& grip = nozzle.Add<SphereCollider>();
    grip.radius = 0.3f;
    auto& body = nozzle.Add<Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    auto& item = nozzle.Add<game::PickableItem>();
    item.itemType = game::PickableItem::ITEM_TYPE::HOSE;
    item.actionType = game::PickableItem::ACTION_TYPE::THROWABLE;
    item.isSaveable = false;
    item.rotate_when_picked = true;
    item.m_rigidbody = &body;
    auto& use = nozzle.Add<game::InteractableObject>();
    use.interactionRadius = 1.2f;
    use.m_pickableItem = &item;
    item.m_interactable = &use;
    use.Action.Bind({item, &game::PickableItem::PickItem});

    // The jet leaves the tip along the nozzle's forward; its right axis points that way.
    Object& tip = nozzle.AddChild("Tip", {0, 0.02f, 0.22f});
    tip.SetLocalEuler({0, -90, 0});
    auto& jet = nozzle.Add<game::WaterStream>();
    jet.origin = &tip;
    jet.collision_layer = LayerMask{kWalkable, kBlocking};
    jet.meshThickness = 0.04f;
    jet.stream_power = 1.6f;
    jet.gravity = 0.25f;
    jet.meshFilter = &Tube("WaterJet", p::Lighten(p::kWater, 0.2f));
    Object& splash = NewObject("WaterSplash");
    ParticleSystem& drops = kit::AddSplash(splash);
    drops.looping = true;
    drops.bursts.clear();
    drops.emission_rate = 12;
    jet.water_hit_effect = &splash;
    ParticleSystem& spray = kit::AddSplash(tip);
    spray.looping = true;
    spray.bursts.clear();
    spray.emission_rate = 25;
    auto& spray_tool = nozzle.Add<game::ParticleTool>();
    spray_tool.particles = &spray;

    Object& guide = NewObject("HoseGuide");
    auto& path = guide.Add<BezierPath>();
    const Vec3 from = nozzle.Position();
    const Vec3 to = tap_end.Position();
    path.SetAnchors({from, (from + to) * 0.5f + Vec3{0.4f, 0, 0.3f}, to}, false);
    auto& ends = guide.Add<game::PathAutoEndPoints>();
    ends.origin = &nozzle;
    ends.target = &tap_end;
    ends.runInPlayMode = true;
    ends.pathCurve = &path;
    auto& hose = guide.Add<game::Hose>();
    hose.pathInfo = &ends;
    hose.meshThickness = 0.06f;
    hose.cylinderResolution = 6;
    hose.meshFilter = &Tube("HoseTube", p::kLeafGreen);
}

GraphRef SpeakerGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Bool("Play");
        builder.Layer("Base")
            .State("Quiet", kit::ClipBuilder("Quiet", 0.2f).Scale("Cone", {{0, {1, 1, 1}}}).Scale("", {{0, {1, 1, 1}}}))
            .State("Playing", kit::ClipBuilder("Playing", 0.5f)
                                  .Loop()
                                  .Scale("Cone", {{0, {1, 1, 1}}, {0.12f, {1.2f, 1.2f, 1.3f}}, {0.25f, {1, 1, 1}}})
                                  .Scale("", {{0, {1, 1, 1}}, {0.25f, {1.04f, 0.95f, 1.04f}}}))
            .When("Quiet", "Playing", {kit::Condition::Bool("Play")}, 0.05f)
            .When("Playing", "Quiet", {kit::Condition::Bool("Play", false)}, 0.1f);
        return builder.Build();
    }();
    return graph;
}

void BuildSpeakers() {
    Object& pair = NewObject("Speakers", {-8, 0, 24});
    auto& speakers = pair.Add<game::Speakers>();
    for (const float side : {-1.f, 1.f}) {
        Object& box = pair.AddChild(side < 0 ? "SpeakerL" : "SpeakerR", {side * 1.1f, 0, 0});
        box.SetLocalEuler({0, -side * 12, 0});
        kit::AddModel(box, models::Speaker());
        speakers.m_speakerAnimator = speakers.m_speakerAnimator ? speakers.m_speakerAnimator
                                                                : Ref<Animator>(&kit::AddAnimator(box, SpeakerGraph()));
        ParticleSystem& notes = kit::AddHearts(box);
        notes.object().SetLocalPosition({0, 1.3f, 0});
        notes.looping = true;
        notes.emission_rate = 3;
        speakers.m_particles.push_back(&notes);
    }
    AddBlocker("SpeakersSolid", kBlocking, pair.Position() + Vec3{0, 0.6f, 0}, {3, 1.2f, 0.8f});
    Object& button = pair.AddChild("SpeakersSwitch", {0, 0.6f, -0.6f});
    button.layer = Layer("Interactable");
    auto& tap = button.Add<BoxCollider>();
    tap.size = {3, 1.2f, 1};
    tap.is_trigger = true;
    auto& use = button.Add<game::InteractableObject>();
    // A walk to it ends right before the pair, where the child can reach the switch.
    use.interactionRadius = 1.2f;
    use.Action.Bind(speakers, &game::Speakers::Switch);
}

}  // namespace

Ref<Object> BuildHome() {
    const Ref<Object> door = BuildCottage();
    BuildHose();
    BuildSpeakers();
    return door;
}

}  // namespace content::town
