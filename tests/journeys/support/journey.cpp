/*
 * Runs the app inside a test one fixed-length frame at a time and feeds it touches, keys and text.
 * Launch starts the game, and the waits and gestures all step it through WaitFrames, so a
 * journey's game time passes only while it waits or acts. The lookups by name turn an object into
 * a pixel, and the gestures send pixels to InputFeed with frames in between. What DrawFrames and
 * HearSound ask for is read by Launch, so they come before it. Launch also keeps its options and
 * first scene, which Relaunch uses again.
 */
#include "tests/journeys/support/journey.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>

#include "app/startup.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/sound_measures.h"

namespace tests {

namespace {

using namespace std::chrono;

bool IsWithin(const Ref<Object>& hit, const Object& target) { return hit && hit->IsWithin(target); }

}  // namespace

Journey::Journey() = default;

// The game shuts down while its window, and the GL context with it, still exists. Only a window
// this journey opened is closed.
Journey::~Journey() {
    if (running_) Quit();
    if (window_opened_) engine::Window::Close();
}

void Journey::DrawFrames() { draws_ = true; }

void Journey::HearSound() { hears_ = true; }

std::vector<float> Journey::Listen(double seconds) {
    EXPECT_EQ(engine::Audio::Output(), engine::AudioOutput::Loopback) << "nothing listens: call HearSound first";
    // The mix only moves on when rendered, so each frame renders its own share and what a frame starts is heard.
    std::vector<float> heard;
    // Whole samples only can be rendered, so the fraction is carried in owed. At 1/60 s a frame
    // and a rate of 22000, each frame owes 366.67: the first renders 366, the second has 367.33
    // and renders 367. Without the carry the sound would come out shorter than the time played.
    const double per_frame = frame_ * engine::Audio::MixRate();
    double owed = 0;
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / frame_)); ++frame) {
        WaitFrames();
        owed += per_frame;
        const int frames = static_cast<int>(owed);
        owed -= frames;
        const std::vector<float> left = Channel(engine::Audio::RenderMix(frames), 0);
        heard.insert(heard.end(), left.begin(), left.end());
    }
    return heard;
}

void Journey::SavePicture(std::string_view name) {
    const char* folder = std::getenv("JOURNEY_PICTURES");
    // Without a folder or a window this does nothing and fails nothing, so calls can stay in a
    // journey.
    if (!folder || !*folder || !engine::Window::IsOpen()) return;
    const engine::FrameImage frame = engine::Window::ReadFrame();
    engine::Bitmap image{frame.width, frame.height, frame.rgba};
    // GL gives the bottom row first, while a PNG starts at the top.
    image.FlipRows();
    const auto png = engine::EncodePng(image);
    std::string error;
    const std::string file = std::string(folder) + "/" + std::string(name) + ".png";
    EXPECT_TRUE(png && engine::Files::WriteBytes(file, *png, &error)) << file << ": " << error;
}

void Journey::Launch(app::Options options, int first_scene) {
    options_ = std::move(options);
    first_scene_ = first_scene;
    // Replaces any folder the caller put in the options. The folder lives as long as the journey,
    // which is how a save outlasts Quit and is found by the next Launch.
    options_.data_dir = data_folder.path().string();
    // Quit leaves the window open, so a relaunch goes on drawing into the same one.
    if (draws_ && !engine::Window::IsOpen()) {
        window_opened_ = engine::Window::Open(
            {.width = options_.width, .height = options_.height, .vsync = false, .offscreen = true});
        ASSERT_TRUE(window_opened_) << "no GL context could be made offscreen";
    }
    Screen::Resize(options_.width, options_.height);
    // Seed and starting clock are the same at each launch, so runs repeat; a relaunch starts from
    // that time again, not from where the last run ended.
    app::StartGame(options_, {.sound = hears_ ? engine::AudioOutput::Loopback : engine::AudioOutput::Silent,
                              .seed = 7,
                              .wall_start = sys_days{2026y / March / 14} + 9h,
                              .first_scene = first_scene_});
    // Set only once the game has started: when the window check above fails, Launch returns early
    // and leaves nothing for the destructor to quit.
    running_ = true;
    WaitFrames();
}

void Journey::Quit() {
    Application::Shutdown();
    running_ = false;
}

bool Journey::LaunchReturning(const ReturningSave& save, int launch_on, const std::function<bool()>& ready,
                              app::Options options) {
    using Kestrune::SavedData;
    // Passed as a copy, because the second launch below still needs the options.
    Launch(options);
    if (!WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30)) {
        ADD_FAILURE() << "the start screen never came";
        return false;
    }
    SavedData::SetInt("LastSceneLoaded", save.scene);
    if (save.position) {
        std::ostringstream json;
        // A position of 1.5, 0, -2 becomes {"xPos":1.5,"yPos":0,"zPos":-2}.
        json << R"({"xPos":)" << save.position->x << R"(,"yPos":)" << save.position->y << R"(,"zPos":)"
             << save.position->z << "}";
        SavedData::SetJSON("PlayerPosition", json.str());
    }
    if (save.zoom) SavedData::SetInt("ZoomIndex", *save.zoom);
    if (save.mission) {
        SavedData::SetJSON("CurrentMission", R"({"currentMissionIndex":)" + std::to_string(save.mission->index) +
                                                 R"(,"currentObjective":)" + std::to_string(save.mission->objective) +
                                                 "}");
    }
    // Written after the usual keys, so an entry here for "PlayerPosition" or "CurrentMission" has
    // the last word.
    for (const auto& [key, value] : save.json) SavedData::SetJSON(key, value);
    Quit();

    // Only the scene started on changes; "LastSceneLoaded" keeps the saved scene.
    const int scene = launch_on < 0 ? save.scene : launch_on;
    Launch(std::move(options), scene);
    const bool came = WaitUntil(
        [&] { return Scenes::ActiveIndex() == scene && (ready ? ready() : bool(Scenes::FindByName("Player"))); }, 30);
    if (!came) ADD_FAILURE() << "scene " << scene << " never came ready, but " << Scenes::ActiveIndex();
    return came;
}

void Journey::Relaunch() {
    Quit();
    // Launch takes the options by value, so they are copied before it assigns to options_. After
    // LaunchReturning this starts on the scene of its second launch.
    Launch(options_, first_scene_);
}

void Journey::SetFrameTime(double seconds) { frame_ = seconds; }

void Journey::WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Frames step faster than real time: a sound asked for is made by the next frame, as on a quiet machine.
        if (hears_) engine::AudioClip::FinishQueued();
        Application::Frame(frame_);
        if (after_frame) after_frame();
    }
}

// Rounds to the nearest frame: at 1/60 s, 0.4 s is 24 frames and 0.005 s is none.
void Journey::Wait(double seconds) { WaitFrames(static_cast<int>(std::lround(seconds / frame_))); }

// The condition is asked before the first frame and once after each, so one that already holds
// costs no time, and one that keeps state between calls sees every frame once.
bool Journey::WaitUntil(const std::function<bool()>& condition, double max_seconds) {
    for (double waited = 0; !condition(); waited += frame_) {
        if (waited >= max_seconds) return false;
        WaitFrames();
    }
    return true;
}

// The limit is in real time, but game time moves on by a full frame at each turn, so much more or
// less of it than the limit may pass.
bool Journey::WaitForThreads(const std::function<bool()>& condition, double max_real_seconds) {
    const auto deadline = steady_clock::now() + duration<double>(max_real_seconds);
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(1));
        WaitFrames();
    }
    return true;
}

Vec2 Journey::ScreenCenter() const { return Screen::Size() * 0.5f; }

Vec2 Journey::ScreenOf(Vec3 world) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
    return {pixel.x, pixel.y};
}

std::optional<Vec2> Journey::ScreenPositionOf(std::string_view name) {
    const Ref<Object> found = Scenes::FindByName(name);
    if (!found) {
        ADD_FAILURE() << "Nothing called \"" << name << "\" is active";
        return std::nullopt;
    }
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // A RectTransform outside any canvas is looked for through the camera, like a world object.
    if (const Ref<RectTransform> rect = found->Get<RectTransform>(); rect && rect->GetCanvas()) {
        const Vec2 center = rect->ScreenRect().Center();
        if (!screen.Contains(center)) {
            ADD_FAILURE() << "\"" << name << "\" is off screen";
            return std::nullopt;
        }
        // The finger may land on a part of the widget, such as a child object, so a hit anywhere
        // within it counts. No hit at all fails too.
        if (!IsWithin(UiEvents::HitTest(center), *found)) {
            const Ref<Object> hit = UiEvents::HitTest(center);
            ADD_FAILURE() << "\"" << name << "\" is covered by \"" << (hit ? hit->Path() : "nothing tappable") << "\"";
            return std::nullopt;
        }
        return center;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        ADD_FAILURE() << "No camera sees \"" << name << "\"";
        return std::nullopt;
    }
    const Vec3 point = camera->WorldToScreenPoint(found->Position());
    const Vec2 pixel{point.x, point.y};
    // A point behind the camera can still project to a pixel inside the screen, so its depth is
    // checked as well.
    if (point.z <= 0 || !screen.Contains(pixel)) {
        ADD_FAILURE() << "\"" << name << "\" is not in view";
        return std::nullopt;
    }
    if (const Ref<Object> hit = UiEvents::HitTest(pixel)) {
        ADD_FAILURE() << "\"" << name << "\" is behind the widget \"" << hit->Path() << "\"";
        return std::nullopt;
    }
    return pixel;
}

// Asks less than ScreenPositionOf and never fails the test: a covered widget counts, and so does
// one partly off the edge. One reaching from x = -40 to 20 is on screen here, yet Tap refuses it
// because its center is at -10.
bool Journey::IsOnScreen(std::string_view name) {
    const Ref<Object> found = Scenes::FindByName(name);
    if (!found) return false;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    if (const Ref<RectTransform> rect = found->Get<RectTransform>(); rect && rect->GetCanvas()) {
        return screen.Overlaps(rect->ScreenRect());
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 point = camera->WorldToScreenPoint(found->Position());
    return point.z > 0 && screen.Contains({point.x, point.y});
}

bool Journey::Tap(std::string_view name) {
    const auto pixel = ScreenPositionOf(name);
    if (!pixel) return false;
    TapAt(*pixel);
    return true;
}

void Journey::TapSeen(const Object& thing) {
    // Stays empty until the first mesh, so the box holds nothing but drawn parts. A thing without
    // meshes is tapped at its position.
    std::optional<engine::Bounds> seen;
    for (const Ref<engine::MeshRenderer>& mesh : thing.GetAllInChildren<engine::MeshRenderer>()) {
        if (seen) {
            seen->Include(mesh->WorldBounds());
        } else {
            seen = mesh->WorldBounds();
        }
    }
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(seen ? seen->Center() : thing.Position());
    const Ref<Object> cover = UiEvents::HitTest({pixel.x, pixel.y});
    ASSERT_FALSE(cover) << thing.name << " is behind " << cover->Path();
    TapAt({pixel.x, pixel.y});
}

void Journey::TapAt(Vec2 pixel) {
    InputFeed::TouchDown(0, pixel);
    // The frame between press and release lets the game see the pointer down; the one after lets
    // it act on the release before the journey looks.
    WaitFrames();
    InputFeed::TouchUp(0, pixel);
    WaitFrames();
}

void Journey::Hold(Vec2 pixel, double seconds) {
    InputFeed::TouchDown(0, pixel);
    Wait(seconds);
    InputFeed::TouchUp(0, pixel);
    WaitFrames();
}

void Journey::Drag(Vec2 from, Vec2 to, double seconds) {
    InputFeed::TouchDown(0, from);
    WaitFrames();
    // At least one move is sent however short the drag. Half a second at 1/60 s is 30 moves, the
    // last exactly at the end point.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frame_)));
    for (int i = 1; i <= steps; ++i) {
        InputFeed::TouchMove(0, engine::Lerp(from, to, static_cast<float>(i) / steps));
        WaitFrames();
    }
    InputFeed::TouchUp(0, to);
    WaitFrames();
}

bool Journey::DragFrom(std::string_view name, Vec2 to, double seconds) {
    // Only the start is checked; the end may be anywhere, even under a widget.
    const auto pixel = ScreenPositionOf(name);
    if (!pixel) return false;
    Drag(*pixel, to, seconds);
    return true;
}

void Journey::PressKey(Key key) {
    InputFeed::KeyDown(key);
    WaitFrames();
    InputFeed::KeyUp(key);
    WaitFrames();
}

void Journey::Type(std::string text) {
    InputFeed::Type(std::move(text));
    WaitFrames();
}

}  // namespace tests
