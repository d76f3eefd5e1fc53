#pragma once

// Builds the list of self-tests once, runs them all 5 seconds after start and again after doubling pauses until an
// attempt passes, and hands each verdict to the console's "Integration tests" tab. Owned by the console's root.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "sdk/core/services/integration_test.h"

namespace Kestrune::Utils::Debug::Console {

class ContentIntegrationTest;

class IntegrationTestController : public engine::Component {
public:
    static constexpr std::string_view DATA_FILE = "Kestrune/integration_tests";

    std::vector<std::unique_ptr<IntegrationTest>> integration_tests;
    float timer = 5;        // seconds
    float next_timer = 10;  // seconds
    bool all_tests_passed = false;
    engine::Ref<ContentIntegrationTest> tab;

    void GetTests();
    void RunAttempt();

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Kestrune::Utils::Debug::Console
