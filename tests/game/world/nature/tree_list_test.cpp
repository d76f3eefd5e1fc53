// The close-up camera hides the trees of the scene it is in, so the tree list must follow scene changes.

#include <algorithm>

#include "engine/core/scenes.h"
#include "game/world/nature/tree.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Tree;

constexpr int kHome = 7;
constexpr int kMainMap = 13;

class TreeListTest : public GameTest {
protected:
    TreeListTest() {
        Kestrune::SavedData::Init();
        Kestrune::SavedData::SetInt("LastSceneLoaded", kMainMap);
    }
    void LoadScene(int index) {
        Scenes::Load(index);
        RunFrames(2);
    }
    // Every tree listed is alive, and every living tree is listed.
    static void ExpectTheSceneTrees() {
        const std::vector<Ref<Tree>>& listed = Tree::ReturnAllTrees();
        EXPECT_TRUE(std::all_of(listed.begin(), listed.end(), [](const Ref<Tree>& tree) { return bool(tree); }))
            << "the list holds trees of an earlier scene";
        EXPECT_EQ(listed.size(), Scenes::FindAll<Tree>(engine::Search::IncludeInactive).size());
    }
};

TEST_F(TreeListTest, IsFoundAgainInEachScene) {
    LoadScene(kMainMap);
    ASSERT_FALSE(Tree::ReturnAllTrees().empty()) << "the town has trees";
    ExpectTheSceneTrees();

    LoadScene(kHome);
    ExpectTheSceneTrees();

    LoadScene(kMainMap);
    ASSERT_FALSE(Tree::ReturnAllTrees().empty());
    ExpectTheSceneTrees();
    // Hiding them for a close-up acts on this scene's trees.
    const std::vector<Ref<Tree>> trees = Tree::ReturnAllTrees();
    Tree::SetDisabledTrees(&trees);
    EXPECT_FALSE(Tree::ReturnAllTrees().front()->object().IsActiveSelf());
    Tree::SetDisabledTrees(nullptr);
    EXPECT_TRUE(Tree::ReturnAllTrees().front()->object().IsActiveSelf());
}

}  // namespace
}  // namespace tests
