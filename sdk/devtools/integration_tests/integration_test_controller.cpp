/*
 * Assembles the self-tests from built-in classes and a data file, then runs the whole list
 * whenever the countdown falls below zero. GetTests has to fill the list before the first attempt,
 * because an attempt over an empty list would count as passed. RunAttempt judges a test by its
 * first result line, passes its lines to the tab, and gathers the define-symbol lines of the tests
 * into one batch sent after the loop. Once all_tests_passed is set, OnUpdate does nothing more.
 */
#include "sdk/devtools/integration_tests/integration_test_controller.h"

#include <typeinfo>

#include "engine/platform/json_record.h"
#include "engine/platform/text_assets.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/time_utils.h"
#include "sdk/devtools/integration_tests/builtin_tests.h"
#include "sdk/devtools/integration_tests/content_integration_test.h"

namespace Kestrune::Utils::Debug::Console {

using Result = IntegrationTestResult::Result;

namespace {

// Stands for a data file that is missing or unreadable, so that the build is not reported as passing.
class DataFileTest : public IntegrationTest {
public:
    explicit DataFileTest(std::string problem) : problem_(std::move(problem)) { name = "Integration test data"; }
    std::vector<IntegrationTestResult> TestIntegration() override {
        // The failed header comes first because RunAttempt looks only at the first line; with this
        // test in the list no attempt passes, and the retries go on.
        return {{name, Result::Failed}, {problem_, Result::Failed}};
    }

private:
    std::string problem_;
};

}  // namespace

void IntegrationTestController::OnStart() { GetTests(); }

void IntegrationTestController::GetTests() {
    // Clearing first lets a repeated call rebuild the list instead of doubling it. On either early
    // return below, the DataFileTest is the sole entry and the built-in tests are left out.
    integration_tests.clear();
    const std::optional<std::string> text = engine::TextAssets::Load(DATA_FILE);
    if (!text) {
        OrvaLogger::Log("No test integration data file found!");
        integration_tests.push_back(std::make_unique<DataFileTest>("No test integration data file found!"));
        return;
    }
    std::optional<IntegrationTestDataRoot> data = engine::FromJsonText<IntegrationTestDataRoot>(*text);
    if (!data) {
        OrvaLogger::LogError("The test integration data file is not readable");
        integration_tests.push_back(std::make_unique<DataFileTest>("The test integration data file is not readable"));
        return;
    }
    integration_tests.push_back(std::make_unique<CompliantIntegrationTest>());
    integration_tests.push_back(std::make_unique<DefaultPackagesIntegrationTest>());
    integration_tests.push_back(std::make_unique<AdServicesIntegrationTest>());
    integration_tests.push_back(std::make_unique<AdvertisingIDIntegrationTest>());
    integration_tests.push_back(std::make_unique<AndroidApiLevelTest>());
    for (const IntegrationTestData& entry : data->data) {
        if (!entry.enabled || entry.test_class.empty()) continue;
        std::unique_ptr<IntegrationTest> test = CreateIntegrationTest(entry.test_class);
        if (!test) {
            // An unknown class still gets a place in the list, as a plain IntegrationTest carrying
            // the requested name and the class_not_found mark, so a misspelt entry does not
            // silently vanish.
            test = std::make_unique<IntegrationTest>();
            test->name = entry.test_class;
            test->class_not_found = true;
        }
        integration_tests.push_back(std::move(test));
    }
    // Done last so that built-in tests and those named in the file alike receive the parsed data.
    for (const std::unique_ptr<IntegrationTest>& test : integration_tests) test->integration_data = data;
}

void IntegrationTestController::OnUpdate() {
    // Pausing the tab also halts the countdown and so the attempts; without a tab they run
    // regardless.
    if (all_tests_passed || (tab && !tab->UpdateTestResult_State)) return;
    timer -= TimeUtils::capped_unscaled_delta_time();
    if (tab) tab->UpdateTimer(timer);
    if (timer >= 0) return;
    RunAttempt();
}

void IntegrationTestController::RunAttempt() {
    all_tests_passed = true;
    // The next wait is set before the tests run. Starting from 5 and 10, attempts fall at about 5,
    // 15, 35 and 75 seconds of counted time.
    timer = next_timer;
    next_timer *= 2;
    std::vector<IntegrationTestResult> symbols{{"Scripting Define Symbols", Result::Succeeded}};
    for (const std::unique_ptr<IntegrationTest>& test : integration_tests) {
        try {
            const std::vector<IntegrationTestResult> lines = test->TestIntegration();
            // No lines at all counts as a failure, while a warning header still passes.
            if (lines.empty() || lines.front().result == Result::Failed) all_tests_passed = false;
            if (tab) tab->UpdateTestResult(lines);
            const std::vector<IntegrationTestResult> needed = test->GetScriptingSymbolsResults();
            symbols.insert(symbols.end(), needed.begin(), needed.end());
        } catch (const std::exception& failure) {
            // A throwing test fails the attempt but not the loop, so the tests after it still run.
            // The made-up header gives the tab a line to find or create the row by.
            all_tests_passed = false;
            if (tab) {
                tab->UpdateTestResult({{test->name.empty() ? "Failed test" : test->name, Result::Failed},
                                       {std::string(typeid(failure).name()) + ": " + failure.what(), Result::Failed}});
            }
        }
    }
    // Index 0 is the batch's own header, which turns failed as soon as one gathered line has
    // failed.
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        if (symbols[i].result == Result::Failed) symbols[0].result = Result::Failed;
    }
    if (tab) tab->UpdateTestResult(symbols);
    if (all_tests_passed) {
        // UpdateTimer reads -1 as "all passed". It is sent after the last batch because a batch
        // with a warning header can light the badge that this call clears.
        timer = -1;
        if (tab) tab->UpdateTimer(timer);
    }
}

}  // namespace Kestrune::Utils::Debug::Console
