#include "tests/journeys/support/minigame_play.h"

#include "engine/core/scenes.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/minigames/gift_box/zum_zum.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/tennis/tennis_player.h"

namespace tests {

using game::Tennis;

Ref<Object> MiniGamePlay::Marker() { return Scenes::FindByName("BallTarget", Search::IncludeInactive); }

Ref<game::PlayerHealth> MiniGamePlay::PlayerBar() { return Tennis::itself->ReturnPlayer()->ReturnHealth(); }

Ref<game::PlayerHealth> MiniGamePlay::OpponentBar() { return Tennis::itself->ReturnOpponent()->ReturnHealth(); }

bool MiniGamePlay::Playing() {
    return Tennis::itself && Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::GAMEPLAY;
}

void MiniGamePlay::WaitForPlay() {
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kTennis && Tennis::itself; }, 10)) << "no court";
    ASSERT_TRUE(WaitUntil(Playing, 8)) << "the countdown never ended";
}

bool MiniGamePlay::MeetNextBall(bool reach) {
    if (!WaitUntil([] { return Marker()->IsActive() || Hearts(OpponentBar()) == 0 || !Playing(); }, 12)) return false;
    if (!Marker()->IsActive()) return true;
    const Vec3 landing = Marker()->Position();
    const Ref<Object> player = Scenes::FindByName("Player");
    const float x = reach ? landing.x : (landing.x > 0 ? -2.6f : 2.6f);
    const Vec2 to = ScreenOf({x, 0, Tennis::PLAYER_Z - 0.6f});
    Drag(ScreenOf(player->Position() + Vec3{0, 0, -0.6f}), to, 0.25);
    Hold(to, 0.9);
    return WaitUntil([] { return !Marker()->IsActive(); }, 6);
}

void MiniGamePlay::WinByDragging() {
    for (int ball = 0; ball < 40 && Hearts(OpponentBar()) > 0; ++ball) {
        ASSERT_TRUE(MeetNextBall(true)) << "no ball came after " << ball;
    }
    ASSERT_EQ(Hearts(OpponentBar()), 0) << "the opponent kept its hearts";
    ASSERT_TRUE(WaitUntil([] { return Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::FINISH; }, 10));
}

std::string MiniGamePlay::BoxName(bool holding_the_wanted_one) {
    const Ref<game::ZumZum> game = Scenes::Find<game::ZumZum>();
    for (const Ref<game::ZumGiftBox>& box : game->gift_boxes) {
        const bool holds = box->character && box->character == game->ReturnTargetCharacter();
        if (holds == holding_the_wanted_one) return box->object().name;
    }
    return "none";
}

bool MiniGamePlay::IsClosed(const std::string& name) {
    const Ref<Object> box = Scenes::FindByName(name);
    return box && box->Get<game::ZumGiftBox>()->ShowsClosed();
}

bool MiniGamePlay::WaitForQuestion() {
    return WaitUntil(
               [] {
                   const Ref<game::ZumZum> game = Scenes::Find<game::ZumZum>();
                   return game && game->state == game::ZumZum::GAME_STATE::START;
               },
               40) &&
           WaitUntil([] { return IsClosed(BoxName(true)); }, 5);
}

void MiniGamePlay::WaitForGiftGame() {
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kGiftGame && Scenes::Find<game::ZumZum>(); }, 10))
        << "no garden";
    Wait(0.6);
}

void MiniGamePlay::FindTheFriend(int wrong) {
    ASSERT_TRUE(WaitForQuestion()) << "the friends never hid";
    for (int i = 0; i < wrong; ++i) {
        const std::string box = BoxName(false);
        ASSERT_TRUE(Tap(box));
        ASSERT_TRUE(WaitUntil([&] { return IsClosed(box); }, 4)) << "a wrong box stayed open";
    }
    ASSERT_TRUE(Tap(BoxName(true)));
    Wait(0.2);
}

}  // namespace tests
