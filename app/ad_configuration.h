#pragma once

// The ad part of the configuration that the desktop build carries: ads and rewarded ads on, the publisher's network
// (17) enabled, and an enabled ad for every location keyword. All rewarded entries share one key, since the test
// network keeps one slot per type. No attempt limits: 0 would mean never.

#include "sdk/ads/scheduler/ad_configuration.h"

namespace app {

Kestrune::AdConfiguration PackagedAdConfiguration();

// Hands the packaged configuration to the ads as the applied one.
void UsePackagedAdConfiguration();

}  // namespace app
