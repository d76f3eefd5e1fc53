// The mission-complete card shows what the mission gives: a tool's own picture in its frame, or the HUD's coin by the
// count of coins.

#include "content/screens/mission_complete_panel.h"

#include "content/templates/ui/resource_icons.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/collection_book/mission_complete_ui.h"
#include "game/world/missions/mission.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using Tool = game::PlayerToolManager::PLAYER_TOOLS;

class MissionCompletePanelTest : public GameTest {
protected:
    MissionCompletePanelTest() : card(content::BuildMissionCompletePanel()) {}

    void Show(game::MissionReward reward) {
        mission.SetMissionName("Fetch the net");
        mission.SetMissionReward(std::make_shared<const game::MissionReward>(std::move(reward)));
        card.Get<game::MissionCompleteUI>()->SetMissionCompletionUIActive(&mission);
        RunFrames(30);
    }
    // The card's parts by name, wherever they sit in it.
    Ref<Object> Part(std::string_view name) const {
        for (const Ref<Image>& image : card.GetAllInChildren<Image>(Search::IncludeInactive))
            if (image->object().name == name) return &image->object();
        return nullptr;
    }
    Ref<Image> Picture(std::string_view name) const { return Part(name)->Get<Image>(); }
    bool Drawn(std::string_view path) const {
        const Ref<Image> image = Picture(path);
        return image->object().IsActive() && image->GetColor().a > 0.9f && image->GetSprite().texture;
    }

    Object& card;
    game::Mission mission;
};

TEST_F(MissionCompletePanelTest, AToolShowsItsPictureAndACoinRewardTheHudsCoin) {
    // Any picture will do for the tool's: the card must show the one the reward carries.
    const auto net = content::ResourceIconSprite(content::ResourceIcon::Wood);
    Show({.rewardName = "A butterfly net", .tool = Tool::NET, .m_rewardIcon = net});
    EXPECT_TRUE(Drawn("RewardIcon")) << "the tool's frame is empty";
    EXPECT_EQ(Picture("RewardIcon")->GetSprite().texture, net->texture);
    EXPECT_FALSE(Part("Coin")->IsActive());

    Show(
        {.rewardName = "Shiny coins", .rewardResource = game::Resource(game::ResourceSystem::RESOURCE_TYPE::COIN, 25)});
    EXPECT_TRUE(Drawn("Coin"));
    EXPECT_EQ(Picture("Coin")->GetSprite().texture, content::ResourceIconSprite(content::ResourceIcon::Coin)->texture)
        << "not the HUD's coin";
    EXPECT_FALSE(Part("RewardIcon")->IsActive());
}

}  // namespace
}  // namespace tests
