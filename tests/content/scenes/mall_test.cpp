// The shop's dress-up mission: a player who comes back from the wardrobe behind the fitting room's curtain has tried
// clothes on; one who walks in from the town has not yet.

#include "content/missions/town_missions.h"
#include "engine/core/scenes.h"
#include "game/core/manager/scene_list.h"
#include "game/world/missions/mission_manager.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Scene = game::SceneList::SCENE_INDEX;

class MallTest : public EngineTest {
protected:
    // The chain at the shop's "Try on new clothes", entering the shop from `from`.
    int ObjectiveAfterEntering(Scene from) {
        SavedData::Init();
        SavedData::SetJSON(game::MissionManager::SAVE_KEY,
                           R"({"currentMissionIndex":)" + std::to_string(content::kDressUpMission) +
                               R"(,"currentObjective":)" + std::to_string(content::kDressUpObjective) + "}");
        SavedData::SetInt(game::SceneList::LAST_SCENE_KEY, static_cast<int>(from));
        SavedData::SetInt("LastSceneLoaded", static_cast<int>(Scene::MALL));
        Scenes::Load(static_cast<int>(Scene::MALL));
        RunFrames(3);
        const Ref<game::MissionManager> manager = Scenes::Find<game::MissionManager>();
        if (!manager || !manager->ReturnCurrentMission().m_mission) return -1;
        EXPECT_EQ(manager->ReturnCurrentMission().currentMissionIndex, content::kDressUpMission);
        return manager->ReturnCurrentMission().m_mission->ReturnCurrentObjectiveIndex();
    }
};

TEST_F(MallTest, BackFromTheWardrobeTheClothesHaveBeenTriedOn) {
    EXPECT_EQ(ObjectiveAfterEntering(Scene::MAIN_MAP), content::kDressUpObjective);
    EXPECT_EQ(ObjectiveAfterEntering(Scene::CHARACTER_SELECTION), content::kDressUpObjective + 1);
}

}  // namespace
}  // namespace tests
