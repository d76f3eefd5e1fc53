/*
 * Follows events from DefaultEvents through the waiting cache, the configuration's rules and the
 * posted JSON bodies. Events wait until both the configuration and the identifiers are in, are
 * then checked and sent as a batch, and later ones leave at once. Tests judge this by the bodies
 * the server received, the result codes given to callbacks and the saved data. The numbers given
 * to WaitForPosts are running totals for the test: they count refused posts and the configuration
 * event that follows an initialisation.
 */
#include "sdk/analytics/quorlet/quorlet_wrapper.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "sdk/analytics/default_events/default_events.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/settings/sdk_settings.h"
#include "tests/sdk/analytics/quorlet/quorlet_service_fixture.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using namespace Kestrune::QuorletPackage;

// Takes the configuration by value, so the rule is appended to a private copy, behind the rules
// already in that list.
engine::Json WithRule(engine::Json config, const std::string& list, engine::Json rule) {
    config[list].Append(std::move(rule));
    return config;
}

// Builds a rule whose `mts` caps the number of sends: 2 lets two through, 0 rejects the event
// outright and -1 lifts the cap. `mp` caps the parameters in the same way and starts out lifted; a
// test that needs it sets it afterwards.
engine::Json Limited(const std::string& name, int mts) {
    return engine::Json::Object{{"ev", name}, {"en", true}, {"mts", mts}, {"mp", -1}, {"p", 1.0}};
}

// Fills in a category and a label, so an event with a value carries three parameters. The callback
// keeps the raw `results` pointer and may run frames later, when the server replies, so the vector
// must outlive the delivery. With null the result is ignored.
void TrackCustom(const std::string& name, std::optional<double> value, std::vector<int>* results = nullptr) {
    DefaultEvents::TrackCustomEvent(name, "cat", std::nullopt, "label", value, [results](SendResult result) {
        if (results) results->push_back(static_cast<int>(result));
    });
}

TEST_F(QuorletServiceTest, EventsTrackedBeforeTheConfigurationLeaveInTheFirstBatchWithTheCommonFields) {
    Start();
    DefaultEvents::TrackAppOpen();
    TrackCustom("level_up", 3);
    // Neither event can have left yet: the identifiers are still unanswered, so both sit in the
    // cache.
    EXPECT_FALSE(QuorletWrapper::IsInitialized());
    AnswerIdentifiers();
    ASSERT_TRUE(RunUntilDone([] { return QuorletWrapper::IsInitialized(); }));
    ASSERT_TRUE(WaitForPosts(1));

    ASSERT_EQ(server.ConfigQueries().size(), 1u);
    EXPECT_EQ(server.ConfigQueries()[0], "bundle_id=com.pebblebrook.test&app_id=77&platform=android&cl=de-AT");
    // The waiting events leave together as the service initialises; the configuration event, tracked as the answer
    // arrived, follows alone.
    ASSERT_TRUE(WaitForPosts(2));
    const auto batch = server.BodyWith("app_open");
    ASSERT_TRUE(batch);
    // Compared as raw text, because parsing would hide the spacing and the order of the keys.
    EXPECT_EQ(batch->rfind(R"({"records": [{"value":{"ev":"app_open","t":")", 0), 0u) << *batch;
    std::vector<engine::Json> records = AnalyticsServer::RecordsIn(*batch);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["ev"].AsString(), "level_up");
    const auto alone = AnalyticsServer::RecordsIn(server.BodyWith("quorlet_config").value_or(""));
    ASSERT_EQ(alone.size(), 1u);
    // Appended before the reference to the first record is taken, since growing the vector may
    // move its elements. The configuration event becomes records[2].
    records.push_back(alone[0]);
    const engine::Json& open = records[0];
    EXPECT_EQ(open["it"].AsString(), "1700000000000");  // a first run takes the server's time as its install time
    EXPECT_EQ(open["uid"].AsString(), SavedData::GetString("quorlet_pseudo_id_long"));
    EXPECT_EQ(open["sn"].AsString(), "1");
    EXPECT_EQ(open["aid"].AsString(), "77");
    EXPECT_EQ(open["av"].AsString(), "1002003");
    EXPECT_EQ(open["c"].AsString(), "LT");
    EXPECT_EQ(open["p"].AsString(), "3");
    EXPECT_EQ(open["did"].AsString(), "app-set-7");
    EXPECT_EQ(open["tpmaj"].AsString(), "2");
    EXPECT_EQ(open["tpmin"].AsString(), "1");
    // The fixture's referrer is utm_source=store&utm_campaign=spring: the campaign ends up in
    // `istn` and the source in `ists`.
    EXPECT_EQ(open["istn"].AsString(), "spring");
    EXPECT_EQ(open["ists"].AsString(), "store");
    EXPECT_FALSE(open.Contains("istm"));
    EXPECT_FALSE(open.Contains("abid"));
    EXPECT_FALSE(open.Contains("ep"));
    EXPECT_EQ(open["up"].Dump(), R"({"m":"n"})");
    // The value was tracked as the double 3 and is written as the text "3", without decimals.
    EXPECT_EQ(records[1]["ep"].Dump(), R"({"c":"cat","l":"label","v":"3"})");
    EXPECT_EQ(records[2]["ep"]["u"].AsString().rfind(server.base() + "/api/v1/config?bundle_id=", 0), 0u);
    // The interim key is gone once the server's time has been stored as the install time.
    EXPECT_FALSE(SavedData::HasKey("quorlet_install_timestamp_init"));
    EXPECT_EQ(SavedData::GetString("quorlet_install_timestamp"), "1700000000000");

    // Initialised: each event leaves at once, alone.
    DefaultEvents::TrackSessionStart();
    ASSERT_TRUE(WaitForPosts(3));
    EXPECT_EQ(server.AcceptedNames().back(), "session_start");
}

TEST_F(QuorletServiceTest, CachedEventsAreCheckedNewestFirstAndRejectedOnesHearWhy) {
    // Two sends are allowed and three are tracked, so exactly one "capped" event has to lose.
    server.ServeConfig(WithRule(server.StandardConfig(), "customEvents", Limited("capped", 2)));
    Start();
    std::vector<int> shop, unknown;
    for (int i = 0; i < 3; ++i) TrackCustom("capped", i, &shop);
    TrackCustom("unknown", 1, &unknown);
    AnswerIdentifiers();
    ASSERT_TRUE(RunUntilDone([] { return QuorletWrapper::IsInitialized(); }));
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(unknown, std::vector<int>{4});  // FailedEventConfigDoesNotExist
    // The oldest loses: the two newest used the rule's two sends.
    EXPECT_EQ(shop, (std::vector<int>{7, 0, 0}));
    std::vector<std::string> values;
    for (const engine::Json& record : server.AcceptedRecords()) {
        if (record["ev"].AsString() == "capped") values.push_back(record["ep"]["v"].AsString());
    }
    // The check runs from value 2 down to 0, yet the batch keeps the order of tracking: 1 before
    // 2.
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
}

TEST_F(QuorletServiceTest, OnlyTheNewestHundredWaitingRecordsLeaveAndTheOthersHearNothing) {
    Start();
    std::vector<int> results;
    // Values 0 to 148 are tracked. The newest hundred are 49 to 148, so the 49 records from 0 to
    // 48 are dropped.
    for (int i = 0; i < 149; ++i) TrackCustom("level_up", i, &results);
    AnswerIdentifiers();
    ASSERT_TRUE(RunUntilDone([] { return QuorletWrapper::IsInitialized(); }));
    ASSERT_TRUE(WaitForPosts(2));
    EXPECT_EQ(server.AcceptedRecords().size(), 101u);  // the newest 100, and the configuration event alone
    const auto records = AnalyticsServer::RecordsIn(server.BodyWith("level_up").value_or(""));
    ASSERT_EQ(records.size(), 100u);
    EXPECT_EQ(records.front()["ep"]["v"].AsString(), "49");
    EXPECT_EQ(records.back()["ep"]["v"].AsString(), "148");
    EXPECT_EQ(AnalyticsServer::RecordsIn(server.BodyWith("quorlet_config").value_or("")).size(), 1u);
    // The vector is shared by all 149 callbacks, so a size of 100 shows that the dropped records
    // were given no result at all, not even a failure.
    EXPECT_EQ(results.size(), 100u);
    EXPECT_EQ(std::count(results.begin(), results.end(), 0), 100);
}

TEST_F(QuorletServiceTest, AFailedSendWaitsInTheCacheAndLeavesWithTheNextOne) {
    ASSERT_TRUE(Initialise());
    // The configuration event has to be through before the status changes; otherwise it would fail
    // as well and be counted in the cache.
    ASSERT_TRUE(WaitForPosts(1));
    server.SetTrackStatus(500);
    std::vector<int> first;
    TrackCustom("level_up", 1, &first);
    ASSERT_TRUE(WaitForPosts(2));
    EXPECT_EQ(first, std::vector<int>{10});  // FailedServerError
    // The callback has already been told of the failure, but the record itself stays for another
    // try.
    EXPECT_EQ(QuorletWrapper::CachedEventCount(), 1);

    server.SetTrackStatus(200);
    TrackCustom("shop", 2);
    // One more post carries both records: the cached one joins the new event instead of being sent
    // separately.
    ASSERT_TRUE(WaitForPosts(3));
    const auto names = server.AcceptedNames();
    // Accepted names also hold the earlier configuration event, so just the last two are compared.
    // The cached record goes ahead of the newer one.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"level_up", "shop"}));
    EXPECT_EQ(first, std::vector<int>{10});  // its later result reaches nobody
    EXPECT_EQ(QuorletWrapper::CachedEventCount(), 0);

    // Without session caching a failed record is dropped.
    NewRun();
    engine::Json config = server.StandardConfig();
    config.Set("sessionEventCachingEnabled", false);
    ASSERT_TRUE(Initialise(config));
    // The server and its count of three survive the new run, so this run's configuration event is
    // the fourth post and the failing one below is the fifth.
    ASSERT_TRUE(WaitForPosts(4));
    server.SetTrackStatus(503);
    TrackCustom("level_up", 1);
    ASSERT_TRUE(WaitForPosts(5));
    EXPECT_EQ(QuorletWrapper::CachedEventCount(), 0);
}

TEST_F(QuorletServiceTest, AResultCallbackMayTrackWhileTheCacheIsBeingWalked) {
    // A limit of 0 makes the rejection certain, so the callback is sure to run inside the walk
    // over the cache.
    server.ServeConfig(WithRule(server.StandardConfig(), "customEvents", Limited("capped", 0)));
    Start();
    // Rejected during the walk; its callback tracks two more events at that moment.
    DefaultEvents::TrackCustomEvent("capped", "cat", std::nullopt, std::nullopt, std::nullopt, [](SendResult) {
        // Tracking from here touches the cache that is being walked. The walk has to cope with
        // that without losing or repeating a record.
        TrackCustom("level_up", 8);
        DefaultEvents::TrackSessionStart();
    });
    TrackCustom("level_up", 1);
    AnswerIdentifiers();
    ASSERT_TRUE(RunUntilDone([] { return QuorletWrapper::IsInitialized(); }));
    ASSERT_TRUE(WaitForPosts(2));
    auto names = server.AcceptedNames();
    // Which post carries which record is not what matters here, so the names are sorted. Two
    // "level_up" entries show that the waiting event and the one from the callback each left once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"level_up", "level_up", "quorlet_config", "session_start"}));
}

TEST_F(QuorletServiceTest, TheServiceRefusesEventsByTheConfigurationAsAWhole) {
    struct Case {
        const char* member;
        engine::Json value;
        bool custom;
        int result;
    };
    // The member is the one change made to the standard configuration, so the result can be put
    // down to it: 2 for the session length, 3 for a switched-off kind of event. `custom` selects
    // the kind of event that the member governs.
    const Case cases[] = {
        {"maxSessionLength", -1.0, false, 2},
        {"defaultEventsEnabled", false, false, 3},
        {"customEventsEnabled", false, true, 3},
    };
    for (const Case& item : cases) {
        // A fresh run for each case keeps the previous case's configuration and cached events out
        // of this one.
        NewRun();
        engine::Json config = server.StandardConfig();
        config.Set(item.member, item.value);
        ASSERT_TRUE(Initialise(config));
        std::vector<int> results;
        if (item.custom) {
            TrackCustom("shop", 1, &results);
        } else {
            DefaultEvents::TrackFirstOpen([&](SendResult result) { results.push_back(static_cast<int>(result)); });
        }
        // No frames are run before this check: a refusal reaches the callback within the tracking
        // call itself.
        EXPECT_EQ(results, std::vector<int>{item.result}) << item.member;
    }
    // More parameters than the rule allows.
    NewRun();
    // With the send limit lifted, the parameter count is the one thing left to refuse the event:
    // category, label and value make three against an allowed one.
    engine::Json few = Limited("capped", -1);
    few.Set("mp", 1);
    ASSERT_TRUE(Initialise(WithRule(server.StandardConfig(), "customEvents", few)));
    std::vector<int> results;
    TrackCustom("capped", 1, &results);
    EXPECT_EQ(results, std::vector<int>{9});
}

TEST_F(QuorletServiceTest, HostileConfigurationAnswersLeaveTheServiceAsleep) {
    // The bodies go from text that is not JSON, through JSON of the wrong shape or type, to a
    // usable-looking document that its status 500 alone must rule out. The last one opens 100000
    // objects without closing any, which would exhaust the stack of a parser that recurses without
    // a limit.
    const std::vector<std::pair<std::string, int>> answers = {
        {"not json at all", 200},
        {"[1,2,3]", 200},
        {R"({"trackingEndpoint":""})", 200},
        {R"({"trackingEndpoint":5,"defaultEvents":"x"})", 200},
        {R"({"country":"LT","trackingEndpoint":"https://x.test/e"})", 500},
        {std::string(100000, '{'), 200},
    };
    for (const auto& [body, status] : answers) {
        NewRun();
        server.ServeConfig(body, status);
        // The server remembers the questions of earlier rounds, so this round waits for one more
        // than it had already seen.
        const auto asked = server.ConfigQueries().size();
        Start();
        AnswerIdentifiers();
        ASSERT_TRUE(
            RunUntilDone([&] { return server.ConfigQueries().size() > asked && engine::Http::InFlight() == 0; }));
        // Spare frames give a late initialisation the chance to show itself before the check.
        RunFrames(10);
        // The message is cut to 60 characters because one of the bodies is 100000 long.
        EXPECT_FALSE(QuorletWrapper::IsInitialized()) << body.substr(0, 60);
        DefaultEvents::TrackAppOpen();
        EXPECT_GT(QuorletWrapper::CachedEventCount(), 0);
    }
}

TEST_F(QuorletServiceTest, TheDeviceLanguageIsEscapedInTheQueryAndTheSchemaInTheBody) {
    // Set on the current plugin before Start asks for the configuration; a new run would replace
    // the plugin and lose the value. Unescaped, the "&" would add a second `cl` parameter and the
    // "#" would end the query.
    plugin->language = "en&cl=xx#y z";
    engine::Json config = server.StandardConfig();
    // Contains a closing quote, a "records" key and a backslash. Pasted in unescaped, it would end
    // the string early and open a second record list.
    config.Set("value_schema", "v1\",\"records\": [\\");
    ASSERT_TRUE(Initialise(config));
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(server.ConfigQueries()[0],
              "bundle_id=com.pebblebrook.test&app_id=77&platform=android&cl=en%26cl%3Dxx%23y%20z");
    const std::string body = server.Bodies()[0];
    EXPECT_EQ(body.rfind(R"({"value_schema": "v1\",\"records\": [\\","records": [{"value":)", 0), 0u) << body;
    // Reading the body back shows that the schema stayed one string and that the single record is
    // the configuration event.
    const auto parsed = engine::Json::Parse(body);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["value_schema"].AsString(), "v1\",\"records\": [\\");
    EXPECT_EQ((*parsed)["records"].size(), 1u);
}

TEST_F(QuorletServiceTest, AFirstOpenSentOfflineLeavesInALaterRunAsItWasFirstWritten) {
    // Set before initialising, so the configuration event is refused too. Refused posts still
    // count, which makes the first open the second post.
    server.SetTrackStatus(500);
    ASSERT_TRUE(Initialise());
    DefaultEvents::TrackFirstOpen({});
    ASSERT_TRUE(WaitForPosts(2));
    // The failed first open is kept in saved data under its own key, which lets it outlive the
    // relaunch below. The session number in it serves as the mark of the run that wrote it.
    const std::string stored = SavedData::GetJSON("quorlet_cached_event_first_open");
    ASSERT_FALSE(stored.empty());
    EXPECT_NE(stored.find(R"("sn":"1")"), std::string::npos);

    NewRun();  // session 2
    ASSERT_EQ(SavedData::session_num(), 2);
    server.SetTrackStatus(200);
    engine::Json later = server.StandardConfig();
    later.Set("timestamp", 1800000000000LL);  // a record written now would carry this time
    ASSERT_TRUE(Initialise(later));
    ASSERT_TRUE(WaitForPosts(3));
    DefaultEvents::TrackFirstOpen({});
    ASSERT_TRUE(WaitForPosts(4));
    // The stored text has to appear unchanged in the body. A record written anew would carry
    // session 2 and the later timestamp and would not match.
    EXPECT_NE(server.Bodies().back().find("{\"value\":" + stored + "}"), std::string::npos);
    // Once accepted, the stored copy is removed, so a further run does not find it.
    EXPECT_FALSE(SavedData::HasKey("quorlet_cached_event_first_open"));
}

TEST_F(QuorletServiceTest, IdentifiersAreKeptAndRepairedAndThePercentageIsClamped) {
    // An unreadable saved id must be replaced by a fresh one, and the replacement saved, before
    // anything uses it.
    SavedData::SetString("quorlet_pseudo_id_long", "not a number");
    ASSERT_TRUE(Initialise());
    const std::int64_t id = QuorletWrapper::UserID();
    EXPECT_EQ(SavedData::GetString("quorlet_pseudo_id_long"), std::to_string(id));
    const double percentage = QuorletWrapper::UserPercentage();
    EXPECT_GE(percentage, 0);
    EXPECT_LT(percentage, 1);
    // 1.5 is brought down to 1 and -3 up to 0, while a value in range is kept. The wide tolerance
    // leaves room for storage in single precision.
    const std::pair<double, double> percentages[] = {{1.5, 1.0}, {-3.0, 0.0}, {0.123456789012, 0.123456789012}};
    for (const auto& [given, kept] : percentages) {
        QuorletWrapper::SetUserEventsPercentage(given);
        EXPECT_NEAR(QuorletWrapper::UserPercentage(), kept, 1e-7) << given;
        EXPECT_NEAR(SavedData::GetDouble("quorlet_percentage"), kept, 1e-7) << given;
    }
    // Relies on the last row above being the value in force. Cutting 0.123456789012 after ten
    // characters would give 0.12345678; the nearest single-precision number, about 0.12345679104,
    // gives the final 9.
    EXPECT_EQ(QuorletWrapper::UserPercentageString().substr(0, 10), "0.12345679");

    NewRun();
    ASSERT_TRUE(Initialise());
    EXPECT_EQ(QuorletWrapper::UserID(), id);
    // The first run saved its install time, so this one finds it instead of taking the server's.
    EXPECT_EQ(QuorletWrapper::installTimestampState(), QuorletWrapper::InstallTimestampState::Cached);
}

TEST_F(QuorletServiceTest, TheServiceClockStartsWhenTheConfigurationArrives) {
    // Time spent before the service exists, long enough to tell a clock that restarts from one
    // that does not.
    RunSeconds(4.5);
    Start();
    DefaultEvents::TrackAppOpen();  // measured from start-up: about 4.5 s
    // The configuration is let in first and the identifiers are held back, so the clock restarts
    // while the service is still waiting.
    ASSERT_TRUE(RunUntilDone([&] { return !server.ConfigQueries().empty() && engine::Http::InFlight() == 0; }));
    AnswerIdentifiers();
    ASSERT_TRUE(RunUntilDone([] { return QuorletWrapper::IsInitialized(); }));
    const float since_config = QuorletWrapper::RealtimeSinceStartup();
    EXPECT_LT(since_config, 0.5f);
    RunSeconds(2);
    DefaultEvents::TrackSessionStart();
    ASSERT_TRUE(WaitForPosts(2));  // the first carried both events that waited
    const auto time_of = [&](const std::string& name) {
        const auto records = AnalyticsServer::RecordsIn(server.BodyWith(name).value_or(""));
        // Record times are milliseconds on top of the configuration's timestamp, so subtracting
        // that leaves the offset. A missing record gives -1, which fails the lower bounds below.
        return records.empty() ? -1 : std::stoll(records[0]["t"].AsString()) - 1700000000000LL;
    };
    EXPECT_GE(time_of("app_open"), 4500);
    EXPECT_LT(time_of("app_open"), 4600);
    // The offset is the reading taken above plus the two seconds run since, less one millisecond
    // for truncation. With a clock still counting from start-up it would be beyond 6500 instead of
    // below 2600.
    EXPECT_GE(time_of("session_start"), static_cast<long long>((since_config + 2) * 1000) - 1);
    EXPECT_LT(time_of("session_start"), 2600);
}

// The console's tab for the service, as the app's resources hold it.
const engine::Template kTab{"DebugConsole_ContentQuorlet", [](engine::Object&) {}};

TEST_F(QuorletServiceTest, TheConsoleTabIsAddedOnlyWhenTheConsoleExists) {
    std::vector<std::string> tabs;
    Kestrune::SDKDebug::Slots::replace_tab = [&](const std::string& name, const std::string& tab) {
        tabs.push_back(name + " " + tab);
    };
    Start();  // no console in this build yet
    EXPECT_TRUE(tabs.empty());

    NewRun();
    // The tab recorder set above is still in place after the relaunch; the console's presence is
    // the one thing that changes.
    Kestrune::SDKDebug::Slots::console_exists = [] { return true; };
    Start();
    EXPECT_EQ(tabs, std::vector<std::string>{"Quorlet DebugConsole_ContentQuorlet"});
    // The slots are static and the recorder refers to the local `tabs`, so both are emptied before
    // the test returns.
    Kestrune::SDKDebug::Slots::replace_tab = {};
    Kestrune::SDKDebug::Slots::console_exists = {};
}

TEST_F(QuorletServiceTest, WithoutAHostNothingIsAskedAndEventsWait) {
    // Prepare has already set the host, so it is cleared before Start, which asks for the
    // configuration at once.
    Kestrune::SdkSettings::Current().api_host.clear();
    Start();
    AnswerIdentifiers();
    // Thirty frames leave room for a request that should not come; there is no event to wait for.
    RunFrames(30);
    EXPECT_TRUE(server.ConfigQueries().empty());
    DefaultEvents::TrackAppOpen();
    EXPECT_EQ(QuorletWrapper::CachedEventCount(), 1);
}

}  // namespace
}  // namespace tests
