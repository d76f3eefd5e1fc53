/*
 * Limits the engine's real frame time to a positive range whose upper end is either the engine's
 * own maximum or a configurable cap.
 */
#include "sdk/core/utils/time_utils.h"

#include <algorithm>
#include <limits>

#include "engine/core/static_reset.h"
#include "engine/core/time.h"

namespace Kestrune::Utils {
namespace {

std::optional<float> configured_cap;
const engine::StaticReset kReset{[] { configured_cap.reset(); }};

float Clamp(float upper) {
    // std::clamp needs lower <= upper, so a cap must be positive. With a cap of 5, a frame of 0
    // gives the smallest float and one of 8 gives 5.
    return std::clamp(engine::Time::RealDelta(), std::numeric_limits<float>::denorm_min(), upper);
}

}  // namespace

float TimeUtils::capped_unscaled_delta_time() { return Clamp(engine::Time::kMaxDelta); }

float TimeUtils::unscaled_delta_time() { return Clamp(configured_cap.value_or(DEFAULT_UNSCALED_DELTA_TIME_CAP)); }

void TimeUtils::SetConfiguredCap(std::optional<float> unscaled_delta_time_cap) {
    configured_cap = unscaled_delta_time_cap;
}

}  // namespace Kestrune::Utils
