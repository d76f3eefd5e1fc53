#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/java.h"

namespace tests {

// An ad plugin for the Android bridge to talk to: it records every call as "method(arguments)" and answers the
// queries with what the test sets. Its callbacks are the test's to send, as engine messages.
class FakeAdsPlugin {
public:
    FakeAdsPlugin();
    ~FakeAdsPlugin();

    const std::vector<std::string>& Calls() const { return calls_; }
    std::vector<std::string> CallsTo(const std::string& prefix) const;
    void Clear() { calls_.clear(); }

    std::optional<std::vector<std::string>> filters;
    std::optional<std::string> target_campaign;
    std::optional<std::string> conversion_model_json;

private:
    engine::JavaValue Record(const std::string& method, const engine::JavaArgs& args);

    std::vector<std::string> calls_;
};

}  // namespace tests
