/*
 * These tests create heart bars through the static PlayerHealthManager and read the hearts back
 * from the bars' child objects. The manager places each bar by type, opponents in a stack and the
 * player in a fixed spot, and applies its current visibility to new bars. Each bar then keeps its
 * own count between 0 and its hearts as points are removed and added.
 */
#include "game/minigames/ui/player_health_manager.h"

#include "engine/core/scenes.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::PlayerHealth;
using game::PlayerHealthManager;
using Type = PlayerHealth::HEALTH_BAR_TYPE;

class HeartBarsTest : public EngineTest {
protected:
    void SetUp() override {
        // The engine must be up before the manager's Init(), and AddPlayerHealth() in the tests
        // relies on the manager existing.
        EngineTest::SetUp();
        PlayerHealthManager::Init();
        ASSERT_TRUE(PlayerHealthManager::itself);
    }
    // Gives one flag a heart from left to right, true where the heart shows the active texture.
    // Children without an Image are passed over, so a burst does not add an entry.
    static std::vector<bool> Shown(const PlayerHealth& bar) {
        std::vector<bool> shown;
        const Object& hearts = *bar.m_health;
        for (int i = 0; i < hearts.ChildCount(); ++i) {
            // A lost heart's burst sits among them for a moment.
            if (const Ref<Image> heart = hearts.Child(i).Get<Image>())
                shown.push_back(heart->GetSprite().texture == bar.m_heartActive->texture);
        }
        return shown;
    }
};

TEST_F(HeartBarsTest, HeartsCountDownAndStopAtNone) {
    const Ref<PlayerHealth> bar = PlayerHealthManager::AddPlayerHealth({}, Type::OPPONENT, "Luna");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ReturnHealth(), 3);
    EXPECT_EQ(bar->object().GetInChildren<Text>()->GetText(), "Luna");
    bar->RemoveHealthPoint();
    // The heart just lost bursts where it stands.
    const std::vector<Ref<ParticleSystem>> bursts = bar->m_health->GetAllInChildren<ParticleSystem>();
    ASSERT_EQ(bursts.size(), 1u);
    // Hearts are lost from the end, so the first to go is the third, at index 2. The burst must
    // not take that index from it.
    EXPECT_LT(Distance(bursts[0]->object().Position(), bar->m_health->Child(2).Position()), 1);
    bar->RemoveHealthPoint();
    EXPECT_EQ(Shown(*bar), (std::vector<bool>{true, false, false}));
    // A point that comes after the last heart takes nothing and keeps the bar readable.
    bar->RemoveHealthPoint();
    // Four points have now been taken from three hearts. The count must stop at 0: had it gone to
    // -1, the point added below would bring it only to 0 and no heart would light.
    bar->RemoveHealthPoint();
    EXPECT_EQ(bar->ReturnHealth(), 0);
    EXPECT_EQ(Shown(*bar), (std::vector<bool>{false, false, false}));
    bar->AddHealthPoint();
    EXPECT_EQ(Shown(*bar), (std::vector<bool>{true, false, false}));
}

TEST_F(HeartBarsTest, OpponentBarsStackAndThePlayersStays) {
    const Ref<PlayerHealth> player = PlayerHealthManager::AddPlayerHealth({}, Type::MAIN_PLAYER, "ignored");
    const Ref<PlayerHealth> first = PlayerHealthManager::AddPlayerHealth({}, Type::OPPONENT, "A");
    const Ref<PlayerHealth> second = PlayerHealthManager::AddPlayerHealth({}, Type::OPPONENT, "B");
    const auto y = [](const Ref<PlayerHealth>& bar) {
        return bar->object().Get<RectTransform>()->AnchoredPosition().y;
    };
    // The first bar has the greater y, so each new opponent goes 248 units below the one before.
    EXPECT_FLOAT_EQ(y(first) - y(second), 248);
    // The name passed for the main player is not used; the label reads "You".
    EXPECT_EQ(player->object().GetInChildren<Text>()->GetText(), "You");
    const Ref<PlayerHealth> fresh = PlayerHealthManager::AddPlayerHealth({}, Type::MAIN_PLAYER, "");
    // Neither the two opponents nor the earlier player bar moves a new player bar from its place.
    EXPECT_FLOAT_EQ(y(fresh), y(player));
    EXPECT_TRUE(player->ReturnHealth() == 3 && player->m_rawImage->GetTexture());
}

TEST_F(HeartBarsTest, BarsMadeWhileHiddenStayHiddenUntilShown) {
    PlayerHealthManager::SetHealthBarsActive(false);
    const Ref<PlayerHealth> bar = PlayerHealthManager::AddPlayerHealth({}, Type::OPPONENT, "C");
    // The hidden state is remembered by the manager, so it also reaches a bar created after the
    // call.
    EXPECT_FALSE(bar->object().IsActiveSelf());
    PlayerHealthManager::SetHealthBarsActive(true);
    EXPECT_TRUE(bar->object().IsActiveSelf());
}

}  // namespace
}  // namespace tests
