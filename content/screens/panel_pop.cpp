/*
 * Builds the animator graphs that pop a panel in and shrink it away by switching and scaling the
 * object at a path below the animator. PopStates lays down the four states and the two moves that
 * need no parameter. The public functions declare their parameters first, then add the transitions
 * that read them.
 */
#include "content/screens/panel_pop.h"

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"

namespace content {

namespace {

using kit::ClipBuilder;
using kit::Condition;

// Hidden, popping in, shown and shrinking away: the states both graphs share.
kit::LayerBuilder& PopStates(kit::GraphBuilder& graph, const std::string& path) {
    // The scale overshoots to 1.08 at 0.22 s before settling at 1. "PopOut" keeps the panel active
    // until 0.2 s, or the shrinking would not be seen.
    return graph.Layer("Base")
        .State("Disabled", ClipBuilder("Hidden", 0.1f).Active(path, {{0, false}}))
        .State("In", ClipBuilder("PopIn", 0.35f)
                         .Active(path, {{0, true}})
                         .Scale(path, {{0, {0.3f, 0.3f, 1}}, {0.22f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}}))
        .State("Shown", ClipBuilder("Shown", 0.1f).Active(path, {{0, true}}).Scale(path, {{0, {1, 1, 1}}}))
        .State("Out", ClipBuilder("PopOut", 0.2f)
                          .Active(path, {{0, true}, {0.2f, false}})
                          .Scale(path, {{0, {1, 1, 1}}, {0.2f, {0.3f, 0.3f, 1}}}))
        .Default("Disabled")
        .After("In", "Shown", 0)
        .After("Out", "Disabled", 0);
}

}  // namespace

engine::GraphRef PopByBool(const std::string& panel_path, const std::string& bool_name) {
    kit::GraphBuilder graph;
    // Both moving states can turn back, so a change of the bool midway is followed at once.
    graph.Bool(bool_name);
    PopStates(graph, panel_path)
        .When("Disabled", "In", {Condition::Bool(bool_name)}, 0)
        .When("Out", "In", {Condition::Bool(bool_name)}, 0)
        .When("In", "Out", {Condition::Bool(bool_name, false)}, 0)
        .When("Shown", "Out", {Condition::Bool(bool_name, false)}, 0);
    return graph.Build();
}

engine::GraphRef PopByTriggers(const std::string& panel_path, const std::string& in, const std::string& out) {
    kit::GraphBuilder graph;
    graph.Trigger(in).Trigger(out);
    PopStates(graph, panel_path)
        .FromAny("In", {Condition::Trigger(in)}, 0)
        .FromAny("Out", {Condition::Trigger(out)}, 0);
    return graph.Build();
}

}  // namespace content
