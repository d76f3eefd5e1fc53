#include "content/screens/mission_complete_panel.h"

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/screens/model_icons.h"
#include "content/screens/panel_pop.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/collection_book/mission_complete_ui.h"
#include "game/world/missions/mission.h"

namespace content {

namespace {

using engine::Image;
using engine::Object;
using engine::Text;

// A clear image that the panel shows and hides; the picture or emoji sits inside it.
Image& Holder(kit::Widget parent, const kit::Place& place, std::string name) {
    Object& area = parent.Area(place, std::move(name)).object();
    Image& image = area.Add<Image>();
    image.SetColor({1, 1, 1, 0});
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

Object& BuildMissionCompletePanel() {
    kit::Screen screen(engine::NewObject("MissionCompleteUI"), {.sort_order = 30});
    Object& catcher = screen.Area({.size = {4000, 4000}}, "Catcher").object();
    // Clear: it only keeps taps from the world while the panel is up. The shade pops with the card.
    Image& background = catcher.Add<Image>();
    background.SetColor({1, 1, 1, 0});
    background.SetRaycastTarget(false);
    catcher.Add<engine::Animator>().graph = PopByTriggers("Panel", "Pop", "PopOff");

    Object& dim = kit::Widget(catcher).Area({.size = {4000, 4000}}, "Panel").object();
    Image& shading = dim.Add<Image>();
    shading.SetColor({0.16f, 0.2f, 0.36f, 0.45f});
    shading.SetRaycastTarget(false);
    kit::Widget shade(dim);
    kit::Widget card = shade.Panel({.place = {.size = {600, 480}}, .pop_in = false});
    card.object().name = "MissionCompleteCard";
    card.Title("Well done!", kit::widget_colors::kGold);
    kit::Widget stars = card.Row({.anchor = {0.5f, 1}, .position = {0, -62}, .size = {300, 70}}, 12);
    for (float size : {54.f, 70.f, 54.f}) stars.Icon("⭐", {.size = {0, size}});
    auto& panel = catcher.Add<game::MissionCompleteUI>();
    panel.m_missionTitle =
        card.Label("Mission", {.place = {.anchor = {0.5f, 1}, .position = {0, -140}}, .size = 36}).Get<Text>();
    Image& frame = Holder(card, {.position = {-130, -24}, .size = {140, 140}}, "RewardFrame");
    kit::Widget(frame.object())
        .Panel(
            {.place = {.size = {140, 140}}, .color = kit::widget_colors::kPanelInset, .radius = 30, .pop_in = false});
    panel.m_rewardItemCont = frame;
    // The reward's own picture goes in here: drawn as it is, not tinted clear like the holders. A picture of a model
    // is framed to its very edges, so it keeps a margin inside the frame's rim.
    Image& icon = Holder(card, {.position = {-130, -24}, .size = {104, 104}}, "RewardIcon");
    icon.SetColor({1, 1, 1, 1});
    icon.SetPreserveAspect(true);
    panel.m_rewardItemIcon = icon;
    // The HUD counters' coin.
    Image& coin = Holder(card, {.position = {-130, -24}, .size = {120, 120}}, "Coin");
    coin.SetSprite(*ResourceIconSprite(ResourceIcon::Coin)).SetPreserveAspect(true);
    coin.SetColor({1, 1, 1, 1});
    panel.m_coinIconImage = coin;
    // Two lines, so that "A butterfly net" wraps whole words instead of leaving one letter in view.
    panel.m_rewardItemText = card.Label("", {.place = {.position = {95, -24}, .size = {270, 130}},
                                             .size = 44,
                                             .alignment = engine::Alignment::MiddleLeft})
                                 .Get<Text>();
    kit::Widget go = card.Button("👍", "Yay!", {.place = {.anchor = {0.5f, 0}, .position = {0, 34}}});
    go.object().name = "MissionContinue";
    panel.m_continueBtn = go.object().Get<engine::Button>();
    go.OnClick({panel, &game::MissionCompleteUI::SetAnimationInActive});
    // Hidden from the first frame: the animator only takes over once it runs.
    dim.SetActive(false);
    return catcher;
}

namespace {

// The card as a mission shows it, with the reward it gives.
void ShowMissionComplete(game::MissionReward reward) {
    kit::Showcase::Backdrop();
    Object& catcher = BuildMissionCompletePanel();
    static game::Mission mission;
    mission.SetMissionName("Bake a cake");
    mission.SetMissionReward(std::make_shared<const game::MissionReward>(std::move(reward)));
    catcher.Get<game::MissionCompleteUI>()->SetMissionCompletionUIActive(&mission);
}

const kit::ShowcaseScreen kMissionCompleteShowcases[] = {
    {"mission-complete",
     [] {
         ShowMissionComplete(
             {.rewardName = "Coins", .rewardResource = game::Resource(game::ResourceSystem::RESOURCE_TYPE::COIN, 25)});
     }},
    {"mission-complete-tool",
     [] {
         ShowMissionComplete({.rewardName = "A butterfly net",
                              .tool = game::PlayerToolManager::PLAYER_TOOLS::NET,
                              .m_rewardIcon = ToolIcon(4)});
     }},
};

}  // namespace

}  // namespace content
