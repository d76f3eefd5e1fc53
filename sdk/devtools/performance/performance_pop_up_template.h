#pragma once

#include "engine/core/object.h"

namespace Kestrune::PerformanceMonitor {

// The pop-up's prototype: a header with the expand button, then the frame-rate and memory lines with their graphs.
engine::Ref<engine::Object> PerformancePopUpTemplate();

}  // namespace Kestrune::PerformanceMonitor
