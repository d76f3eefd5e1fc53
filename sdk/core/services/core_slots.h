#pragma once

// What the tools bridge and the install records read of the app configuration and the A/B tests, which are built
// after them. Those parts fill the slots when they start; an empty slot gives what an app without a configuration or
// an A/B test has.

#include <functional>
#include <string>

namespace Kestrune {

struct CoreSlots {
    // AppConfig.production_app_id.
    static inline std::function<std::string()> production_app_id;
    // ABTesting.test_id and ABTesting.variant_id; 0 while none is assigned.
    static inline std::function<int()> ab_test_id;
    static inline std::function<int()> ab_variant_id;
};

}  // namespace Kestrune
