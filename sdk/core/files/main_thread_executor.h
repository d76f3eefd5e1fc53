#pragma once

// A queue of actions that any thread may fill and the main thread drains every frame, in order. The native tools
// plugin's callbacks come to the game through it. One executor lives on a hidden object from the first scene on.

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace Kestrune {

class MainThreadExecutor : public engine::Component {
public:
    using Action = std::function<void()>;

    // The after-first-scene start-up hook: makes "[MainThreadExecutor]", kept across scene loads.
    static void Init();
    // Main thread. Empty until Init has run.
    static engine::Ref<MainThreadExecutor> Instance();

    // From any thread. False, and the action dropped, while no executor exists.
    static bool Execute(Action _action);

    // Runs every queued action, including those queued meanwhile. An action that throws is logged and ends this
    // frame's drain; the rest run next frame.
    void Drain();

    MainThreadExecutor();
    ~MainThreadExecutor() override;

private:
    struct Queue;

    void OnCreate() override;
    void OnUpdate() override { Drain(); }
    void OnDestroy() override;

    std::shared_ptr<Queue> queue_;
};

}  // namespace Kestrune
