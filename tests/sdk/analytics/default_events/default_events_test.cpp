/*
 * Checks what the default analytics events look like when they reach the server. Most cases track
 * an event, wait for the fake server to accept the post and compare the record's name and
 * parameters as text, so order and omissions count too. The service is initialised in the
 * fixture's constructor, and its own first post is waited for there so that later counts start
 * from a known point. The ping range case is a plain calculation and needs no server.
 */
#include "sdk/analytics/default_events/default_events.h"

#include <gtest/gtest.h>

#include "sdk/analytics/default_events/connectors.h"
#include "sdk/analytics/default_events/default_events_tracker.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/services/analytics_helper.h"
#include "sdk/core/services/quorlet_listener.h"
#include "tests/sdk/analytics/quorlet/quorlet_service_fixture.h"

namespace tests {
namespace {

using namespace Kestrune;
using namespace Kestrune::QuorletPackage;

class DefaultEventsTest : public QuorletServiceTest {
protected:
    // The configuration event is posted on its own as the service starts; it may land after the first case's post
    // unless it is waited for.
    DefaultEventsTest() {
        // Expectations are used because a constructor cannot return early from a failed assertion.
        EXPECT_TRUE(Initialise());
        EXPECT_TRUE(WaitForPosts(1));
    }

    // The parameters of the last record the server accepted, after the call.
    std::string ParametersOf(const std::function<void()>& track) {
        // The count is taken before tracking, so the wait ends on a new post and not on one that
        // had already arrived.
        const int before = server.Posts();
        track();
        EXPECT_TRUE(WaitForPosts(before + 1));
        const auto records = server.AcceptedRecords();
        // With no record the result is an empty string, which fails the comparison instead of
        // reading the back of an empty list.
        if (records.empty()) return {};
        const engine::Json& record = records.back();
        // The text is the event name, a space and the parameters as JSON, with a dash when the
        // record has no parameters. For example, opening the app gives app_open -.
        return record["ev"].AsString() + " " + (record.Contains("ep") ? record["ep"].Dump() : std::string("-"));
    }
};

TEST_F(DefaultEventsTest, EachEventWritesItsParametersInTheirOrderAndLeavesOutMissingOnes) {
    // Numbers and flags are sent as strings, so 1200 is expected as "1200" and false as "0". A
    // missing value leaves its key out, as the ad unit does in the finished event.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { DefaultEvents::TrackAppOpen(); }, "app_open -"},
        {[] { DefaultEvents::TrackAdLoaded(1200, false, "no fill", 2, "OrvaAds", "video"); },
         R"(ad_load {"t":"1200","s":"0","e":"no fill","a":"2","n":"OrvaAds","f":"video"})"},
        {[] { DefaultEvents::TrackAdFinishedEvent("OrvaAds", std::nullopt, "video", "gift"); },
         R"(ad_finished {"n":"OrvaAds","f":"video","l":"gift"})"},
        {[] { DefaultEvents::TrackConfigLoaded("cached", 35); }, R"(app_config {"u":"cached","t":"35"})"},
        {[] { DefaultEvents::TrackFPS(60, 58, 59); }, R"(fps {"t":"60","sf":"58","mf":"59"})"},
        {[] { DefaultEvents::TrackPageView("shop", 12); }, R"(page_view {"l":"shop","t":"12"})"},
        {[] {
             // The total of 4 counts the null entries. The campaign list names 12 and 7 in order
             // but marks the nulls once, at the first of them.
             AppConfigAd first, second;
             first.campaign_id = 12;
             second.campaign_id = 7;
             DefaultEvents::TrackAdMisconfigurationEvent("gift", {&first, nullptr, &second, nullptr});
         },
         R"(ad_misconfiguration {"l":"gift","ta":"4","acd":"12;hasNullCampaign;7;"})"},
        {[] { DefaultEvents::TrackAdMisconfigurationEvent("gift", {}); },
         R"(ad_misconfiguration {"l":"gift","ta":"0"})"},
        {[] {
             InstallTrackerData data("kw", "com.target", "ref\"x");
             // The referrer contains a quote once parsed, and it has to be escaped again on the
             // way out. This source has no extra fields, so their keys are left out.
             DefaultEvents::TrackInstall(InstallTrackerData::FromJson(*engine::Json::Parse(
                 R"({"source":"com.source","referrer":"r\"q","keyword":"kw","target":"com.t","timestamp":1700})")));
         },
         R"(crosspromo_install {"t":"1700","k":"kw","sa":"com.source","ta":"com.t","r":"r\"q"})"},
        {[] {
             // The source carries four fields split by semicolons: com.source goes to sa, 1002003
             // to sv, 41 to sabid and 7 to sabv. An empty referrer is still written, unlike a
             // missing value.
             DefaultEvents::TrackInstall(InstallTrackerData::FromJson(*engine::Json::Parse(
                 R"({"source":"com.source;1002003;41;7","referrer":"","keyword":"kw","target":"t","timestamp":5})")));
         },
         R"(crosspromo_install {"t":"5","k":"kw","sa":"com.source","ta":"t","r":"","sabid":"41","sabv":"7","sv":"1002003"})"},
    };
    for (const auto& [track, expected] : cases) EXPECT_EQ(ParametersOf(track), expected);
}

TEST_F(DefaultEventsTest, ACustomEventCutsLongValuesAndSaysItWasTrimmed) {
    struct Case {
        std::optional<std::string> label;
        std::optional<double> value;
        std::string parameters;
        int result;
    };
    // Eighty characters is the longest label kept whole. One more is cut back to eighty and the
    // result becomes 1 instead of 0.
    const std::string eighty(80, 'a');
    // A value is limited by the length of its text: 1234567.891234 is cut to the twelve characters
    // 1234567.8912 and reported as trimmed. An empty label is left out and does not count as
    // trimming.
    const Case cases[] = {
        {eighty, std::nullopt, R"({"c":"cat","l":")" + eighty + R"("})", 0},
        {eighty + "b", std::nullopt, R"({"c":"cat","l":")" + eighty + R"("})", 1},
        {"shop", 1234567.891234, R"({"c":"cat","l":"shop","v":"1234567.8912"})", 1},
        {"shop", 123456.89123, R"({"c":"cat","l":"shop","v":"123456.89123"})", 0},  // twelve characters
        {"", 0.5, R"({"c":"cat","v":"0.5"})", 0},
    };
    // This error belongs to the event with an empty name near the end of the test.
    log.ExpectError("Name is null or empty");
    BasePackageConnector::Init();  // custom events come through the listener, with the code as a number
    // A slow configuration request may report itself in between: each event is found by its own name.
    const auto level_ups = [this] {
        std::vector<std::string> found;
        for (const engine::Json& record : server.AcceptedRecords()) {
            if (record["ev"].AsString() == "level_up") found.push_back(record["ep"].Dump());
        }
        return found;
    };
    for (const Case& item : cases) {
        // The callback gives 0 or 1 in these cases, so -1 can stand for no answer yet.
        int result = -1;
        const std::size_t before = level_ups().size();
        QuorletListener::TrackCustomEvent("level_up", "cat", std::nullopt, item.label, item.value,
                                          [&](int code) { result = code; });
        // The record and the callback can arrive in either order, so both are waited for before
        // anything is compared.
        ASSERT_TRUE(RunUntilDone([&] { return level_ups().size() > before && result != -1; }));
        EXPECT_EQ(level_ups().back(), item.parameters);
        EXPECT_EQ(result, item.result) << item.parameters;
    }
    // Nothing at all is still one event, without parameters.
    EXPECT_EQ(ParametersOf([] { DefaultEvents::TrackCustomEvent("shop", {}, {}, {}, {}, {}); }), "shop -");
    const int before = server.Posts();
    DefaultEvents::TrackCustomEvent("", "cat", {}, {}, {}, {});
    // A refused event gives nothing to wait for, so a few frames are allowed to pass in which a
    // wrong post would show up.
    RunFrames(5);
    EXPECT_EQ(server.Posts(), before);
}

TEST(DefaultEventsTrackerTest, ThePingRangeComesFromTheFirstMatchingEntry) {
    EventConfig rule;
    // The first entry has no range in its key and the second has no number as its value, so both
    // are passed over. The second and third share a range, which shows that a bad value does not
    // end the search.
    rule.pr = {{"junk", "5"}, {"0-600", "x"}, {"0-600", "60"}, {"600-3600", "300"}};
    // The results agree with taking the entry's value off the play time and testing the rest
    // against its range. 659.9 less 60 is 599.9, inside 0-600, while 660 less 60 is 600 and
    // outside. 660 less 300 is 360, below 600, so no entry matches; 900.5 less 300 is 600.5 and
    // the last one does.
    const std::pair<double, int> cases[] = {{59.9, -1}, {60.2, 60}, {659.9, 60}, {660, -1}, {900.5, 300}};
    for (const auto& [play_time, range] : cases) {
        EXPECT_EQ(DefaultEventsTracker::PingRange(rule, play_time), range) << play_time;
    }
}

TEST_F(DefaultEventsTest, TheFrameRateListenerSendsAtTheCheckpointsOfItsRule) {
    // The constructor has already initialised the service with the standard rules, so a new run is
    // needed before the changed ones can be read.
    NewRun();
    engine::Json config = server.StandardConfig();
    for (engine::Json& rule : config["defaultEvents"].items()) {
        if (rule["ev"].AsString() == "fps")
            rule["pr"].Append(engine::Json::Object{{"k", "tracked_on"}, {"v", "60;abc;300"}});
    }
    ASSERT_TRUE(Initialise(config));
    FPSTrackerListener listener;
    EXPECT_FALSE(listener.CanSendEvent());  // no checkpoints read yet
    listener.ReadCheckpoints();
    // The part that is not a number is skipped and the others keep their order.
    EXPECT_EQ(listener.tracked_on, (std::vector<int>{60, 300}));
    const auto fps_sent = [&] {
        const std::vector<std::string> names = server.AcceptedNames();
        return std::count(names.begin(), names.end(), "fps");
    };
    const int before = server.Posts();
    // Of these six times, 60 and 300 are checkpoints, so two events are due. The times between and
    // after them must send nothing.
    for (const int second : {60, 120, 180, 240, 300, 360}) listener.Track(second, 30, 30);
    ASSERT_TRUE(WaitForPosts(before + 2));
    // The wait ends at two new posts; these frames give an unwanted third one the chance to appear
    // before the count.
    RunFrames(5);
    // Other default events may post meanwhile; only the frame-rate records are counted.
    EXPECT_EQ(fps_sent(), 2);
    // Both checkpoints have been used by now, so the listener has nothing left to send.
    EXPECT_FALSE(listener.CanSendEvent());
}

TEST_F(DefaultEventsTest, TheAdTrackerUsesTheLongFormWithImpressionData) {
    // The impression data supplies the source, value and currency, written as s, r and c. The
    // second call passes neither data nor location, and those three keys and l disappear while the
    // counters stay at 0.
    const ImpressionData data{.ad_source = "net", .currency = "EUR", .value = 0.0125};
    EXPECT_EQ(ParametersOf([&] { QuorletAdTracker().TrackAdImpressionEvent("OrvaAds", "video", "3", "gift", &data); }),
              R"(ad_impression {"n":"OrvaAds","s":"net","f":"video","i":"0","t":"3","st":"0","tt":"0","l":"gift",)"
              R"("r":"0.0125","c":"EUR"})");
    EXPECT_EQ(
        ParametersOf([] { QuorletAdTracker().TrackAdImpressionEvent("OrvaAds", "video", "4", std::nullopt, nullptr); }),
        R"(ad_impression {"n":"OrvaAds","f":"video","i":"0","t":"4","st":"0","tt":"0"})");
}

}  // namespace
}  // namespace tests
