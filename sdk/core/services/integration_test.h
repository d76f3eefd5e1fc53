#pragma once

// Base of the build self-tests that the developer console runs. Each package that has one derives from it, overrides
// the checks it cares about (the rest succeed) and registers it under its full class name, by which the self-test
// data file asks for it.

#include <boost/describe.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

class IntegrationTestResult {
public:
    enum class Result { Succeeded = 0, Warning = 1, Failed = 2 };

    std::string text;
    Result result = Result::Succeeded;
};

// The self-test data file: which tests the build asks for and which generator settings it was made with.
struct IntegrationTestData {
    std::string argument;    // a generator setting's name
    std::string test_class;  // a test's full class name, or empty
    bool enabled = false;
};
BOOST_DESCRIBE_STRUCT(IntegrationTestData, (), (argument, test_class, enabled))

struct IntegrationTestDataRoot {
    std::vector<IntegrationTestData> data;
};
BOOST_DESCRIBE_STRUCT(IntegrationTestDataRoot, (), (data))

class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;

    virtual ~IntegrationTest() = default;

    std::string name;
    bool class_not_found = false;
    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> needed_scripting_symbols;
    // Shown under the configuration line: identifiers, and for a secret only whether it is set.
    std::vector<std::string> network_ids;
    std::optional<IntegrationTestDataRoot> integration_data;

    // The whole run; the first line is the verdict.
    virtual std::vector<IntegrationTestResult> TestIntegration();
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

    std::vector<IntegrationTestResult> GetScriptingSymbolsResults() const;
};

// Defining one at namespace scope makes the test reachable by its full name ("Kestrune.DummyTest").
struct IntegrationTestRegistration {
    IntegrationTestRegistration(std::string full_name, std::function<std::unique_ptr<IntegrationTest>()> make);
};
// Nothing for a name that no package registered.
std::unique_ptr<IntegrationTest> CreateIntegrationTest(std::string_view full_name);

}  // namespace Kestrune
