/*
 * Checks how event rules decide whether an event may be sent, and how the configuration holding
 * these rules is read from JSON. For a rule, CanSend gives the decision and its reason, and
 * UpdateStats records a send afterwards; the tests call them in that order because limits and
 * throttling depend on what was recorded. For the configuration, unusable parts inside an object
 * fall back to defaults, while a text that is not a JSON object is refused as a whole.
 */
#include "sdk/analytics/quorlet/quorlet_config.h"

#include <gtest/gtest.h>

#include "sdk/analytics/quorlet/quorlet_event.h"

namespace tests {
namespace {

using namespace Kestrune::QuorletPackage;

// A rule with the fields the checks look at: enabled or not, the send limit, where -1 means none,
// and the share from 0 to 1. Throttling stays at its defaults.
EventConfig Rule(bool en, int mts, double p) {
    EventConfig rule;
    rule.ev = "shop";
    rule.en = en;
    rule.mts = mts;
    rule.p = p;
    return rule;
}

TEST(EventConfigTest, TheRuleCheckGivesItsReasonInOrder) {
    struct Case {
        const char* what;
        EventConfig rule;
        double percentage;
        int sends;  // checks passed before, each followed by its bookkeeping
        bool passes;
        SendResult reason;
    };
    // Differs from the plain disabled rule only in this flag, which changes the reported reason
    // and not the outcome.
    EventConfig throttled = Rule(false, -1, 1);
    throttled.eventThrottlingReached = true;
    // A disabled rule is reported before its share is looked at. The share passes when the
    // percentage is at most p, so 0.25 against 0.25 is sent and 0.2500001 is not. A limit of 2
    // lets two sends through and stops the third.
    const Case cases[] = {
        {"disabled", Rule(false, -1, 1), 0, 0, false, SendResult::FailedEventDisabled},
        {"disabled by the throttle", throttled, 0, 0, false, SendResult::FailedThrottleLimitsReached},
        {"disabled before the share", Rule(false, -1, 0), 0.5, 0, false, SendResult::FailedEventDisabled},
        {"share exactly met", Rule(true, -1, 0.25), 0.25, 0, true, SendResult::Success},
        {"share just missed", Rule(true, -1, 0.25), 0.2500001, 0, false, SendResult::FailedEventPercentage},
        {"no limit", Rule(true, -1, 1), 0, 1000, true, SendResult::Success},
        {"limit 0 rejects the first", Rule(true, 0, 1), 0, 0, false, SendResult::FailedEventTrackLimitsReached},
        {"limit 2, second send", Rule(true, 2, 1), 0, 1, true, SendResult::Success},
        {"limit 2, third send", Rule(true, 2, 1), 0, 2, false, SendResult::FailedEventTrackLimitsReached},
        {"an absent share is 0", Rule(true, -1, 0), 0.0001, 0, false, SendResult::FailedEventPercentage},
    };
    // Taken by value because UpdateStats changes the rule and the table is const.
    for (Case item : cases) {
        // Starts with a reason no row expects, so a CanSend that left it unset would be noticed.
        SendResult reason = SendResult::FailedServerError;
        QuorletEvent event;
        for (int i = 0; i < item.sends; ++i) {
            ASSERT_TRUE(item.rule.CanSend(item.percentage, reason)) << item.what;
            item.rule.UpdateStats(event, 0);
        }
        EXPECT_EQ(item.rule.CanSend(item.percentage, reason), item.passes) << item.what;
        EXPECT_EQ(reason, item.reason) << item.what;
    }
}

TEST(EventConfigTest, TheThrottleCountsTheSendsInsideItsWindow) {
    struct Case {
        std::vector<float> sends;  // service-clock seconds
        bool enabled_after;
    };
    const Case cases[] = {
        {{0, 1, 2}, false},      // the third switches it off, and is still sent
        {{0, 1}, true},          //
        {{0, 1, 12, 13}, true},  // at 12 the times 0 and 1 leave the window
        {{0, 10, 10}, false},    // a time exactly a window old still counts
    };
    for (const Case& item : cases) {
        EventConfig rule = Rule(true, -1, 1);
        // A window of 10 seconds and a threshold of 3 sends. In the third row 12 - 1 = 11 is over
        // the window, so only 12 and 13 count and the rule stays on.
        rule.SetThrottlingParameters(10, 3);
        for (const float now : item.sends) {
            SendResult reason;
            // Passes for each listed send, even the one reaching the threshold, because the rule
            // is switched off by the UpdateStats after it.
            ASSERT_TRUE(rule.CanSend(0, reason));
            QuorletEvent event;
            event.realtimeSinceStartup = now;
            rule.UpdateStats(event, now);
        }
        // Throttling clears the same flag that the configuration sets, so the reason below is what
        // tells the two cases apart.
        EXPECT_EQ(rule.en, item.enabled_after) << item.sends.size();
        SendResult reason;
        EXPECT_EQ(rule.CanSend(0, reason), item.enabled_after);
        if (!item.enabled_after) {
            EXPECT_EQ(reason, SendResult::FailedThrottleLimitsReached);
        }
    }
}

TEST(EventConfigTest, ParametersFallBackToTheDefaultWhenMissingOrMalformed) {
    EventConfig rule;
    // Values are kept as text and converted when asked for. "x" is not a number and gives the
    // caller's default, "T" reads as true, and "yes" reads as false.
    rule.pr = {{"minClicks", "x"}, {"minSessionLength", "2.5"}, {"n", "7"}, {"n", "8"}, {"on", "T"}, {"off", "yes"}};
    EXPECT_EQ(rule.GetInt("minClicks", 3), 3);
    EXPECT_EQ(rule.GetInt("n", 0), 7);  // the first entry of a key
    EXPECT_EQ(rule.GetInt("missing", -5), -5);
    EXPECT_FLOAT_EQ(rule.GetFloat("minSessionLength", 5), 2.5f);
    EXPECT_FLOAT_EQ(rule.GetFloat("minClicks", 5), 5);
    EXPECT_TRUE(rule.GetBool("on"));
    EXPECT_FALSE(rule.GetBool("off"));
    EXPECT_FALSE(rule.GetBool("missing"));
    EXPECT_EQ(rule.GetString("missing", "d"), "d");
}

TEST(QuorletConfigTest, ReadsItsKeysAndKeepsDefaultsForWhatIsAbsentOrOfTheWrongKind) {
    std::string error;
    // Mixes good values with ones of the wrong kind: the 7 in pr and "junk" among the events are
    // skipped while their neighbours stay, customEvents as an object gives an empty list, and the
    // unknown key is ignored.
    const auto config = QuorletConfig::Parse(
        R"({"country":"LT","trackingEndpoint":"https://t.example/e","defaultEventsEnabled":true,"platformId":"3",
            "timestamp":1700000000123,"eventThrottlingEnabled":true,"eventThrottlingWindow":10,
            "eventThrottlingThreshold":3,"defaultEvents":[{"ev":"app_open","en":true,"mts":-1,"mp":2,"p":0.5,
            "pr":[{"k":"a","v":"b"},7]},"junk"],"customEvents":{"not":"a list"},"unknown":1})",
        &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->country, "LT");
    EXPECT_TRUE(config->defaultEventsEnabled);
    EXPECT_FALSE(config->customEventsEnabled);
    EXPECT_EQ(config->platformId, 0);  // a text is not a number
    // Needs more than 32 bits, so this also catches a narrowing on the way in.
    EXPECT_EQ(config->timestamp, 1700000000123);
    EXPECT_TRUE(config->sessionEventCachingEnabled);  // true when absent
    ASSERT_EQ(config->defaultEvents.size(), 1u);
    EXPECT_EQ(config->defaultEvents[0].mp, 2);
    EXPECT_DOUBLE_EQ(config->defaultEvents[0].p, 0.5);
    ASSERT_EQ(config->defaultEvents[0].pr.size(), 1u);
    EXPECT_TRUE(config->customEvents.empty());

    // A copy, since the parsed value is const. UpdateEventThrottling hands the settings of the
    // configuration down to its rules, which do their own counting.
    QuorletConfig applied = *config;
    applied.UpdateEventThrottling();
    EXPECT_TRUE(applied.defaultEvents[0].eventThrottlingEnabled);
    EXPECT_EQ(applied.defaultEvents[0].eventThrottlingThreshold, 3);

    // Empty text, a truncated object and valid JSON whose root is an array, a text or null are all
    // refused.
    for (const char* hostile : {"", "[1,2]", "\"text\"", "{\"country\":", "null"}) {
        EXPECT_FALSE(QuorletConfig::Parse(hostile, &error)) << hostile;
    }
}

}  // namespace
}  // namespace tests
