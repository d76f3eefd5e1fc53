/*
 * Builds the starting state for the service tests, drives start-up by hand and waits on a loopback
 * server. Prepare runs at construction and again after a relaunch; it sets the static bundle id,
 * host and app id before saved data is initialised. Initialise places the wrapper first and
 * answers the identifiers afterwards. The server outlives a relaunch, so its post count keeps
 * growing over a whole test.
 */
#include "tests/sdk/analytics/quorlet/quorlet_service_fixture.h"

#include "engine/core/object.h"
#include "engine/platform/http.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/install/install_referer_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/utils/generator_constants.h"

namespace tests {

using namespace Kestrune;

QuorletServiceTest::QuorletServiceTest() : saved_bundle_id_(GeneratorConstants::BUNDLE_ID) { Prepare(); }

// The bundle id is a static shared with other tests, so the value found at construction is put
// back.
QuorletServiceTest::~QuorletServiceTest() { GeneratorConstants::BUNDLE_ID = saved_bundle_id_; }

void QuorletServiceTest::Prepare() {
    plugin.reset();
    plugin.emplace();
    GeneratorConstants::BUNDLE_ID = "com.pebblebrook.test";
    SdkSettings::Current().api_host = server.base();
    AppConfig::app_id = "77";
    SavedData::Init();
}

void QuorletServiceTest::NewRun() {
    RelaunchApp();
    Prepare();
}

void QuorletServiceTest::Start() {
    engine::NewObject("QuorletWrapper").Add<QuorletPackage::QuorletWrapper>();
    RunFrames(1);
}

void QuorletServiceTest::AnswerIdentifiers(const std::string& device_id) {
    OrvaTools::onReceivedInstallReferer.Invoke(InstallRefererData("utm_source=store&utm_campaign=spring"));
    OrvaTools::onReceivedDeviceAppSetId.Invoke(device_id);
}

bool QuorletServiceTest::Initialise() {
    Start();
    AnswerIdentifiers();
    return RunUntilDone([] { return QuorletPackage::QuorletWrapper::IsInitialized(); });
}

bool QuorletServiceTest::Initialise(const engine::Json& config) {
    server.ServeConfig(config);
    return Initialise();
}

bool QuorletServiceTest::WaitForPosts(int posts) {
    // The count can be reached while a reply is still on its way; with nothing in flight, result
    // callbacks and the cache have settled too.
    return RunUntilDone([&] { return server.Posts() >= posts && engine::Http::InFlight() == 0; });
}

}  // namespace tests
