/*
 * Runs one fish as a state machine, stepped once per frame in OnUpdate. An idle fish that sees a
 * resting float claims it through SetFish, turns to it, swims to it and then pecks, reporting each
 * peck with BiteFLoater. The switch itself never enters CATCHING or CATCHED; those arrive through
 * the public state field, for instance during a bite. After CATCHED, Reset puts the fish back at
 * the pose saved in OnStart.
 */
#include "game/minigames/fishing/river_fish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/minigames/fishing/fishing_activity.h"

namespace game {

namespace {

using Fishing = FishingActivity::FISHING_STATE;

constexpr float kArrived = 0.00001f;  // units
// Compared with the cosine of half the angle between two rotations, so 0.999999 means within about
// 0.16 degrees.
constexpr float kAligned = 0.999999f;
constexpr float kPeck = 0.15f;      // units it backs off between pecks
constexpr float kPeckRate = 4.0f;   // bite_timer a second: a peck every π/2 s
constexpr float kZoneInset = 0.5f;  // units kept from the zone's sides
constexpr float kTwoPi = 6.2831853f;

// The absolute value matters because q and -q are the same rotation.
float QuatDot(Quat a, Quat b) { return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w); }

}  // namespace

void RiverFish::OnStart() {
    start_position = object().Position();
    start_rotation = object().Rotation();
    SetToIdle();
}

void RiverFish::SetToIdle() {
    rotate_angle = 0;
    state = FISH_STATE::IDLE_SWIMMING;
}

// Clearing reset_timer gives the next catch its full wait as well.
void RiverFish::Reset() {
    object().SetPosition(start_position);
    object().SetRotation(start_rotation);
    if (fish_obj) fish_obj->SetActive(true);
    SetToIdle();
    reset_timer = 0;
}

// Takes the float's x and z but the fish's starting height, so the chase stays at swimming depth.
// Without an activity the fish is its own target.
Vec3 RiverFish::Target() const {
    const Vec3 floater = fishing_activity ? fishing_activity->GetFloaterPosition() : object().Position();
    return {floater.x, start_position.y, floater.z};
}

Vec3 RiverFish::RepositionToBoundaries(Vec3 point) const {
    const Vec2 centre = fishing_zone.Center();
    // Never negative, because std::clamp needs its low bound not above its high one. A width of 6
    // allows 2.5 units either side of the centre; a width under 1 pins x to the centre.
    const float half = std::max(fishing_zone.width / 2 - kZoneInset, 0.f);
    point.x = std::clamp(point.x, centre.x - half, centre.x + half);
    point.z = std::max(point.z, centre.y - fishing_zone.height / 2);
    return point;
}

void RiverFish::OnUpdate() {
    const float dt = engine::Time::Delta();
    Object& self = object();
    const Vec3 target = Target();
    const auto heading_to_target = [&] {
        const Vec3 to = target - self.Position();
        return engine::LookRotation(Vec3(to.x, 0, to.z));
    };
    switch (state) {
        case FISH_STATE::IDLE_SWIMMING:
            self.SetPosition(self.Position() + self.Forward() * swim_speed * dt);
            // Moving forward while turning gives the circle: 0.5 units/s at 50 degrees/s is a
            // radius of about 0.57 units, one lap in 7.2 s.
            self.SetRotation(engine::AngleAxis(IDLE_TURN * dt, engine::kUp) * self.Rotation());
            // The GetFish check lets one fish at a time claim the float; the others keep circling.
            if (fishing_activity && fishing_activity->state == Fishing::IDLE_FISHING && !fishing_activity->GetFish() &&
                engine::Distance(self.Position(), target) <= NOTICE_DISTANCE) {
                rotate_timer = 0;
                state = FISH_STATE::ROTATE_TO_CATCH;
                fishing_activity->SetFish(this);
            }
            break;
        case FISH_STATE::ROTATE_TO_CATCH: {
            const Quat wanted = heading_to_target();
            self.SetRotation(engine::RotateTowards(self.Rotation(), wanted, CATCH_TURN * dt));
            self.SetPosition(self.Position() + self.Forward() * (2 * swim_speed * dt));
            rotate_timer += dt;
            // At double speed the turning circle is about 0.29 units, and a float inside it could
            // be orbited without end. The snap ends that, and the next test then passes.
            if (rotate_timer > TURN_TIME) self.SetRotation(heading_to_target());
            if (QuatDot(self.Rotation(), heading_to_target()) > kAligned) state = FISH_STATE::GOING_TO_CATCH;
            break;
        }
        case FISH_STATE::GOING_TO_CATCH:
            self.SetPosition(engine::MoveTowards(self.Position(), target, 2 * swim_speed * dt));
            if (engine::Distance(self.Position(), target) < kArrived) {
                state = FISH_STATE::BITING;
                if (fishing_activity) fishing_activity->BiteFLoater();
            }
            break;
        case FISH_STATE::BITING: {
            bite_timer += kPeckRate * dt;
            if (bite_timer >= kTwoPi) {
                bite_timer = 0;
                if (fishing_activity) fishing_activity->BiteFLoater();
                // The bite may have hooked it.
                if (state != FISH_STATE::BITING) break;
            }
            // The offset swings from 0 at the peck to 0.30 units at half cycle, where 1 - cos is
            // 2, and back to 0.
            const Vec3 back = self.Forward() * kPeck * (1 - std::cos(bite_timer));
            self.SetPosition({target.x - back.x, self.Position().y, target.z - back.z});
            break;
        }
        case FISH_STATE::CATCHING:
            rotate_angle += 8 * swim_speed * dt;
            self.SetPosition({target.x + RADIUS * std::sin(rotate_angle), self.Position().y,
                              target.z + RADIUS * std::cos(rotate_angle)});
            // The extra 90 degrees points the fish along the circle: at angle 0 it is on the +z
            // side, moving towards +x.
            self.SetRotation(engine::AngleAxis(rotate_angle * engine::kRadToDeg + 90, engine::kUp));
            break;
        case FISH_STATE::CATCHED:
            reset_timer += dt;
            if (reset_timer > RESET_TIME) Reset();
            break;
    }
    // Applied only when idle, so a fish may leave the zone to reach a float.
    if (state == FISH_STATE::IDLE_SWIMMING && fishing_zone.width > 0 && fishing_zone.height > 0)
        self.SetPosition(RepositionToBoundaries(self.Position()));
}

}  // namespace game
