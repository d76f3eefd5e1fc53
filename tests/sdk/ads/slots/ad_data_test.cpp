/*
 * Checks the retry arithmetic of a single ad slot by calling it directly, with no scheduler or
 * network behind it. The failure count in the slot is turned into a wait in seconds, the loading
 * and emptying calls move that count, and a separate limit decides whether another load is
 * allowed. The keyword classes of ad locations are checked at the end.
 */
#include "sdk/ads/slots/ad_data.h"

#include <limits>

#include "sdk/ads/slots/ad_location.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::AdData;
using Kestrune::AdLocation;

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(AdDataBackOff, DoublesFromThreeSecondsAndSaturatesInsteadOfOverflowing) {
    // Each step doubles the wait, so iteration 30 gives 3 * 2^29 = 1610612736, which still fits an
    // int. Iteration 31 would give 3221225472, past the maximum, and is held at that maximum.
    const struct {
        int iteration;
        double seconds;
    } cases[] = {{-1, 0},
                 {0, 0},
                 {1, 3},
                 {2, 6},
                 {3, 12},
                 {4, 24},
                 {30, 3.0 * (1 << 29)},
                 {31, kMaxInt},
                 {64, kMaxInt},
                 {kMaxInt, kMaxInt}};
    for (const auto& c : cases) EXPECT_EQ(AdData::GetTimeoutLenght(c.iteration), c.seconds) << c.iteration;
}

TEST(AdDataBackOff, FailuresCountUpAndOnlyALoadResetsThem) {
    AdData slot(17, "key", "", "video", nullptr);
    std::vector<double> waits;
    for (int i = 0; i < 4; ++i) {
        slot.SetStartedLoading();
        // Starting a load puts the load timeout in the same field that holds the retry wait, so
        // the wait is read after the failure.
        EXPECT_EQ(slot.preload_timeout, AdData::LOAD_TIMEOUT);
        slot.SetFailedToLoad();
        waits.push_back(slot.preload_timeout);
    }
    EXPECT_EQ(waits, (std::vector<double>{3, 6, 12, 24}));
    EXPECT_EQ(slot.state, AdData::STATE_EMPTY);

    // From -1 the next SetEmpty brings the count to 0, which means no wait, and the one after it
    // to 1, which means three seconds.
    slot.SetLoaded();
    EXPECT_EQ(slot.attempt, -1);
    slot.SetEmpty();  // its ad was shown: reload at once
    EXPECT_EQ(slot.preload_timeout, 0);
    slot.SetEmpty();
    EXPECT_EQ(slot.preload_timeout, 3);
}

TEST(AdDataBackOff, ManyFailuresNeitherWrapTheCountNorTheWait) {
    AdData slot(17, "key", "", "video", nullptr);
    // The first SetEmpty reaches the maximum and the second must stay there, since signed overflow
    // is undefined.
    slot.attempt = kMaxInt - 1;
    slot.SetEmpty();
    slot.SetEmpty();
    EXPECT_EQ(slot.attempt, kMaxInt);
    EXPECT_EQ(slot.preload_timeout, kMaxInt);
}

TEST(AdDataAttempts, ZeroMeansNeverAndMinusOneMeansNoLimit) {
    AdData slot(17, "key", "", "video", nullptr);
    EXPECT_TRUE(slot.CanLoadAd());
    slot.max_attempts = 0;
    EXPECT_FALSE(slot.CanLoadAd());
    slot.max_attempts = 2;
    slot.attempt = 1;
    EXPECT_TRUE(slot.CanLoadAd());
    slot.attempt = 2;
    EXPECT_FALSE(slot.CanLoadAd());
}

TEST(AdLocationKeywords, ForcedAndSoftClasses) {
    EXPECT_TRUE(AdLocation::IsLocationForced("forced"));
    EXPECT_TRUE(AdLocation::IsLocationForced("start"));
    EXPECT_FALSE(AdLocation::IsLocationForced("start_panel"));
    EXPECT_TRUE(AdLocation::IsLocationSoft("movie_theater"));
    EXPECT_FALSE(AdLocation::IsLocationSoft("watch_ad_button"));
    EXPECT_EQ(AdLocation::all_locations.size(), 23u);
    EXPECT_EQ(AdLocation::all_locations.back(), &AdLocation::KEYWORD_IN_GAME);
}

}  // namespace
}  // namespace tests
