/*
 * Keeps a registry of integration tests by full name and turns a test's checks into result lines
 * for display. IntegrationTestRegistration stores a factory, CreateIntegrationTest calls it, and
 * TestIntegration runs the overridable checks in a fixed order. The first line it returns carries
 * the test's name and overall result, which is settled only after the last check.
 */
#include "sdk/core/services/integration_test.h"

#include <algorithm>
#include <map>

namespace Kestrune {

namespace {

// A local static is built on first use, so registration objects in other source files can add to
// it during static initialisation in any order. The transparent comparator lets a string_view be
// looked up without building a string.
std::map<std::string, std::function<std::unique_ptr<IntegrationTest>()>, std::less<>>& Registry() {
    static std::map<std::string, std::function<std::unique_ptr<IntegrationTest>()>, std::less<>> registry;
    return registry;
}

}  // namespace

IntegrationTestRegistration::IntegrationTestRegistration(std::string full_name,
                                                         std::function<std::unique_ptr<IntegrationTest>()> make) {
    // Registering a name again replaces the earlier factory.
    Registry()[std::move(full_name)] = std::move(make);
}

std::unique_ptr<IntegrationTest> CreateIntegrationTest(std::string_view full_name) {
    const auto found = Registry().find(full_name);
    // An unknown name gives null, so callers have to check the result.
    return found == Registry().end() ? nullptr : found->second();
}

std::vector<IntegrationTestResult> IntegrationTest::TestIntegration() {
    // Cleared so that a second run does not list the ids of the first.
    network_ids.clear();
    std::vector<IntegrationTestResult> lines{{name, Result::Succeeded}};
    // No check runs in this case; the result is the heading and one failure line.
    if (class_not_found) {
        lines.push_back({"Could not find test class", Result::Failed});
        lines[0].result = Result::Failed;
        return lines;
    }
    bool failed = false;
    // A warning from either of the two checks below adds no line and does not touch the overall
    // result.
    const auto add = [&](Result result, std::string failed_text, std::string succeeded_text) {
        if (result == Result::Failed) {
            lines.push_back({std::move(failed_text), Result::Failed});
            failed = true;
        } else if (result == Result::Succeeded) {
            lines.push_back({std::move(succeeded_text), Result::Succeeded});
        }
    };
    add(CheckIfPackagesWereAdded(), "Packages were not added", "Packages were added");
    add(CheckIfScriptingSymbolsWereAdded(), "Scripting symbols were not added", "Scripting symbols were added");

    const Result configs = CheckIfConfigsWereLoaded();
    std::string info;
    // Read after CheckIfConfigsWereLoaded, so an override must have added its ids by then. They
    // become extra text rows inside the one configuration line.
    if (!network_ids.empty()) {
        info = "\nInfo:";
        for (const std::string& id : network_ids) info += "\n" + id;
    }
    if (configs == Result::Failed) {
        lines.push_back({"Configs were not loaded" + info, Result::Failed});
        failed = true;
    } else {
        // A warning keeps the "loaded" text but carries its own result.
        lines.push_back({"Configs were loaded" + info, configs});
    }

    const Result initialised = CheckIfPackagesInitialised();
    if (initialised == Result::Failed) {
        lines.push_back({"Packages were not initialised", Result::Failed});
        failed = true;
    } else if (initialised == Result::Warning) {
        lines.push_back({"Ad services disabled", Result::Warning});
    } else {
        lines.push_back({"Packages were initialised", Result::Succeeded});
    }

    // A warning of the configuration or the initialisation outranks any failure.
    if (configs == Result::Warning || initialised == Result::Warning) {
        // If packages fail and the configuration warns, the heading shows Warning while the
        // packages line still shows Failed.
        lines[0].result = Result::Warning;
    } else if (failed) {
        lines[0].result = Result::Failed;
    }
    return lines;
}

// Gives one line per needed symbol, in their order and without a heading; names must match
// exactly.
std::vector<IntegrationTestResult> IntegrationTest::GetScriptingSymbolsResults() const {
    std::vector<IntegrationTestResult> lines;
    for (const std::string& symbol : needed_scripting_symbols) {
        const bool has = std::find(scripting_define_symbols.begin(), scripting_define_symbols.end(), symbol) !=
                         scripting_define_symbols.end();
        lines.push_back({symbol, has ? Result::Succeeded : Result::Failed});
    }
    return lines;
}

}  // namespace Kestrune
