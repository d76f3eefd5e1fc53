// The gift picker's presents.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "game/core/manager/scene_list.h"
#include "game/core/selection/char_selectable.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Scene = game::SceneList::SCENE_INDEX;

class GiftPickerTest : public EngineTest {};

TEST_F(GiftPickerTest, TheWaitingGiftsSquashOutOfStep) {
    Kestrune::SavedData::Init();
    // Come from the start screen, as a new player does.
    Kestrune::SavedData::SetInt(game::SceneList::LAST_SCENE_KEY, static_cast<int>(Scene::START_SCREEN));
    Scenes::Load(static_cast<int>(Scene::CHARACTER_SELECTION));
    RunFrames(3);
    std::vector<float> times;
    for (const Ref<game::CharSelectable>& selectable : Scenes::FindAll<game::CharSelectable>()) {
        const Ref<engine::Animator> gift = selectable->gift_animator;
        // A selectable with no animator, or whose gift is in another state, is left out, since its
        // time would belong to a different clip and could fake a spread.
        if (gift && gift->CurrentState(0) == "Gift_Idle") times.push_back(gift->NormalisedTime(0));
    }
    // Stops the test here when too few were found; with an empty list the iterators below would be
    // dereferenced at the end.
    ASSERT_GE(times.size(), 3u) << "too few gifts waiting to be opened";
    const auto [low, high] = std::minmax_element(times.begin(), times.end());
    // Only the extremes count: times of 0.1, 0.1 and 0.4 spread by 0.3 and pass, though two gifts
    // move together.
    EXPECT_GT(*high - *low, 0.05f) << "the gifts squash together";
}

}  // namespace
}  // namespace tests
