#include "sdk/core/utils/time_utils.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Utils::TimeUtils;

class TimeUtilsTest : public SdkTest {};

TEST_F(TimeUtilsTest, AStallIsCapped) {
    Application::Frame(8.0);
    EXPECT_FLOAT_EQ(TimeUtils::capped_unscaled_delta_time(), engine::Time::kMaxDelta);
    EXPECT_FLOAT_EQ(TimeUtils::unscaled_delta_time(), TimeUtils::DEFAULT_UNSCALED_DELTA_TIME_CAP);
    TimeUtils::SetConfiguredCap(2.0f);
    EXPECT_FLOAT_EQ(TimeUtils::GetUnscaledDeltaTime(), 2.0f);
    Application::Frame(0.0);
    EXPECT_GT(TimeUtils::capped_unscaled_delta_time(), 0.0f);
    Application::Frame(kFrame);
    EXPECT_FLOAT_EQ(TimeUtils::unscaled_delta_time(), static_cast<float>(kFrame));
}

}  // namespace
}  // namespace tests
