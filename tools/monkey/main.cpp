// monkey [--seed N] [--frames N] [--scene NAME]   (a room given is played as if the player had left off there)
//
// Plays the game headless like a restless child: taps (mostly on things that can be tapped), drags, double taps,
// pauses and relaunches, at random from the seed. It learns which widgets lead out of their scene and leaves them
// alone while a visit is young. It prints the scenes it reached and exits with 1 when an error was logged or when the
// player was left for 30 seconds with nothing to tap and no character able to walk.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_events.h"
#include "game/core/manager/scene_list.h"
#include "game/core/player/player_controller.h"
#include "game/core/selection/char_selectable.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/world/home/clickable_object.h"
#include "game/world/objects/interactable_object.h"
#include "tools/common/offscreen.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace engine;
using State = game::PlayerController::PLAYER_STATE;

constexpr double kFrame = 1.0 / 60;
constexpr int kStuckFrames = 30 * 60;
// A visit this young leaves alone the widgets that lead out of the scene, and a lone widget not yet seen to keep the
// player in it (most often the way on), so that a scene with its way out in plain sight is played for a while.
constexpr long kYoungVisitFrames = 15 * 60;
// A scene change this soon after a widget's tap is taken for its doing; none, for the widget's keeping the player in.
constexpr long kTapSettleFrames = 5 * 60;

struct Settings {
    std::uint64_t seed = 1;
    long frames = 20000;
    int scene = -2;

    std::string Command(long up_to) const {
        std::string command = fmt::format("monkey --seed {} --frames {}", seed, up_to);
        if (scene != -2) command += fmt::format(" --scene {}", Scenes::NameOf(scene));
        return command;
    }
};

// Where the play is, for the line that lets a failed run be repeated, even from a sanitizer's report.
struct Whereabouts {
    const Settings* settings = nullptr;
    long frame = 0;
    char scene[64] = {};

    void Print() const {
        if (!settings) return;
        fmt::print(stderr, "monkey: failed in {} near frame {}; repeat with: {}\n", scene, frame,
                   settings->Command(frame + 1000));
    }
};
Whereabouts whereabouts;

// Errors as they are logged, from any thread.
class ErrorWatch {
public:
    ErrorWatch() {
        Log::SetSink([this](const LogLine& line) {
            // Warnings and errors are marked, so that a long run's log can be searched for them.
            const char* mark = line.level == LogLevel::Info      ? ""
                               : line.level == LogLevel::Warning ? "warning: "
                                                                 : "error: ";
            if (line.trace.empty()) {
                fmt::print(stderr, "{}{}\n", mark, line.message);
            } else {
                fmt::print(stderr, "{}{} ({})\n", mark, line.message, line.trace);
            }
            if (line.level == LogLevel::Error || line.level == LogLevel::Exception) {
                const std::lock_guard lock(mutex_);
                errors_.push_back(line.message);
            }
        });
    }
    ~ErrorWatch() { Log::SetSink({}); }

    std::vector<std::string> Errors() const {
        const std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
};

// A widget a tap would reach: where, and its path, by which the monkey remembers what the tap did.
struct Widget {
    Vec2 at;
    std::string path;
};

std::vector<Widget> TappableWidgets() {
    std::vector<Widget> found;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const Ref<Selectable>& selectable : Scenes::FindAll<Selectable>()) {
        if (!selectable->IsInteractable() || !selectable->IsEnabled()) continue;
        const Ref<RectTransform> rect = selectable->object().Get<RectTransform>();
        if (!rect || !rect->GetCanvas()) continue;
        const Vec2 center = rect->ScreenRect().Center();
        if (!screen.Contains(center)) continue;
        const Ref<Object> hit = UiEvents::HitTest(center);
        if (hit && hit->IsWithin(selectable->object())) found.push_back({center, selectable->object().Path()});
    }
    return found;
}

// Where a tap would land on a thing in the world that acts on taps: in view, not under the HUD, and the first thing
// the camera's ray meets there.
void AddWorldTarget(const Camera& camera, const Object& target, std::vector<Vec2>& found) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>()) {
        if (!collider->IsEnabled() || !collider->IsInWorld()) continue;
        const Vec3 at = camera.WorldToScreenPoint(collider->WorldBounds().Center());
        const Vec2 pixel{at.x, at.y};
        if (at.z <= 0 || !screen.Contains(pixel) || UiEvents::HitTest(pixel)) continue;
        const RaycastHit hit = Physics::Raycast(camera.ScreenPointToRay(pixel));
        if (hit && hit.collider->object().IsWithin(target)) {
            found.push_back(pixel);
            return;
        }
    }
}

template <class Tappable>
void AddWorldTargets(const Camera& camera, std::vector<Vec2>& found) {
    for (const Ref<Tappable>& tappable : Scenes::FindAll<Tappable>()) {
        if (tappable->IsEnabled()) AddWorldTarget(camera, tappable->object(), found);
    }
}

std::vector<Vec2> TappableInWorld() {
    std::vector<Vec2> found;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return found;
    AddWorldTargets<game::InteractableObject>(*camera, found);
    AddWorldTargets<game::ClickableObject>(*camera, found);
    // The gift picker's presents and the gift game's boxes answer taps of their own.
    AddWorldTargets<game::CharSelectable>(*camera, found);
    AddWorldTargets<game::ZumGiftBox>(*camera, found);
    return found;
}

bool PlayerCanWalk() {
    const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
    if (!player) return false;
    switch (player->playerState) {
        case State::RUNNING:
        case State::RUNNING_TO_TARGET:
        case State::IDLE:
        case State::DRIVING:
        case State::RUNNING_IN_PLACE: return true;
        default: return false;
    }
}

class Monkey {
public:
    explicit Monkey(const Settings& settings) : settings_(settings), random_(settings.seed) {}

    int Play() {
        Start();
        long stuck = 0;
        while (frame_ < settings_.frames) {
            const int took = Act();
            frame_ += took;
            visit_frames_ += took;
            const std::string scene = Scenes::ActiveName();
            if (!scene.empty()) visits_[scene] += took;
            LearnFromTap(scene);
            if (scene != last_scene_) {
                fmt::print("frame {}: {}\n", frame_, scene);
                std::fflush(stdout);  // seen as it happens, and kept when a sanitizer ends the run
                last_scene_ = scene;
                visit_frames_ = 0;
                stuck = 0;
            }
            whereabouts.frame = frame_;
            *fmt::format_to_n(whereabouts.scene, sizeof whereabouts.scene - 1, "{}", scene).out = '\0';
            stuck = TappableWidgets().empty() && TappableInWorld().empty() && !PlayerCanWalk() ? stuck + took : 0;
            if (stuck >= kStuckFrames) {
                fmt::print(stderr, "monkey: stuck in {} for 30 s: nothing to tap and no one can walk\n", scene);
                failed_ = true;
                break;
            }
            if (!errors_.Errors().empty()) {
                failed_ = true;
                break;
            }
        }
        Application::Shutdown();
        Report();
        if (failed_) whereabouts.Print();
        return failed_ ? 1 : 0;
    }

private:
    void Start() {
        using namespace std::chrono;
        app::Options options;
        options.data_dir = data_.path().string();
        Screen::Resize(1280, 720);
        // A relaunch opens as the game does, from its first scene, and resumes from the save.
        app::StartGame(options, {.seed = settings_.seed + static_cast<std::uint64_t>(launches_),
                                 .wall_start = sys_days{2026y / June / 20} + 10h,
                                 .first_scene = launches_ == 0 ? settings_.scene : -2});
        if (launches_ == 0) LeaveOffIn(settings_.scene);
        ++launches_;
    }

    // A fresh install resumes where the player left off, which is the car chooser; a chosen room is played as if
    // the player had left off there. Activities and pickers are never where one left off: the town led to them.
    static void LeaveOffIn(int index) {
        using Scene = game::SceneList::SCENE_INDEX;
        const auto scene = EnumFromInt<Scene>(index);
        if (!scene) return;
        const std::vector<Scene>& passing = game::SceneList::ReturnScenesWhereNotToInterrupt();
        const bool kept = std::find(passing.begin(), passing.end(), *scene) == passing.end();
        game::SceneList::SetSceneData({.isSet = true, .lastSceneIndex = kept ? *scene : Scene::MAIN_MAP});
        Scenes::Load(index);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Application::Frame(kFrame);
    }

    void TapAt(Vec2 pixel) {
        InputFeed::TouchDown(0, pixel);
        Frames(1);
        InputFeed::TouchUp(0, pixel);
        Frames(1);
    }

    Vec2 AnyPixel() {
        const Vec2 size = Screen::Size();
        return {random_.Float(0, size.x - 1), random_.Float(0, size.y - 1)};
    }

    static std::string Key(const std::string& scene, const std::string& widget) { return scene + ":" + widget; }

    // What the last widget tap did, once it is plain.
    void LearnFromTap(const std::string& scene) {
        if (tapped_.widget.empty()) return;
        const std::string key = Key(tapped_.scene, tapped_.widget);
        if (scene != tapped_.scene) {
            if (frame_ - tapped_.frame <= kTapSettleFrames) {
                ways_out_.insert(key);
                stays_.erase(key);
            }
            tapped_ = {};
        } else if (frame_ - tapped_.frame > kTapSettleFrames) {
            if (!ways_out_.contains(key)) stays_.insert(key);
            tapped_ = {};
        }
    }

    std::vector<Widget> Choosable(std::vector<Widget> widgets) const {
        if (visit_frames_ >= kYoungVisitFrames) return widgets;
        const std::string scene = Scenes::ActiveName();
        std::erase_if(widgets, [&](const Widget& widget) { return ways_out_.contains(Key(scene, widget.path)); });
        if (widgets.size() == 1 && !stays_.contains(Key(scene, widgets[0].path))) widgets.clear();
        return widgets;
    }

    bool TapWidget() {
        const std::vector<Widget> widgets = Choosable(TappableWidgets());
        if (widgets.empty()) return false;
        const Widget& widget = widgets[random_.Int(0, static_cast<int>(widgets.size()))];
        tapped_ = {Scenes::ActiveName(), widget.path, frame_};
        TapAt(widget.at);
        return true;
    }

    bool TapInWorld() {
        const std::vector<Vec2> targets = TappableInWorld();
        if (targets.empty()) return false;
        TapAt(targets[random_.Int(0, static_cast<int>(targets.size()))]);
        return true;
    }

    // One action and the frames it took.
    int Act() {
        const float pick = random_.Float(0, 1);
        if (pick < 0.45f) {
            // Widgets first, or things in the world first; the other kind when there is none of the first.
            const bool tapped = pick < 0.3f ? TapWidget() || TapInWorld() : TapInWorld() || TapWidget();
            if (!tapped) TapAt(AnyPixel());
            const int rest = random_.Int(1, 40);
            Frames(rest);
            return 2 + rest;
        }
        if (pick < 0.65f) {
            TapAt(AnyPixel());
            const int rest = random_.Int(1, 90);
            Frames(rest);
            return 2 + rest;
        }
        if (pick < 0.8f) {
            const Vec2 from = AnyPixel(), to = AnyPixel();
            const int steps = random_.Int(5, 90);
            InputFeed::TouchDown(0, from);
            Frames(1);
            for (int i = 1; i <= steps; ++i) {
                InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(i) / steps));
                Frames(1);
            }
            InputFeed::TouchUp(0, to);
            Frames(1);
            return steps + 2;
        }
        if (pick < 0.86f) {
            const Vec2 at = AnyPixel();
            TapAt(at);
            TapAt(at);
            return 4;
        }
        if (pick < 0.9f) {
            Application::SetFocused(false);
            Application::SetPaused(true);
            const int away = random_.Int(1, 120);
            Frames(away);
            Application::SetPaused(false);
            Application::SetFocused(true);
            return away;
        }
        if (pick < 0.905f) {
            tapped_ = {};
            Application::Shutdown();
            Start();
            return 1;
        }
        const int rest = random_.Int(10, 240);
        Frames(rest);
        return rest;
    }

    void Report() {
        fmt::print("seed {}, {} launches; scenes reached:\n", settings_.seed, launches_);
        for (const auto& [scene, frames] : visits_) fmt::print("  {} ({} frames)\n", scene, frames);
        for (const std::string& error : errors_.Errors()) fmt::print(stderr, "monkey: error logged: {}\n", error);
    }

    Settings settings_;
    RandomStream random_;
    tools::ScratchData data_;
    ErrorWatch errors_;
    std::map<std::string, long> visits_;
    std::string last_scene_;
    long frame_ = 0;
    long visit_frames_ = 0;
    struct {
        std::string scene, widget;
        long frame = 0;
    } tapped_;
    std::set<std::string> ways_out_, stays_;  // widgets by Key

    int launches_ = 0;
    bool failed_ = false;
};

bool ParseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") {
            const auto seed = ParseInt(value);
            if (!seed || *seed < 0) return false;
            settings.seed = static_cast<std::uint64_t>(*seed);
        } else if (flag == "--frames") {
            const auto frames = ParseInt(value);
            if (!frames || *frames <= 0) return false;
            settings.frames = *frames;
        } else if (flag == "--scene") {
            const auto index = ParseInt(value);
            settings.scene = index ? *index : Scenes::IndexOf(value);
            if (Scenes::NameOf(settings.scene).empty()) {
                fmt::print(stderr, "monkey: no scene is called {}\n", value);
                return false;
            }
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ParseArguments(argc, argv, settings)) {
        fmt::print(stderr, "Usage: monkey [--seed N] [--frames N] [--scene NAME]\n");
        return 2;
    }
    whereabouts.settings = &settings;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { whereabouts.Print(); });
#endif
    fmt::print("{}\n", settings.Command(settings.frames));
    return Monkey(settings).Play();
}
