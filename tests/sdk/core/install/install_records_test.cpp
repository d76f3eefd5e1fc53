/*
 * Checks two records of where an install came from: the store's referrer text and the tracker
 * written by a promoting app. Constructing a referrer record from valid text also saves it, so the
 * tests read it back from the store at once. A tracker packs bundle id, version, test id and
 * variant id into one source text parted by semicolons, and its accessors take the pieces out
 * again. Broken referrers throw, whereas missing or unreadable tracker numbers read as 0.
 */
#include "engine/platform/json.h"
#include "sdk/core/install/install_referer_data.h"
#include "sdk/core/install/install_tracker_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/core_slots.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::InstallRefererData;
using Kestrune::InstallTrackerData;
using Kestrune::SavedData;

class InstallRecordsTest : public SdkTest {
protected:
    // Referrer records are written to and read from this store, so it must be running before one
    // is made.
    InstallRecordsTest() { SavedData::Init(); }
};

TEST_F(InstallRecordsTest, ReferrerParameters) {
    struct Case {
        std::string text;
        // No value means that the parameter is absent, which is not the same as present and empty:
        // "utm_medium=" gives "".
        std::optional<std::string> name, medium, source;
    };
    const std::vector<Case> cases = {
        {"utm_source=store&utm_medium=ad&utm_campaign=spring", "spring", "ad", "store"},
        {"utm_campaign=a%20b&utm_source=c%2Bd&x=1", "a b", std::nullopt, "c+d"},
        {"utm_source=x=y", std::nullopt, std::nullopt, "x"},  // only the part between the signs
        {"other=1&more=2", std::nullopt, std::nullopt, std::nullopt},
        {"utm_medium=", std::nullopt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const InstallRefererData record(c.text);
        EXPECT_EQ(record.name, c.name) << c.text;
        EXPECT_EQ(record.medium, c.medium) << c.text;
        EXPECT_EQ(record.source, c.source) << c.text;
        // Each round overwrites the record of the round before, absent fields included; otherwise
        // "spring" would linger in later cases.
        const std::optional<InstallRefererData> saved = InstallRefererData::TryGetFromSavedData();
        ASSERT_TRUE(saved) << c.text;
        EXPECT_EQ(saved->medium, c.medium) << "absent and empty stay apart";
    }
}

TEST_F(InstallRecordsTest, UnparsableReferrersSaveNothing) {
    // In turn: no text at all, a repeated key, an encoded "&" inside a value, and an empty part
    // between two signs.
    for (const char* text : {"", "utm_source=a&utm_source=b", "utm_source=a%26broken", "a=1&&b=2"}) {
        EXPECT_THROW(InstallRefererData{std::string_view(text)}, std::invalid_argument) << text;
    }
    // A missing referrer is no error, unlike an empty text: it gives a record without fields.
    const InstallRefererData none(std::nullopt);
    EXPECT_FALSE(none.name || none.medium || none.source);
    // Must stand before the next check, whose constructor gets valid text and would save a record.
    EXPECT_FALSE(InstallRefererData::TryGetFromSavedData());
    EXPECT_EQ(InstallRefererData("utm_campaign=c&utm_medium=m&utm_source=s").ToString(),
              "Name: 'c', medium: 'm', source: 's'");
}

TEST_F(InstallRecordsTest, TrackerSourcePieces) {
    const auto tracker = [](const std::string& source) {
        // Goes through the JSON writer and parser, so the source text arrives as it would from a
        // stored record.
        return InstallTrackerData::FromJson(
            *engine::Json::Parse(engine::Json(engine::Json::Object{{"source", source}, {"timestamp", 5}}).Dump()));
    };
    const InstallTrackerData full = tracker("com.maker.race;2001003;17;2");
    EXPECT_EQ(full.SourceBundleId(), "com.maker.race");
    EXPECT_EQ(full.SourceVersion(), 2001003);
    EXPECT_EQ(full.SourceABTestId(), 17);
    EXPECT_EQ(full.SourceABTestVariantId(), 2);
    EXPECT_EQ(full.Timestamp(), 5);

    // Pieces missing at the end do not spoil the ones before them.
    const InstallTrackerData two = tracker("com.maker.race;2001003");
    EXPECT_EQ(two.SourceVersion(), 2001003);
    EXPECT_EQ(two.SourceABTestId(), 0);
    const InstallTrackerData empty = tracker("");
    EXPECT_EQ(empty.SourceBundleId(), "");
    EXPECT_EQ(empty.SourceVersion() + empty.SourceABTestId() + empty.SourceABTestVariantId(), 0);
    // 99999999999 is above the largest 32-bit int, 2147483647, so it counts as unreadable and
    // gives 0 instead of a wrapped number.
    EXPECT_EQ(tracker("a;99999999999;x;").SourceVersion(), 0);
}

TEST_F(InstallRecordsTest, TrackersMadeHereCarryTheirSource) {
    const InstallTrackerData plain("cars", "com.maker.race", "menu");
    // The source names this app, its version code and two zeros, as no test slots are set. The
    // timestamp depends on the clock and is therefore taken from the record.
    EXPECT_EQ(plain.ToJson(),
              fmt::format(R"({{"source":"com.pebblebrook.test;1002003;0;0","referrer":"menu","keyword":"cars",)"
                          R"("target":"com.maker.race","timestamp":{}}})",
                          plain.Timestamp()));
    Kestrune::CoreSlots::ab_test_id = [] { return 4; };
    Kestrune::CoreSlots::ab_variant_id = [] { return 1; };
    const InstallTrackerData tested("k", "t", "r");
    // Emptied before the accessors are called: the ids were fixed in the source text at
    // construction.
    Kestrune::CoreSlots::ab_test_id = nullptr;
    Kestrune::CoreSlots::ab_variant_id = nullptr;
    EXPECT_EQ(tested.SourceABTestId(), 4);
    EXPECT_EQ(tested.SourceABTestVariantId(), 1);

    const auto list = InstallTrackerData::ListFromJson("[" + plain.ToJson() + "," + tested.ToJson() + "]");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].Keyword(), "k");
    // Nothing to read gives no list, but JSON of the wrong kind, an object in place of an array,
    // throws.
    EXPECT_FALSE(InstallTrackerData::ListFromJson(std::nullopt));
    EXPECT_FALSE(InstallTrackerData::ListFromJson(""));
    EXPECT_THROW(InstallTrackerData::ListFromJson("{}"), std::runtime_error);
}

}  // namespace
}  // namespace tests
