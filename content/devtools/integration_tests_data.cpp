// The self-test data file of this build: the generator settings it was made with (none of the optional SDK
// packages, no advertising id) and the package tests it carries.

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
{"argument":"singular","test_class":"","enabled":false},
{"argument":"firebase_analytics","test_class":"","enabled":false},
{"argument":"engine_analytics","test_class":"","enabled":false},
{"argument":"quorlet","test_class":"","enabled":false},
{"argument":"advertising_id","test_class":"","enabled":false},
{"argument":"","test_class":"Kestrune.KestruneIntroTest","enabled":true},
{"argument":"","test_class":"Kestrune.assetvalidationTest","enabled":true}
]})";

struct IntegrationTestsData {
    IntegrationTestsData() { engine::TextAssets::Register("Kestrune/integration_tests", kIntegrationTests); }
} const kData;

}  // namespace
}  // namespace content
