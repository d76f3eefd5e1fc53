#pragma once

#include <optional>
#include <string>

#include "engine/platform/json.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "tests/sdk/core/tools/fake_tools_plugin.h"
#include "tests/sdk/support/sdk_fixture.h"
#include "tests/support/analytics_server.h"

namespace tests {

// The event-analytics service in an empty world, against a loopback server, with the identifiers answered by the
// test: the referrer at once, the device id when the test says.
class QuorletServiceTest : public SdkTest {
protected:
    QuorletServiceTest();
    ~QuorletServiceTest() override;

    // Places the service; its configuration is asked for at once.
    void Start();
    void AnswerIdentifiers(const std::string& device_id = "app-set-7");
    // Start, answer, and wait for the initialisation.
    [[nodiscard]] bool Initialise();
    [[nodiscard]] bool Initialise(const engine::Json& config);
    // Until nothing is in flight and the server has had at least `posts` bodies.
    [[nodiscard]] bool WaitForPosts(int posts);
    // A new run on the same data, with the same server.
    void NewRun();

    std::optional<FakeToolsPlugin> plugin;
    AnalyticsServer server;

private:
    void Prepare();
    std::string saved_bundle_id_;
};

}  // namespace tests
