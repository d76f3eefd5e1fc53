/*
 * Plays the tennis game and the gift-box game to their ends, reading the games' own state to know
 * when to act and which box to tap. WaitForPlay comes before WinByDragging. BoxName uses the gift
 * game without checking that it is there, so it is called only once WaitForQuestion has seen the
 * game started.
 */
#include "tests/journeys/support/minigame_play.h"

#include "engine/core/scenes.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/minigames/gift_box/zum_zum.h"

namespace tests {

void MiniGamePlay::WaitForPlay() {
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kTennis && Tennis::itself; }, 10)) << "no court";
    ASSERT_TRUE(WaitUntil(Playing, 8)) << "the countdown never ended";
}

void MiniGamePlay::WinByDragging() {
    // The limit of 40 balls makes a match that is not being won fail below instead of running on.
    for (int ball = 0; ball < 40 && Hearts(OpponentBar()) > 0; ++ball) {
        ASSERT_TRUE(MeetNextBall(true)) << "no ball came after " << ball;
    }
    ASSERT_EQ(Hearts(OpponentBar()), 0) << "the opponent kept its hearts";
    ASSERT_TRUE(WaitUntil([] { return Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::FINISH; }, 10));
}

std::string MiniGamePlay::BoxName(bool holding_the_wanted_one) {
    const Ref<game::ZumZum> game = Scenes::Find<game::ZumZum>();
    for (const Ref<game::ZumGiftBox>& box : game->gift_boxes) {
        // An empty box never counts as holding the friend, so it can be picked as a wrong one.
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
    // BoxName is asked again each frame, so the wait follows the target if it changes.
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
        // The first match is taken each time, so several wrong taps may go to the same box, which
        // must show closed before the next.
        const std::string box = BoxName(false);
        ASSERT_TRUE(Tap(box));
        ASSERT_TRUE(WaitUntil([&] { return IsClosed(box); }, 4)) << "a wrong box stayed open";
    }
    ASSERT_TRUE(Tap(BoxName(true)));
    Wait(0.2);
}

}  // namespace tests
