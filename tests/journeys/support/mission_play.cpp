#include "tests/journeys/support/mission_play.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/dialog/tutorial_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/world/quest_arrow/quest_arrow.h"

namespace tests {

namespace {

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

// The river runs along x = 0, crossed by bridges.
constexpr float kRiverBank = 1.5f;
constexpr float kBridges[] = {-16, 0, 14};

bool AcrossTheRiver(Vec3 a, Vec3 b) {
    return a.x * b.x < 0 && std::abs(a.x) > kRiverBank && std::abs(b.x) > kRiverBank;
}

// Where to head for first on the way from one place to another on the map.
Vec3 NextWaypoint(Vec3 from, Vec3 to) {
    // On a bridge: over it to its far end first, clear of its rails.
    for (const float z : kBridges) {
        if (std::abs(from.x) < kRiverBank + 0.5f && std::abs(from.z - z) < 2.5f && std::abs(to.x) > kRiverBank + 1)
            return {to.x > 0 ? 3.5f : -3.5f, 0, z};
    }
    if (!AcrossTheRiver(from, to)) return to;
    const float side = from.x < 0 ? -1.f : 1.f;
    // Over the bridge that makes the walk shortest, as a child who sees the way would go.
    const auto via = [&](float z) {
        return GroundDistance(from, {side * 3.5f, 0, z}) + GroundDistance({-side * 3.5f, 0, z}, to);
    };
    float bridge = kBridges[0];
    for (const float z : kBridges) {
        if (via(z) < via(bridge)) bridge = z;
    }
    // Onto the bridge's near end straight, then over it.
    if (std::abs(from.z - bridge) > 0.8f || std::abs(from.x) > 4) return {side * 3.5f, 0, bridge};
    return {-side * 3.5f, 0, bridge};
}

// How near a doorway the walk keeps off: a step more than where it takes the player in.
float KeepOff(const game::TransitionRadius& door) {
    return (door.radiusMultiplier + 1) * game::TransitionRadius::DISTANCE + 0.9f;
}

// The doorways a walk keeps off: all but those of the thing it goes to, in it or standing where it stands, as the
// garden hut's second doorway does behind its gate.
std::vector<Ref<game::TransitionRadius>> DoorwaysToPass(const Object* going_to) {
    std::vector<Ref<game::TransitionRadius>> doors;
    for (const Ref<game::TransitionRadius>& door : Scenes::FindAll<game::TransitionRadius>()) {
        const Object& doorway = door->object();
        const bool its_own = going_to && (doorway.IsWithin(*going_to) || going_to->IsWithin(doorway) ||
                                          GroundDistance(doorway.Position(), going_to->Position()) < 0.1f);
        if (!its_own) doors.push_back(door);
    }
    return doors;
}

// A doorway walked through on the way would take the player into another scene; one the walk starts by, as on
// coming out of it, only if the way leads nearer to it.
bool NearADoorway(Vec3 from, Vec3 at, const Object* going_to) {
    for (const Ref<game::TransitionRadius>& door : DoorwaysToPass(going_to)) {
        const Vec3 doorway = door->object().Position();
        const float keep_off = KeepOff(*door);
        const float now = GroundDistance(from, doorway), then = GroundDistance(at, doorway);
        if (then < keep_off && (now >= keep_off || then < now)) return true;
    }
    return false;
}

// A doorway that lies on the straight way to `next` is walked round, past its side nearer the way, as a child who
// sees the door goes round it: first to a point clear of it on that side.
Vec3 RoundTheDoorways(Vec3 from, Vec3 next, const Object* going_to) {
    const Vec2 a{from.x, from.z}, b{next.x, next.z};
    for (const Ref<game::TransitionRadius>& door : DoorwaysToPass(going_to)) {
        const Vec2 p{door->object().Position().x, door->object().Position().z};
        const float keep_off = KeepOff(*door);
        // Starting by it or going to somewhere by it, there is no way round.
        if (Length(a - p) < keep_off || Length(b - p) < keep_off || Length(b - a) < 1e-3f) continue;
        const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
        const Vec2 nearest = a + (b - a) * t;
        if (Length(nearest - p) >= keep_off) continue;
        const Vec2 side = Length(nearest - p) > 0.1f ? Normalized(nearest - p) : Normalized(Vec2{b.y - a.y, a.x - b.x});
        const Vec2 clear = p + side * (keep_off + 1);
        return {clear.x, 0, clear.y};
    }
    return next;
}

// On the screen and under no widget, where a tap cannot open a menu.
bool OffTheWidgets(Vec3 ground) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(ground);
    const Vec2 size = Screen::Size();
    return pixel.z > 0 && pixel.x >= 30 && pixel.y >= 30 && pixel.x <= size.x - 30 && pixel.y <= size.y - 30 &&
           !UiEvents::HitTest({pixel.x, pixel.y});
}

// Ground a finger can tap: off the widgets, and with nothing to tap on or drawn solid in front of it or a finger's
// width round it, such as a parked car, a neighbour or a butterfly going by, the water, what the arrow shows or a
// crown.
bool Tappable(Vec3 ground) {
    if (!OffTheWidgets(ground)) return false;
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(ground);
    static const engine::Layer walkable{"Walkable"};
    constexpr float kFinger = 20;
    for (const Vec2& off : {Vec2{0, 0}, Vec2{kFinger, 0}, Vec2{-kFinger, 0}, Vec2{0, kFinger}, Vec2{0, -kFinger}}) {
        const engine::RaycastHit hit = engine::Physics::Raycast(
            Camera::Main()->ScreenPointToRay(Vec2{pixel.x, pixel.y} + off), engine::Physics::kFarthest,
            {.mask = {walkable, engine::Layer("Interactable"), engine::Layer("InteractableNonColidable"),
                      engine::Layer("InteractableTopLayer"), engine::Layer("FishingWater")}});
        if (!hit || hit.collider->object().layer != walkable) return false;
    }
    // Nor ground hidden behind a tree's crown or a house: the finger is on that.
    const engine::Ray ray = Camera::Main()->ScreenPointToRay({pixel.x, pixel.y});
    return !game::ObjectSelector::SolidSeenBefore(ray, Length(ground - ray.origin));
}

// A few units from `from` towards `next`, on ground a finger can tap, turned aside as little as keeps clear of
// doorways; `stuck` taps that moved nothing turn it further, round what stands in the way, and once every clear way
// was tried, round them again.
Vec3 StepTowards(Vec3 from, Vec3 next, const Object* going_to, int stuck) {
    constexpr float kTurns[] = {0, 35, -35, 70, -70, 105, -105, 140, -140, 180};
    const float furthest = std::max(1.5f, std::min(3.5f, GroundDistance(from, next)));
    const Vec3 way = Normalized(Vec3{next.x - from.x, 0, next.z - from.z});
    const auto off_the_doorways = [&](Vec3 to) {
        for (float part = 0.25f; part <= 1; part += 0.25f) {
            if (NearADoorway(from, Lerp(from, to, part), going_to)) return false;
        }
        return true;
    };
    std::vector<Vec3> clear;
    for (const float turn : kTurns) {
        if (clear.size() > static_cast<std::size_t>(stuck)) break;
        const Vec3 turned = engine::AngleAxis(turn, engine::kUp) * way;
        for (float length = furthest; length >= 1.4f; length -= 1) {
            const Vec3 to = from + turned * length;
            if (Tappable(to) && off_the_doorways(to)) {
                clear.push_back(to);
                break;
            }
        }
    }
    if (!clear.empty()) return clear[static_cast<std::size_t>(stuck) % clear.size()];
    // Nothing clear: still off the widgets and the doorways, over whatever stands in front.
    for (const float turn : kTurns) {
        const Vec3 to = from + engine::AngleAxis(turn, engine::kUp) * way * furthest;
        if (OffTheWidgets(to) && off_the_doorways(to)) return to;
    }
    return from + way * furthest;
}

// Counts the taps since the last that brought the player nearer where it heads for, so that a walk blocked, or going
// to and fro, turns further aside. A new waypoint starts the count again: the way to a bridge may lead away from the
// walk's end.
struct StuckCount {
    Vec3 heading{1e9f};
    float best = 1e9f;
    int taps = 0;
    int Update(Vec3 at, Vec3 goal) {
        if (GroundDistance(goal, heading) > 0.5f) {
            heading = goal;
            best = 1e9f;
        }
        const float distance = GroundDistance(at, goal);
        if (distance < best - 0.5f) {
            best = distance;
            taps = 0;
        } else {
            ++taps;
        }
        return taps;
    }
};
std::string TextOf(std::string_view name) {
    const Ref<Object> found = Scenes::FindByName(name);
    const Ref<Text> text = found ? found->Get<Text>() : Ref<Text>();
    return text ? text->GetText() : std::string();
}

}  // namespace

Ref<Object> MissionJourney::Player() { return Scenes::FindByName("Player"); }

std::string MissionJourney::Objective() { return TextOf("MissionObjective"); }

std::string MissionJourney::MissionName() { return TextOf("MissionName"); }

bool MissionJourney::Talking() {
    return game::DialogUI::itself && game::DialogUI::itself->state == game::DialogUI::DIALOG_STATE::ACTIVE;
}

std::string MissionJourney::Line() {
    // The label keeps the last talk's line until this one's first letter is typed, so it must hold still a while.
    const Ref<Text> text = game::DialogUI::itself->m_dialogText;
    std::string last;
    const auto settled = [&] {
        const bool still = !text->GetText().empty() && text->GetText() == last;
        last = text->GetText();
        return still;
    };
    Wait(0.3);
    (void)WaitUntil(settled, 8);
    return last;
}

void MissionJourney::TalkToTheEnd() {
    for (int i = 0; i < 8 && Talking(); ++i) {
        Line();
        ASSERT_TRUE(Tap("DialogNext"));
        Wait(0.3);
    }
    EXPECT_FALSE(Talking()) << "the talk did not end";
}

bool MissionJourney::ArrowShown() { return game::QuestArrow::itself && game::QuestArrow::itself->IsShown(); }

Ref<Object> MissionJourney::ArrowTarget() {
    return ArrowShown() ? game::QuestArrow::itself->ReturnCurrentTarget() : Ref<Object>();
}

void MissionJourney::TapWorld(const Object& thing, float height) {
    TapAt(ScreenOf(thing.Position() + Vec3{0, height, 0}));
}

bool MissionJourney::InClearView(const Object& thing, float height) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(thing.Position() + Vec3{0, height, 0});
    const Vec2 size = Screen::Size();
    const bool on_screen =
        pixel.z > 0 && pixel.x > 60 && pixel.y > 60 && pixel.x < size.x - 60 && pixel.y < size.y - 60;
    return on_screen && !UiEvents::HitTest({pixel.x, pixel.y});
}

bool MissionJourney::BookOpen() {
    return game::UISystem::currentMenuState == game::UISystem::MENU_STATE::COLLECTION_BOOK;
}

void MissionJourney::DismissWhatPopsUp() {
    for (int i = 0; i < 16; ++i) {
        if (Talking()) {
            // Read line by line; someone met on the way who asks to play is told "Not now".
            Line();
            ASSERT_TRUE(Tap(IsOnScreen("DialogNo") ? "DialogNo" : "DialogNext"));
            Wait(0.3);
        } else if (BookOpen()) {
            Wait(0.5);
            TapAt(game::CollectionUI::itself->m_closeButton->object().Get<RectTransform>()->ScreenRect().Center());
            Wait(0.5);
        } else {
            Wait(0.5);
            if (!Talking() && !BookOpen()) return;
        }
    }
    EXPECT_FALSE(Talking()) << "the talk did not end";
}

void MissionJourney::WaitOutTheStep() {
    const auto walking = [] {
        const Ref<Object> player = Player();
        const Ref<game::PlayerController> controller = player ? player->Get<game::PlayerController>() : nullptr;
        using State = game::PlayerController::PLAYER_STATE;
        return controller &&
               (controller->playerState == State::RUNNING_TO_TARGET || controller->playerState == State::RUNNING);
    };
    Wait(0.2);
    (void)WaitUntil([&] { return !walking(); }, 1.5);
    // The view glides after the player a moment longer; a tap picked while it moves lands somewhere else.
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> view = camera ? &camera->object() : nullptr;
    Vec3 last = view ? view->Position() : Vec3{};
    (void)WaitUntil(
        [&] {
            if (!view) return true;
            const bool still = Distance(view->Position(), last) < 0.002f;
            last = view->Position();
            return still;
        },
        1);
}

bool MissionJourney::WalkTo(Vec3 to, float within) {
    StuckCount stuck;
    for (int step = 0; step < 60; ++step) {
        const Ref<Object> player = Player();
        if (!player || ActiveScene() != kMainMap) return false;
        // The last step's wait gave a talk or the book time to come up.
        if (Talking() || BookOpen()) DismissWhatPopsUp();
        if (!player || ActiveScene() != kMainMap) return false;
        const Vec3 from = player->Position();
        if (GroundDistance(from, to) <= within) return true;
        const Vec3 next = RoundTheDoorways(from, NextWaypoint(from, to), nullptr);
        TapAt(ScreenOf(StepTowards(from, next, nullptr, stuck.Update(from, next))));
        WaitOutTheStep();
    }
    return false;
}

bool MissionJourney::Approach(const Ref<Object>& target, float height) {
    StuckCount stuck;
    for (int step = 0; step < 40 && target; ++step) {
        if (InClearView(*target, height)) {
            Wait(0.5);  // the view catches up with the walk, which may put a widget over it
            if (!target || InClearView(*target, height)) break;
        }
        const Ref<Object> player = Player();
        if (!player) return false;
        if (Talking() || BookOpen()) DismissWhatPopsUp();
        const Vec3 from = player->Position();
        const Vec3 next = ActiveScene() == kMainMap
                              ? RoundTheDoorways(from, NextWaypoint(from, target->Position()), target.get())
                              : target->Position();
        TapAt(ScreenOf(StepTowards(from, next, target.get(), stuck.Update(from, next))));
        WaitOutTheStep();
    }
    return target && InClearView(*target, height);
}

void MissionJourney::TalkTo(const Ref<Object>& whom, std::string_view first) {
    ASSERT_TRUE(whom);
    const std::string name = whom->name;
    ASSERT_TRUE(Approach(whom, 0.6f)) << "could not get near " << name << " from scene " << ActiveScene();
    TapWorld(*whom, 0.6f);
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 20)) << "never got to talk to " << name;
    if (!first.empty()) {
        EXPECT_EQ(Line(), first);
    }
    TalkToTheEnd();
}

void MissionJourney::TakeTheReward() {
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("MissionContinue"); }, 10))
        << "no mission-complete card after \"" << MissionName() << "\"";
    Wait(0.5);
    ASSERT_TRUE(Tap("MissionContinue"));
    // A new tool is shown off with a little dance first; a spotlight on the next mission's button holds the player
    // until it is tapped.
    ASSERT_TRUE(WaitUntil(
        [] {
            const Ref<Object> player = Player();
            const bool spotlit = game::TutorialUI::itself && game::TutorialUI::itself->m_fill &&
                                 game::TutorialUI::itself->m_fill->IsActiveSelf();
            return spotlit || (player && player->Get<game::PlayerController>()->playerState !=
                                             game::PlayerController::PLAYER_STATE::CANT_WALK);
        },
        5))
        << "the player cannot move after the reward";
    Wait(0.5);
}

void MissionJourney::ExpectObjective(std::string_view objective, double seconds) {
    ASSERT_TRUE(WaitUntil([&] { return Objective() == objective; }, seconds))
        << "the card says \"" << Objective() << "\", not \"" << objective << "\"";
}

}  // namespace tests
