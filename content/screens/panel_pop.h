#pragma once

// Animator graphs that pop a panel in with an overshoot and shrink it away, for panels whose rules only set
// parameters. The panel is a child of the animated object, so that hiding it never stops its own animator. The
// graphs are shared; the caller's animator owns nothing but a reference.

#include <string>

#include "engine/animation/animator_graph.h"

namespace content {

// Open while the bool is set. Closed it rests in "Disabled"; "Idle" is never used.
engine::GraphRef PopByBool(const std::string& panel_path, const std::string& bool_name);
// In on one trigger, away on the other.
engine::GraphRef PopByTriggers(const std::string& panel_path, const std::string& in, const std::string& out);

}  // namespace content
