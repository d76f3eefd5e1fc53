#include "tools/common/scripted_player.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/core/selection/char_selectable.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/home/clickable_object.h"
#include "game/world/objects/interactable_object.h"

namespace tools {

namespace {

using namespace engine;
using State = game::PlayerController::PLAYER_STATE;

constexpr int kTapHeld = 2;           // frames
constexpr int kDragFrom = 30;         // phase of the cycle
constexpr int kDragTo = 80;           // phase of the cycle
constexpr int kTries = 24;            // candidate points for one tap
constexpr float kShortestWalk = 1.5;  // units: shorter taps barely move the character
constexpr float kReach = 7;           // units from the character a tap may send it
// Units kept between a walk's end or route and a doorway's reach, for the grid path that bends round obstacles.
constexpr float kDoorMargin = 1.2f;
// Units from a doorway's reach at which a character closing in on it is turned away.
constexpr float kDoorGuard = 0.8f;

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

// A character that walks where the ground is tapped: the scene has a tap selector and an active player.
struct Walker {
    Ref<game::ObjectSelector> selector;
    Ref<game::PlayerController> player;
    Ref<Camera> camera;

    explicit operator bool() const { return selector && player && camera; }
    Vec2 At() const { return Ground(player->object().Position()); }
    bool Moving() const {
        return player->playerState == State::RUNNING || player->playerState == State::RUNNING_TO_TARGET;
    }
};

Walker FindWalker() {
    Walker walker{game::ObjectSelector::itself, Scenes::Find<game::PlayerController>(), {}};
    if (game::PlayerCameraController::itself) walker.camera = game::PlayerCameraController::itself->m_camera;
    if (!walker.camera) walker.camera = Camera::Main();
    if (walker.player && !walker.player->object().IsActive()) walker.player = {};
    return walker;
}

struct Doorway {
    Vec2 at;
    float reach = 0;
};

std::vector<Doorway> Doorways() {
    std::vector<Doorway> found;
    for (const Ref<game::TransitionRadius>& doorway : Scenes::FindAll<game::TransitionRadius>()) {
        if (!doorway->IsEnabled() || !doorway->isResponsive) continue;
        // The multiplier has had its one added by the time the doorway checks.
        found.push_back({Ground(doorway->object().Position()),
                         std::max(doorway->radiusMultiplier, 1.f) * game::TransitionRadius::DISTANCE});
    }
    return found;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length_squared = glm::dot(along, along);
    const float t = length_squared > 0 ? std::clamp(glm::dot(point - from, along) / length_squared, 0.f, 1.f) : 0.f;
    return glm::length(point - (from + along * t));
}

// A walk from `from` to `to` ends clear of every doorway and never comes closer to one than it already is.
bool ClearOfDoorways(Vec2 from, Vec2 to, const std::vector<Doorway>& doorways) {
    return std::ranges::all_of(doorways, [&](const Doorway& doorway) {
        const float keep = doorway.reach + kDoorMargin;
        if (glm::length(to - doorway.at) < keep) return false;
        return DistanceToSegment(doorway.at, from, to) >= std::min(keep, glm::length(from - doorway.at)) - 1e-3f;
    });
}

bool OnScreen(Vec2 pixel) {
    const Vec2 size = Screen::Size();
    return pixel.x >= 1 && pixel.y >= 1 && pixel.x < size.x - 1 && pixel.y < size.y - 1;
}

// A button of the HUD or a mini-game's touch button is at the pixel.
bool OverButton(Vec2 pixel) {
    if (const Ref<Object> hit = UiEvents::HitTest(pixel); hit && hit->GetInParents<Selectable>()) return true;
    for (const Ref<game::UITouchButton>& button : Scenes::FindAll<game::UITouchButton>()) {
        if (button->IsEnabled() && button->InBounds(pixel.x, pixel.y)) return true;
    }
    return false;
}

// A thing in the world that acts on taps is the first the camera's ray meets at the pixel.
bool OverTappableThing(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const RaycastHit hit = Physics::Raycast(camera->ScreenPointToRay(pixel));
    if (!hit) return false;
    const Object& object = hit.collider->object();
    return object.GetInParents<game::InteractableObject>() || object.GetInParents<game::ClickableObject>() ||
           object.GetInParents<game::CharSelectable>();
}

// The pixel that walks the character to open ground near it, clear of the doorways, or none.
std::optional<Vec2> GroundTap(const Walker& walker, Vec2 pixel, const std::vector<Doorway>& doorways) {
    if (!OnScreen(pixel) || UiEvents::HitTest(pixel) || OverButton(pixel)) return std::nullopt;
    const Ray ray = walker.selector->ScreenToWorld(pixel);
    if (Physics::Raycast(ray, game::ObjectSelector::RAY_LENGTH, {.mask = Layer("InteractableTopLayer")})) {
        return std::nullopt;
    }
    const RaycastHit hit =
        Physics::Raycast(ray, game::ObjectSelector::RAY_LENGTH, {.mask = walker.selector->combinedLayerMask});
    if (!hit || hit.collider->object().layer.Index() != Layer("Walkable").Index()) return std::nullopt;
    if (!walker.selector->CheckIfClickIsInZone(hit.point)) return std::nullopt;
    const Vec2 from = walker.At();
    const float walk = glm::length(Ground(hit.point) - from);
    if (walk < kShortestWalk || walk > kReach || !ClearOfDoorways(from, Ground(hit.point), doorways)) {
        return std::nullopt;
    }
    return pixel;
}

Vec2 RandomPixel(RandomStream& random) {
    const Vec2 size = Screen::Size();
    return {random.Float(0.15f, 0.85f) * size.x, random.Float(0.2f, 0.8f) * size.y};
}

Vec2 Circle(int frame) {
    const float angle = static_cast<float>(frame) * 0.05f;
    return Screen::Size() * 0.5f + Vec2{std::cos(angle), std::sin(angle)} * (Screen::Size().y * 0.25f);
}

}  // namespace

void ScriptedPlayer::Tap(Vec2 at) {
    fed_ = true;
    tap_ = at;
    tap_up_at_ = frame_ + kTapHeld;
    ++taps_;
    InputFeed::TouchDown(0, tap_);
}

void ScriptedPlayer::Play(int frame) {
    frame_ = frame;
    fed_ = false;
    if (tap_up_at_ == frame) {
        InputFeed::TouchUp(0, tap_);
        tap_up_at_ = -1;
        fed_ = true;
    }
    const int phase = frame % kCycle;
    if (phase == 0 && tap_up_at_ < 0 && !dragging_) {
        const Walker walker = FindWalker();
        const std::vector<Doorway> doorways = walker ? Doorways() : std::vector<Doorway>{};
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 pixel = RandomPixel(random_);
            if (walker) {
                if (const auto tap = GroundTap(walker, pixel, doorways)) {
                    Tap(*tap);
                    break;
                }
            } else if (!OverButton(pixel) && !OverTappableThing(pixel)) {
                Tap(pixel);
                break;
            }
        }
    }
    PlayDrag(phase, frame);
    KeepOutOfDoorways();
}

void ScriptedPlayer::PlayDrag(int phase, int frame) {
    if (phase == kDragFrom) {
        if (tap_up_at_ < 0 && !OverButton(Circle(frame))) {
            drag_at_ = Circle(frame);
            dragging_ = true;
            fed_ = true;
            InputFeed::TouchDown(0, drag_at_);
        }
        return;
    }
    if (!dragging_ || phase <= kDragFrom) return;
    // Lifted before it would pass over a button, as a release there could press it.
    if (phase >= kDragTo || OverButton(Circle(frame))) {
        InputFeed::TouchUp(0, drag_at_);
        dragging_ = false;
        fed_ = true;
        return;
    }
    drag_at_ = Circle(frame);
    InputFeed::TouchMove(0, drag_at_);
}

void ScriptedPlayer::KeepOutOfDoorways() {
    const Walker walker = FindWalker();
    if (!walker) {
        last_at_.reset();
        return;
    }
    const Vec2 at = walker.At();
    const Vec2 step = last_at_ ? at - *last_at_ : Vec2{};
    last_at_ = at;
    if (!walker.Moving() || fed_) return;
    const std::vector<Doorway> doorways = Doorways();
    const auto closing = std::ranges::find_if(doorways, [&](const Doorway& doorway) {
        return glm::length(at - doorway.at) < doorway.reach + kDoorGuard && glm::dot(step, doorway.at - at) > 0;
    });
    if (closing == doorways.end()) return;
    if (dragging_) {
        InputFeed::TouchUp(0, drag_at_);
        dragging_ = false;
        return;
    }
    if (tap_up_at_ >= 0) return;
    // A tap on the ground away from the doorway, turned a little either way when that spot will not do.
    const Vec2 away = glm::normalize(at - closing->at + Vec2{1e-4f, 0});
    for (const float turn : {0.f, 0.6f, -0.6f, 1.2f, -1.2f}) {
        const Vec2 direction{away.x * std::cos(turn) - away.y * std::sin(turn),
                             away.x * std::sin(turn) + away.y * std::cos(turn)};
        for (const float distance : {3.f, 2.f}) {
            const Vec2 spot = at + direction * distance;
            const Vec3 screen = walker.camera->WorldToScreenPoint({spot.x, 0, spot.y});
            if (screen.z <= 0) continue;
            if (const auto tap = GroundTap(walker, {screen.x, screen.y}, doorways)) {
                Tap(*tap);
                return;
            }
        }
    }
}

}  // namespace tools
