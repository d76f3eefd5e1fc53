#pragma once

// Base of the build self-tests that the developer console runs. Each package that has one derives from it and
// overrides the checks it cares about; the rest succeed.

#include <string>
#include <vector>

namespace Kestrune {

namespace IntegrationTestResult {
enum class Result { Succeeded = 0, Warning = 1, Failed = 2 };
}

class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;

    virtual ~IntegrationTest() = default;

    std::string name;
    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> needed_scripting_symbols;
    std::vector<int> network_ids;

    virtual Result TestIntegration() { return Result::Succeeded; }
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }
};

}  // namespace Kestrune
