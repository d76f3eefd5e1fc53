#include "sdk/core/utils/math_utils.h"

#include <cmath>

#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Utils::MathUtils;

class MathUtilsTest : public SdkTest {};

TEST_F(MathUtilsTest, EitherDecimalSeparator) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"1.5", 1.5},          {"1,5", 1.5}, {"1,000", 1.0},   {" -2.25 ", -2.25},  {"3e2", 300},
        {"(4.5)", -4.5},       {"7-", -7},   {"\u00a412", 12}, {"1,000.5", 1000.5}, {"1.000,5", 1000.5},
        {"12,345.6", 12345.6},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(MathUtils::ParseDouble(text, -1), value) << text;
}

TEST_F(MathUtilsTest, FailuresGiveTheDefaultAfterALogLine) {
    EXPECT_EQ(MathUtils::ParseDouble("abc", 7), 7);
    EXPECT_EQ(log.Count("ParseDouble parse failed with error: "), 1);
    EXPECT_EQ(MathUtils::ParseDouble("1.2.3", 7), 7);
    EXPECT_EQ(MathUtils::ParseDouble("", 7), 7);
    // Both separators, readable in no culture: one line per culture tried.
    EXPECT_EQ(MathUtils::ParseDouble("1.,2,.3", 7), 7);
    EXPECT_GT(log.Count("ParseDouble parse failed with error: "), 5);
}

TEST_F(MathUtilsTest, FloatsTurnNaNIntoTheDefault) {
    EXPECT_EQ(MathUtils::ParseFloat("NaN", 2), 2);
    EXPECT_EQ(MathUtils::ParseFloat("Infinity", 2), INFINITY);
    EXPECT_EQ(MathUtils::ParseFloat("-infinity", 2), -INFINITY);
    EXPECT_FLOAT_EQ(MathUtils::ParseFloat("0,25", 2), 0.25f);
    EXPECT_EQ(MathUtils::ParseFloat("x", 2), 2);
    EXPECT_TRUE(log.Has("ParseFloat parse failed with error: "));
}

}  // namespace
}  // namespace tests
