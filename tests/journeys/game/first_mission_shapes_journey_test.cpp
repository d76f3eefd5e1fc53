// The first mission played by the arrow on the narrowest and the widest screens, from where a new player starts and
// at the zoom they start at: each tap on what the arrow shows gets there and counts.

#include <cstdlib>

#include "tests/journeys/game/play_through.h"

namespace tests::play_through {
namespace {

struct ScreenShape {
    int width, height;
};

class FirstMissionShapesJourney : public PlayThroughJourney, public testing::WithParamInterface<ScreenShape> {};

TEST_P(FirstMissionShapesJourney, TheArrowLeadsThroughTheFirstMission) {
    const ScreenShape shape = GetParam();
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    DO(FreshInstallToTown({.width = shape.width, .height = shape.height}));
    DO(HelloPebblebrook());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstMissionShapesJourney,
                         testing::Values(ScreenShape{960, 720}, ScreenShape{1680, 720}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace tests::play_through
