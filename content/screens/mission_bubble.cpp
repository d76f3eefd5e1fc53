/*
 * Builds the mission card on a canvas of its own and hands its animator, texts and images to a
 * MissionManager. The builder leaves both texts empty and both pictures hidden, so the card shows
 * nothing of a mission until those fields are used. A holder object carries the animator, and the
 * clips reach the card below it by object name. The showcase at the end builds the same card over
 * a backdrop with sample text.
 */
#include "content/screens/mission_bubble.h"

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/screens/hud_screen.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/world/missions/mission_manager.h"

namespace content {

namespace {

using namespace engine;

// "Pop" bounces the bubble in; "Refresh" gives it a little wiggle when the objective changes.
GraphRef BubbleGraph() {
    // Built on the first call and shared by every later bubble. Pop and Refresh both end at scale
    // one, the scale Idle holds, so the return to Idle causes no jump. Idle has no rotation keys,
    // so Refresh has to bring its own tilt back to zero.
    static const GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Trigger("Pop").Trigger("Refresh");
        const Vec3 one{1, 1, 1};
        kit::LayerBuilder& base = graph.Layer("Base");
        base.State("Idle", kit::ClipBuilder("Idle", 1).Scale("MissionCard", {{0, one}}).Build())
            .State("Pop", kit::ClipBuilder("Pop", 0.45f)
                              .Scale("MissionCard", {{0, {0.2f, 0.2f, 1}}, {0.25f, {1.12f, 1.12f, 1}}, {0.45f, one}})
                              .Build())
            .State("Refresh", kit::ClipBuilder("Refresh", 0.5f)
                                  .Scale("MissionCard",
                                         {{0, one}, {0.12f, {1.1f, 0.92f, 1}}, {0.28f, {0.96f, 1.06f, 1}}, {0.5f, one}})
                                  .Rotate("MissionCard",
                                          {{0, {0, 0, 0}}, {0.15f, {0, 0, 3}}, {0.32f, {0, 0, -2}}, {0.5f, {0, 0, 0}}})
                                  .Build())
            .FromAny("Pop", {Condition::Trigger("Pop")}, 0.02f)
            .FromAny("Refresh", {Condition::Trigger("Refresh")}, 0.02f)
            .After("Pop", "Idle", 0.05f)
            .After("Refresh", "Idle", 0.05f);
        return graph.Build();
    }();
    return graph;
}

}  // namespace

Object& BuildMissionBubble(game::MissionManager& manager) {
    kit::Screen screen(NewObject("MissionHUD"), {.sort_order = 5});
    using hud_layout::kMargin, hud_layout::kMissionCard;
    // The card reaches 24 + 150 = 174 units down, which is hud_layout::kTopRow. The counters start
    // at a fixed 196, so a taller card needs kCounterTop changed by hand.
    kit::Widget holder =
        screen.Area({.anchor = {0, 1}, .position = {kMargin, -kMargin}, .size = {500, kMissionCard}}, "MissionBubble");
    auto& animator = holder.object().Add<Animator>();
    animator.graph = BubbleGraph();
    // The panel's own pop_in is off because the graph's clips drive this card's scale.
    kit::Widget bubble = holder.Panel(
        {.place = {.size = {500, kMissionCard}}, .color = kit::widget_colors::kPanel, .radius = 36, .pop_in = false});
    // Must match the name in BubbleGraph's clips, or they find no card to move.
    bubble.object().name = "MissionCard";

    kit::Widget portrait = bubble.Area({.anchor = {0, 0.5f}, .position = {18, 0}, .size = {110, 110}}, "Giver");
    Image& giver = portrait.object().Add<Image>();
    giver.SetRaycastTarget(false);
    giver.SetPreserveAspect(true);
    portrait.object().SetActive(false);

    kit::Widget headline = bubble.Label("", {.place = {.anchor = {0, 1}, .position = {30, -14}, .size = {440, 48}},
                                             .size = 34,
                                             .color = kit::palette::kOrange,
                                             .alignment = Alignment::MiddleLeft});
    headline.object().name = "MissionName";
    // Ends at 30 + 360 = 390, clear of the resource picture, which starts at 500 - 18 - 66 = 416.
    kit::Widget objective = bubble.Label("", {.place = {.anchor = {0, 0}, .position = {30, 18}, .size = {360, 66}},
                                              .size = 30,
                                              .alignment = Alignment::MiddleLeft});
    objective.object().name = "MissionObjective";
    kit::Widget icon = bubble.Area({.anchor = {1, 0}, .position = {-18, 18}, .size = {66, 66}}, "ResourceIcon");
    Image& resource = icon.object().Add<Image>();
    resource.SetRaycastTarget(false);
    resource.SetPreserveAspect(true);
    // Hidden by disabling the Image alone, while the portrait's whole object is inactive: each
    // needs its own switch to show it.
    resource.SetEnabled(false);

    manager.m_missionHeadlineBubble = &animator;
    manager.m_missionHeadline = headline.object().Get<Text>();
    manager.m_missionObjective = objective.object().Get<Text>();
    manager.m_missionGiverIcon = &giver;
    manager.m_missionCollectionIcon = &resource;
    return screen.object().Root();
}

namespace {

void BuildMissionBubbleScreen() {
    kit::Showcase::Backdrop();
    // The bubble is built before the text is set, so that the manager's fields are already filled
    // in.
    auto& manager = NewObject("Missions").Add<game::MissionManager>();
    BuildMissionBubble(manager);
    manager.SetMissionBubbleActive("A Pinecone for Bram", "Pick up a pinecone");
}

const kit::ShowcaseScreen kMissionBubbleShowcase{"mission-bubble", BuildMissionBubbleScreen};

}  // namespace

}  // namespace content
