#pragma once

#include <concepts>
#include <functional>

namespace engine {

// Puts statics back when the app shuts down, so that a test can launch it again in the same process. Define one at
// namespace scope in the source file, after the statics. A static Ref needs none: it dies with its target.
//
//   const StaticReset kReset{Podium::wonMatch, Podium::currentPlace};     // back to the values they have now
//   const StaticReset kReset{[] { state = {}; }};
class StaticReset {
public:
    template <class F>
    requires std::is_convertible_v<F, void (*)()>
    explicit StaticReset(F&& reset) { Register(reset); }

    template <class... T>
    explicit StaticReset(T&... statics) {
        (Register([&statics, initial = statics] { statics = initial; }), ...);
    }

    static void RunAll();

private:
    static void Register(std::function<void()> reset);
};

}  // namespace engine
