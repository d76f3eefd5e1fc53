#include "sdk/core/utils/system_utils.h"

#include "engine/platform/dates.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Utils::SystemLanguage;
using Kestrune::Utils::SystemUtils;

class SystemUtilsTest : public SdkTest {};

TEST_F(SystemUtilsTest, VersionTextToCode) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1.2.3", 1002003},       {"2.10.45", 2010045},   {"1.2", 0},     {"1.2.3.4", 0}, {"3000000", 3000000},
        {"3000000.1.2", 3000000}, {"1.2345.6", 12345006}, {"0.0.45", 45},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(text), code) << text;
    EXPECT_THROW(SystemUtils::ConvertVersionStringToCode("v1.2.3"), std::invalid_argument);
    EXPECT_THROW(SystemUtils::ConvertVersionStringToCode("1.x.3"), std::invalid_argument);
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
}

TEST_F(SystemUtilsTest, BundleIdentifier) {
    EXPECT_EQ(SystemUtils::GetBundleID("air.com.example.game"), "com.example.game");
    EXPECT_EQ(SystemUtils::GetBundleID("com.air.game"), "com.air.game");
    EXPECT_EQ(SystemUtils::GetBundleID(), "com.pebblebrook.test");
}

// The test clock stands at 14 March 2026, 09:00 local time.
TEST_F(SystemUtilsTest, FarFutureDatesSwapDayAndMonth) {
    const engine::WallTime fallback = *engine::ParseDate("2000-01-01");
    const auto validated = [&](std::string_view text) {
        return SystemUtils::GetValidatedDate(*engine::ParseDate(text), fallback);
    };
    EXPECT_EQ(validated("2026-12-03 08:30:15"), *engine::ParseDate("2026-03-12 08:30:15"));
    EXPECT_EQ(validated("2026-03-15 10:00:00"), *engine::ParseDate("2026-03-15 10:00:00"));
    EXPECT_EQ(validated("2019-07-30 00:00:00"), *engine::ParseDate("2019-07-30 00:00:00"));
    EXPECT_EQ(validated("2026-12-25"), fallback);
    EXPECT_TRUE(log.Has("GetValidatedDate failed to retrieve alternative date with error: "));
    // Swapped but still far ahead.
    EXPECT_EQ(validated("2026-11-12"), fallback);
}

TEST_F(SystemUtilsTest, DatesParseInAnyKnownCulture) {
    const engine::WallTime fallback = *engine::ParseDate("2000-01-01");
    EXPECT_EQ(SystemUtils::DateTimeParse("2026-03-01", fallback), *engine::ParseDate("2026-03-01"));
    // Day first fits only a day-first culture.
    EXPECT_EQ(SystemUtils::DateTimeParse("25/02/2026", fallback), *engine::ParseDate("2026-02-25"));
    EXPECT_EQ(SystemUtils::DateTimeParse("no date", fallback), fallback);
    EXPECT_GT(log.Count("DateTime parse failed with error: "), 3);
}

TEST_F(SystemUtilsTest, LanguageCodes) {
    EXPECT_EQ(SystemUtils::LanguageISOCode(SystemLanguage::Afrikaans), "af");
    EXPECT_EQ(SystemUtils::LanguageISOCode(SystemLanguage::Chinese), "zh");
    EXPECT_EQ(SystemUtils::LanguageISOCode(SystemLanguage::SerboCroatian), "sr");
    EXPECT_EQ(SystemUtils::LanguageISOCode(SystemLanguage::Vietnamese), "vi");
    EXPECT_EQ(SystemUtils::LanguageISOCode(SystemLanguage::ChineseSimplified), "en");
    EXPECT_EQ(SystemUtils::LanguageISOCode(SystemLanguage::Unknown), "en");
}

TEST_F(SystemUtilsTest, OptionalValuesAsText) {
    EXPECT_EQ(SystemUtils::ConvertIntegerNullableToString(std::nullopt), "");
    EXPECT_EQ(SystemUtils::ConvertIntegerNullableToString(-4), "-4");
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToString(std::nullopt), "");
    const double third = 1.0 / 3;
    EXPECT_EQ(std::stod(SystemUtils::ConvertDoubleNullableToString(third)), third);
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToDouble(std::nullopt), 0);
}

}  // namespace
}  // namespace tests
