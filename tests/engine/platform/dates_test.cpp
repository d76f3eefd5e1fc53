/*
 * Checks date formatting and parsing in a fixed local zone, two hours ahead of UTC. The fixture
 * switches the process to that zone before a test body runs and puts the old one back afterwards.
 * Expected instants are built in UTC, so text without a zone of its own must come out two hours
 * earlier than it reads.
 */
#include "engine/platform/dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace engine;
using namespace std::chrono;

// Local time is two hours ahead of UTC, whatever the machine says.
class DatesTest : public testing::Test {
protected:
    DatesTest() {
        // Copied into a string, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        // POSIX counts the offset westwards, so -2 means ahead of UTC: 09:05 UTC reads 11:05
        // local.
        setenv("TZ", "XYZ-2", 1);
        tzset();
    }
    ~DatesTest() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static WallTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return sys_days{year(y) / month(mo) / day(d)} + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DatesTest, Formats) {
    const WallTime time = Utc(2026, 3, 4, 9, 5, 3, 250);
    EXPECT_EQ(FormatIsoUtc(time), "2026-03-04T09:05:03.250Z");
    EXPECT_EQ(FormatLocal(time, "HH:mm"), "11:05");
    EXPECT_EQ(FormatLocal(time, "MMMM dd, yyyy"), "March 04, 2026");
    EXPECT_EQ(FormatUtc(time, "yyyy-MM-dd HH:mm:ss.fff"), "2026-03-04 09:05:03.250");
}

TEST_F(DatesTest, ParsesCommonForms) {
    const struct {
        const char* text;
        WallTime expected;
    } cases[] = {
        {"2026-03-14", Utc(2026, 3, 13, 22)},  // local midnight
        {"2026-03-14T09:05", Utc(2026, 3, 14, 7, 5)},
        {"2026-03-14 09:05:03", Utc(2026, 3, 14, 7, 5, 3)},
        {"2026-03-14T09:05:03.25Z", Utc(2026, 3, 14, 9, 5, 3, 250)},
        {"2026-03-14T09:05:03.123456Z", Utc(2026, 3, 14, 9, 5, 3, 123)},
        {"2026-03-14T09:05:03+01:00", Utc(2026, 3, 14, 8, 5, 3)},
        {"2026-03-14T09:05:03-0130", Utc(2026, 3, 14, 10, 35, 3)},
        {"03/14/2026", Utc(2026, 3, 13, 22)},
        {"3/14/2026 9:05:03 PM", Utc(2026, 3, 14, 19, 5, 3)},
        {"03/14/2026 12:00:00 AM", Utc(2026, 3, 13, 22)},
        {"14.03.2026 09:05", Utc(2026, 3, 14, 7, 5)},
        {"20260314", Utc(2026, 3, 13, 22)},
        {"Sat, 14 Mar 2026 09:05:03 GMT", Utc(2026, 3, 14, 9, 5, 3)},
        {"  2026-03-14T09:05:03Z  ", Utc(2026, 3, 14, 9, 5, 3)},
    };
    // Slashed dates are month first. 9:05:03 PM is 21:05:03 local, so 19:05:03 UTC; -0130 lies
    // behind UTC, so 09:05:03 becomes 10:35:03. Digits past the milliseconds are cut off.
    for (const auto& c : cases) {
        const auto parsed = ParseDate(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(FormatIsoUtc(*parsed), FormatIsoUtc(c.expected)) << c.text;
    }
}

TEST_F(DatesTest, RefusesWhatIsNotADate) {
    // The right shape is not enough: 30 February, month 13, hour 25 and 13 PM are refused, as is
    // an offset of 15 hours.
    for (const char* bad :
         {"", "tomorrow", "2026-02-30", "2026-13-01", "2026-03-14T25:00", "2026-03-14 09:05 later", "13/14/2026",
          "14/03/2026", "2026-03-14T09:05:03+15:00", "13:00 PM 03/14/2026", "03/14/2026 13:00 PM", "2026"}) {
        EXPECT_FALSE(ParseDate(bad)) << bad;
    }
}

TEST_F(DatesTest, IsoTextRoundTrips) {
    const WallTime time = Utc(1999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(ParseDate(FormatIsoUtc(time)), time);
    EXPECT_EQ(ToUnixSeconds(Utc(1970, 1, 2)), 86400);
    EXPECT_EQ(FromUnixSeconds(86400), Utc(1970, 1, 2));
}

}  // namespace
