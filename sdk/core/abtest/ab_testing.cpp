/*
 * Settles which A/B test and variant this installation belongs to and publishes the result through
 * static fields, the state event and the CoreSlots hooks. Init must run first: it either restores
 * a saved assignment or, on a first run, enters the initializing state, the only one in which
 * AssignTest acts. AssignTest then draws once and ends in either the enabled or the disabled
 * state.
 */
#include "sdk/core/abtest/ab_testing.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/core_slots.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {

struct ABTestingStatics {
    static void Reset() {
        // Written directly, not through SetState, so a reset raises no event.
        ABTesting::internalState = ABTesting::STATE_DISABLED;
        ABTesting::test_id = 0;
        ABTesting::variant_id = 0;
        ABTesting::variant_parameters.reset();
        ABTesting::OnStateChanged.RemoveAll();
        CoreSlots::ab_test_id = nullptr;
        CoreSlots::ab_variant_id = nullptr;
    }
};

namespace {

const engine::StaticReset kReset{[] { ABTestingStatics::Reset(); }};

}  // namespace

void ABTesting::SetState(int value) {
    // Setting the same state again raises nothing. The new value is stored before the event, so a
    // handler that reads state() sees it.
    if (value == internalState) return;
    internalState = value;
    OnStateChanged.Invoke(value);
}

void ABTesting::Init() {
    // The hooks read the fields when called, so they also give an assignment made after Init.
    CoreSlots::ab_test_id = [] { return test_id; };
    CoreSlots::ab_variant_id = [] { return variant_id; };
    if (SavedData::first_run()) {
        SetState(STATE_INITIALIZING);
        return;
    }
    test_id = SavedData::GetIntOrDefault(KEY_AB_TEST_ID, 0);
    if (test_id == 0) {
        SetState(STATE_DISABLED);
        return;
    }
    SetState(STATE_ENABLED);
    variant_id = SavedData::GetIntOrDefault(KEY_AB_TEST_VARIANT_ID, 0);
    variant_parameters = SavedData::FindString(KEY_AB_TEST_VARIANT_PARAMETERS);
}

void ABTesting::AssignTest() {
    const auto since_epoch = engine::Time::WallClock().time_since_epoch();
    engine::RandomStream random(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count()));
    // A power of two, so dividing by it is exact in a double.
    constexpr int kSteps = 1 << 24;
    AssignTest([&random] { return random.Int(0, kSteps) / static_cast<double>(kSteps); });
}

void ABTesting::AssignTest(const std::function<double()>& draw) {
    if (internalState != STATE_INITIALIZING) return;
    const auto& settings = AppConfig::settings;
    if (!settings || !settings->ab_tests || !settings->ab_tests->tests) {
        SetState(STATE_DISABLED);
        return;
    }
    const double r = draw();
    double sum = 0;
    for (const AppConfigABTest& test : *settings->ab_tests->tests) {
        // A test with no list of its own takes no part.
        if (!CountriesStringHasCurrentCountry(test.enabled_countries)) continue;
        sum += test.percentage;
        // Shares are fractions of 1 and add up in list order. With two tests of 0.25 each, a draw
        // of 0.4 passes the first (0.4 >= 0.25) and takes the second (0.4 < 0.5); a draw of 0.5 or
        // more takes none.
        if (r >= sum) continue;
        if (test.variants.empty()) {
            // Nothing to assign: the user stays out of every test rather than the load failing.
            OrvaLogger::LogWarning(fmt::format("ABTesting: test {} has no variants", test.test_id), "ABTesting");
            break;
        }
        const auto count = static_cast<double>(test.variants.size());
        // Variants have equal chances: with three, a draw of 0.7 gives 2.1, so index 2. The
        // minimum keeps the index in range even if a draw were 1.
        const auto index = std::min(test.variants.size() - 1, static_cast<std::size_t>(draw() * count));
        const AppConfigABTestVariant& variant = test.variants[index];
        test_id = test.test_id;
        variant_id = variant.variant_id;
        variant_parameters = variant.parameters;
        SavedData::SetInt(KEY_AB_TEST_ID, test_id);
        SavedData::SetInt(KEY_AB_TEST_VARIANT_ID, variant_id);
        SavedData::SetString(KEY_AB_TEST_VARIANT_PARAMETERS, variant.parameters);
        // Raised last, so handlers find the ids and parameters already set and saved.
        SetState(STATE_ENABLED);
        OrvaLogger::Log(fmt::format("ABTesting selected test: {}, variant: {}", test_id, variant_id), "ABTesting");
        return;
    }
    // Nothing is saved here, so a later launch reads test id 0 and stays disabled instead of
    // drawing again.
    SetState(STATE_DISABLED);
}

void ABTesting::DisableTest() { SetState(STATE_DISABLED); }

bool ABTesting::CountriesStringHasCurrentCountry(std::string_view _countries_str) {
    if (_countries_str.empty()) return false;
    if (_countries_str == "ALL") return true;
    const std::string_view country = AppConfig::info.country;
    std::size_t start = 0;
    while (start <= _countries_str.size()) {
        // For "US;DE" the pieces are 0 to 2 and 3 to 5; the start then becomes 6, past the size of
        // 5, and the loop ends.
        const std::size_t end = std::min(_countries_str.find(';', start), _countries_str.size());
        const std::string_view piece = _countries_str.substr(start, end - start);
        // Skipping empty pieces keeps a stray ";" from matching a country that is still empty.
        if (!piece.empty() && piece == country) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace Kestrune
