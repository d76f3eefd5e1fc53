// The self-test data file of this build: the generator settings it was made with and the package tests it asks for.
// The three default analytics packages are built in. The generator's engine-analytics package and the mediation and
// consent packages are not: the game's own events go straight to the engine's service, which is no SDK package. The
// tests of the event service and the attribution service are listed but off, since neither can start in a build
// without the publisher's server: the one needs its host, the other the key and secret of a downloaded configuration.

#include "engine/platform/text_assets.h"

namespace content {
namespace {

constexpr const char* kIntegrationTests = R"({"data":[
{"argument":"ironsource_mediation","test_class":"","enabled":false},
{"argument":"ironsource_mediation_pangle","test_class":"","enabled":false},
{"argument":"ironsource_mediation_inmobi","test_class":"","enabled":false},
{"argument":"ironsource_mediation_facebook","test_class":"","enabled":false},
{"argument":"ironsource_mediation_applovin","test_class":"","enabled":false},
{"argument":"sfbx_consent","test_class":"","enabled":false},
{"argument":"singular","test_class":"","enabled":true},
{"argument":"firebase_analytics","test_class":"","enabled":true},
{"argument":"engine_analytics","test_class":"","enabled":false},
{"argument":"quorlet","test_class":"","enabled":true},
{"argument":"advertising_id","test_class":"","enabled":false},
{"argument":"","test_class":"Kestrune.KestruneIntroTest","enabled":true},
{"argument":"","test_class":"Kestrune.assetvalidationTest","enabled":true},
{"argument":"","test_class":"Kestrune.OrvaAdsTest","enabled":true},
{"argument":"","test_class":"Kestrune.FirebaseAnalyticsTest","enabled":true},
{"argument":"","test_class":"Kestrune.SingularTest","enabled":false},
{"argument":"","test_class":"Kestrune.QuorletPackage.QuorletTest","enabled":false}
]})";

struct IntegrationTestsData {
    IntegrationTestsData() { engine::TextAssets::Register("Kestrune/integration_tests", kIntegrationTests); }
} const kData;

}  // namespace
}  // namespace content
