#pragma once

// Playing a tennis match by drags, for journeys that start it from any base: the ball's landing marker, the hearts of
// both bars, and moving the player under the next ball or away from it.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/tennis/tennis_player.h"
#include "game/minigames/ui/player_health_manager.h"
#include "tests/journeys/support/journey.h"

namespace tests {

template <class Base>
class TennisPlay : public Base {
protected:
    using Tennis = game::Tennis;

    static Vec2 OnScreen(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    static Ref<Object> Marker() { return Scenes::FindByName("BallTarget", Search::IncludeInactive); }
    static int Hearts(const Ref<game::PlayerHealth>& bar) { return bar ? bar->ReturnHealth() : -1; }
    static Ref<game::PlayerHealth> PlayerBar() { return Tennis::itself->ReturnPlayer()->ReturnHealth(); }
    static Ref<game::PlayerHealth> OpponentBar() { return Tennis::itself->ReturnOpponent()->ReturnHealth(); }
    static bool Playing() {
        return Tennis::itself && Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::GAMEPLAY;
    }

    // Waits for the next ball coming to the player's side and drags the player under it, or to the far side of the
    // court from it. False when no ball came; true at once when the match is over, since then none comes.
    bool MeetNextBall(bool reach) {
        if (!this->WaitUntil([] { return Marker()->IsActive() || Hearts(OpponentBar()) == 0 || !Playing(); }, 12))
            return false;
        if (Hearts(OpponentBar()) == 0 || !Marker()->IsActive()) return true;
        const Vec3 landing = Marker()->Position();
        const Ref<Object> player = Scenes::FindByName("Player");
        const float x = reach ? landing.x : (landing.x > 0 ? -2.6f : 2.6f);
        const Vec2 to = OnScreen({x, 0, Tennis::PLAYER_Z - 0.6f});
        this->Drag(OnScreen(player->Position() + Vec3{0, 0, -0.6f}), to, 0.25);
        this->Hold(to, 0.9);
        return this->WaitUntil([] { return !Marker()->IsActive(); }, 6);
    }
};

}  // namespace tests
