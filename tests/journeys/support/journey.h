#pragma once

// The real app with its real content, headless on an injected clock and seed, in a temporary data folder. A journey
// acts only as a player would: it finds what to touch by its place on the screen, taps, drags and presses keys, waits
// in game time, and asserts what the player sees and what gets saved. Any error in the log that the journey did not
// expect fails it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "tests/journeys/support/scene_indices.h"
#include "tests/support/engine_fixture.h"

namespace tests {

// What a returning player's save holds: the scene the game resumes on and where they stood there, the usual keys,
// and the rarer ones as their JSON ("Inventory", "Buildings").
struct ReturningSave {
    struct Mission {
        int index = 0;
        int objective = 0;
    };
    int scene = kMainMap;
    std::optional<Vec3> position;
    std::optional<int> zoom;
    std::optional<Mission> mission;
    std::map<std::string, std::string> json;
};

class Journey : public testing::Test {
protected:
    Journey();
    ~Journey() override;

    // Starts the app; the options' data folder is always this journey's own. A first scene other than the game's own
    // is for journeys whose way there by taps is not built yet: the desktop can be started on any scene.
    void Launch(app::Options options = {}, int first_scene = -2);
    // Quits as the player would (the quit hooks save) and starts again with the same data folder and options.
    void Relaunch();
    void Quit();
    // A first launch writes the save once the start screen is up, then the game is started again on `launch_on` (the
    // saved scene unless given) and waited for until `ready` holds, by default a "Player" in it. False, with the
    // failure told, when either never came.
    [[nodiscard]] bool LaunchReturning(const ReturningSave& save, int launch_on = -1,
                                       const std::function<bool()>& ready = {}, app::Options options = {});

    // Game time.
    void Wait(double seconds);
    // What a frame lasts from now on: 1/60 s, or longer, as on a machine too busy to keep up.
    void SetFrameTime(double seconds);
    void WaitFrames(int frames = 1);
    // False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double max_seconds = 10);
    // For what comes from another thread, such as a plugin's callbacks: frames run with a real millisecond between
    // them until the condition holds. False after `max_real_seconds`.
    [[nodiscard]] bool WaitForThreads(const std::function<bool()>& condition, double max_real_seconds = 5);

    // Something on screen by its object's name: a widget within its canvas, or a world object seen by the main
    // camera. Fails the test, and gives nothing, when it is not there, is off screen or is covered by something else.
    std::optional<Vec2> ScreenPositionOf(std::string_view name);
    bool IsOnScreen(std::string_view name);

    // A press and release on the thing, a frame apart. False when it could not be tapped.
    bool Tap(std::string_view name);
    void TapAt(Vec2 pixel);
    // Taps the middle of what is drawn of a world object, which no widget may cover.
    void TapSeen(const Object& thing);
    // Holds the pointer down at a place for a while.
    void Hold(Vec2 pixel, double seconds);
    // Moves a pressed pointer from one place to another in straight steps, one a frame.
    void Drag(Vec2 from, Vec2 to, double seconds);
    bool DragFrom(std::string_view name, Vec2 to, double seconds);
    void PressKey(Key key);
    void Type(std::string text);

    // Frames are drawn into a hidden window from the next Launch on, for what needs real pictures (photos). Fails the
    // test when no GL context can be had.
    void DrawFrames();
    // The last drawn frame as JOURNEY_PICTURES/<name>.png, when that folder is set, to look at what a journey saw.
    void SavePicture(std::string_view name);

    // The mix goes to memory from the next Launch on, instead of nowhere, for journeys that listen.
    void HearSound();
    // Runs the game for a while and gives what it sounded like: the left channel, at the mix rate.
    std::vector<float> Listen(double seconds);

    Vec2 ScreenCenter() const;
    // Where the main camera shows a point of the world.
    static Vec2 ScreenOf(Vec3 world);
    const app::Options& options() const { return options_; }

    LogWatch log;
    TempFolder data_folder;
    // Runs after each frame the journey runs, for journeys that watch how the play unfolds.
    std::function<void()> after_frame;

private:
    app::Options options_;
    double frame_ = kFrame;
    int first_scene_ = -2;
    bool running_ = false;
    bool draws_ = false;
    bool hears_ = false;
    bool window_opened_ = false;
};

}  // namespace tests
