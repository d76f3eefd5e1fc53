/*
 * Checks the JSON record of an event, the callbacks that hear how its sending ended, the text form
 * of numbers and the cache for mandatory events. Records are compared as exact text, so a change
 * of member order or quoting fails here. The cache works through the event: it stores the first
 * JSON in saved data, and the result later given to the event decides whether that copy stays.
 */
#include "sdk/analytics/quorlet/quorlet_event.h"

#include <gtest/gtest.h>

#include "engine/platform/json.h"
#include "sdk/analytics/quorlet/event_cache.h"
#include "sdk/analytics/quorlet/number_text.h"
#include "sdk/core/install/install_referer_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using namespace Kestrune::QuorletPackage;

// A filled event with fixed times, so its JSON is the same in each run. The install source, the
// test ids and the event parameters are left unset, which the first test relies on.
QuorletEvent AppOpen() {
    QuorletEvent event;
    event.eventName = "app_open";
    event.timeStamp = 1700000002000;
    event.installTimeStamp = "1699999000000";
    event.userID = -42;
    event.sessionNumber = 3;
    event.appID = "77";
    event.appVersionCode = 1002003;
    event.country = "LT";
    event.platform = 3;
    event.deviceID = "app-set-7";
    event.majorVersion = 2;
    event.minorVersion = 1;
    event.deviceType = DI::DeviceType::tablet;
    // Already JSON: it goes into the record as an object, not as a quoted text.
    event.userParameters = "{\"m\":\"n\"}";
    return event;
}

TEST(QuorletEventTest, ARecordWritesItsMembersInOrderWithQuotedNumbersAndLeavesOutWhatIsMissing) {
    EXPECT_EQ(AppOpen().ToJson(),
              R"({"ev":"app_open","t":"1700000002000","it":"1699999000000","uid":"-42","sn":"3","aid":"77",)"
              R"("av":"1002003","c":"LT","p":"3","did":"app-set-7","tpmaj":"2","tpmin":"1","dt":"tablet",)"
              R"("up":{"m":"n"}})");

    QuorletEvent full = AppOpen();
    // The campaign ends up in istn, the medium in istm and the source in ists.
    const Kestrune::InstallRefererData referrer("utm_source=store&utm_campaign=spring&utm_medium=cpc");
    full.SetInstallSourceData(&referrer);
    full.abTestId = 41;
    // Zero is a real variant and is written as "0"; only an unset id is left out.
    full.abTestVariantId = 0;
    const EventParameters parameters{{"l", "shop"}, {"v", std::nullopt}};
    full.SetEventParameters(&parameters);
    EXPECT_EQ(full.ToJson(),
              R"({"ev":"app_open","t":"1700000002000","it":"1699999000000","uid":"-42","sn":"3","aid":"77",)"
              R"("av":"1002003","c":"LT","p":"3","did":"app-set-7","tpmaj":"2","tpmin":"1","istn":"spring",)"
              R"("istm":"cpc","ists":"store","abid":"41","abv":"0","dt":"tablet","ep":{"l":"shop"},"up":{"m":"n"}})");
    EXPECT_EQ(full.eventParametersCount, 2);  // the missing value still counts

    // Numbers are never left out, even at zero.
    QuorletEvent empty;
    EXPECT_EQ(empty.ToJson(), R"({"t":"0","uid":"0","sn":"0","av":"0","p":"0","tpmaj":"0","tpmin":"0","dt":"phone"})");
}

TEST(QuorletEventTest, ParameterValuesAreEscapedAndTheRecordStaysValidJson) {
    QuorletEvent event = AppOpen();
    // The control character stands last because a hex escape in C++ would take in hex digits that
    // follow it.
    const EventParameters parameters{{"l", "say \"hi\"\nback\\slash\ttab\x01"}};
    event.SetEventParameters(&parameters);
    EXPECT_EQ(*event.eventParametersJson, R"({"l":"say \"hi\"\nback\\slash\ttab\u0001"})");
    // Reading the record back shows that the escaped parameters, placed inside it as an object,
    // are not escaped a second time.
    const auto parsed = engine::Json::Parse(event.ToJson());
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["ep"]["l"].AsString(), "say \"hi\"\nback\\slash\ttab\x01");

    // No parameters and only missing ones are kept apart: a missing value gives "{}" and a count
    // of 1, a null pointer gives no JSON and a count of 0.
    const EventParameters only_missing{{"v", std::nullopt}};
    event.SetEventParameters(&only_missing);
    EXPECT_EQ(event.eventParametersJson, "{}");
    EXPECT_EQ(event.eventParametersCount, 1);
    event.SetEventParameters(nullptr);
    EXPECT_FALSE(event.eventParametersJson);
    EXPECT_EQ(event.eventParametersCount, 0);
}

TEST(QuorletEventTest, ResultsReachTheCallbacksInOrderAndATrimmedSuccessSaysSo) {
    QuorletEvent event;
    std::vector<std::string> seen;
    event.AddResultAction([&](SendResult result) { seen.push_back("a" + std::to_string(static_cast<int>(result))); });
    event.AddResultAction([&](SendResult result) { seen.push_back("b" + std::to_string(static_cast<int>(result))); });
    event.isTrimmed = true;
    event.InvokeResultAction(SendResult::Success);
    event.InvokeResultAction(SendResult::FailedServerError);
    // Both callbacks hear a result before the next one is given. The trimmed success arrives as 1
    // and the server failure as 10.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a10", "b10"}));
    event.Dispose();
    event.InvokeResultAction(SendResult::Success);
    // Still four entries, so Dispose has dropped the callbacks along with the fields.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(event.isTrimmed);
    EXPECT_FALSE(event.eventName);
}

TEST(QuorletNumberTextTest, WritesAtMostTenDecimalsWithoutTrailingZeros) {
    // Ten decimals turn 0.123456789012 into 0.1234567890, and the last zero is cut. 0.00000000005
    // rounds up to the last kept place, while 0.00000000004 rounds to 0. Large values keep 15
    // significant digits: nine before the point in 123456789.123456789 leave six after it. 1e20 is
    // written out without an exponent.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {0.25, "0.25"},
        {1, "1"},
        {0.1 + 0.2, "0.3"},
        {0.123456789012, "0.123456789"},
        {1234567.891234, "1234567.891234"},
        {0.00000000004, "0"},
        {0.00000000005, "0.0000000001"},
        {-2.5, "-2.5"},
        {123456789.123456789, "123456789.123457"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatDouble(value), text) << value;
}

class EventCacheTest : public SdkTest {
protected:
    EventCacheTest() { SavedData::Init(); }
};

TEST_F(EventCacheTest, AMandatoryRecordKeepsItsFirstJsonUntilASendSucceeds) {
    QuorletEvent first = AppOpen();
    first.eventName = "first_open";
    const std::string stored = EventCache::TryGetCachedEvent(first);
    EXPECT_EQ(stored, first.ToJson());

    // The new time and session number would give different JSON, so getting the stored text back
    // proves that the first record is reused.
    QuorletEvent later = first;
    later.timeStamp += 99999;
    later.sessionNumber = 8;
    EXPECT_EQ(EventCache::TryGetCachedEvent(later), stored);
    // A failure keeps the copy, so the next attempt sends the same record again.
    later.InvokeResultAction(SendResult::FailedServerError);
    EXPECT_TRUE(SavedData::HasKey("quorlet_cached_event_first_open"));
    RelaunchApp();
    SavedData::Init();
    EXPECT_EQ(SavedData::GetJSON("quorlet_cached_event_first_open"), stored);  // also in a later run

    later.InvokeResultAction(SendResult::Success);
    EXPECT_FALSE(SavedData::HasKey("quorlet_cached_event_first_open"));
    // With the old copy gone, the event's current JSON is used, carrying the later time and
    // session number.
    EXPECT_EQ(EventCache::TryGetCachedEvent(later), later.ToJson());
}

}  // namespace
}  // namespace tests
