#pragma once

#include <functional>

namespace engine {

class MainThread {
public:
    static bool IsCurrent();
    // From any thread. Runs early in the next frame, in the order posted.
    static void Post(std::function<void()> work);

private:
    friend class Application;

    static void RunPosted();
};

}  // namespace engine
