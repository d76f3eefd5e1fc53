#pragma once

// The A/B test of this installation: drawn once, when the first configuration of a new user's first launch is
// applied, from the tests that configuration lists, weighted by their shares and limited by country; kept in saved
// data for every later launch. Static; main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune {

class ABTesting {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;
    static constexpr std::string_view KEY_AB_TEST_ID = "ab_test_id";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_ID = "ab_test_variant_id";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_PARAMETERS = "ab_test_variant_parameters";

    static inline int test_id = 0;  // 0: none
    static inline int variant_id = 0;
    static inline std::optional<std::string> variant_parameters;

    static int state() { return internalState; }
    static inline Utils::ConcurrentEvent<int> OnStateChanged;

    // Restores the saved assignment, or waits for the first configuration on a first launch.
    static void Init();
    // Draws from a generator seeded from the clock.
    static void AssignTest();
    // `draw` gives numbers in [0, 1): the first picks the test, the second the variant.
    static void AssignTest(const std::function<double()>& draw);
    static void DisableTest();
    // False for an empty list, true for "ALL", else whether a ";"-separated code equals the current country.
    static bool CountriesStringHasCurrentCountry(std::string_view _countries_str);

private:
    friend struct ABTestingStatics;
    static void SetState(int value);

    static inline int internalState = STATE_DISABLED;
};

}  // namespace Kestrune
