#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// Stands in for the owner of a callback whose captures cannot dangle.
inline constexpr struct NoOwner {
} kNoOwner;

// A function that is dropped when its owner dies. Calling an empty or dropped one does nothing.
//
//   Callback<bool> done{*this, &Shop::OnAdFinished};
//   Callback<bool> done{*this, [this, item](bool watched) { ... }};
//   Callback<> done = [] { ... };                     // nothing captured, so no owner is needed
//
// The function may also take no arguments at all.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires std::is_convertible_v<F, void (*)(Args...)> Callback(F function) : function_(function) {}

    template <class F>
    Callback(NoOwner, F function) : function_(Adapt(std::move(function))) {}

    template <std::derived_from<Tracked> Owner, class F>
    Callback(Owner& owner, F function) : owner_(owner.handle()) {
        if constexpr (!std::is_member_function_pointer_v<F>) {
            function_ = Adapt(std::move(function));
        } else if constexpr (std::is_invocable_v<F, Owner&, Args...>) {
            function_ = [&owner, function](Args... args) { (owner.*function)(std::forward<Args>(args)...); };
        } else {
            function_ = [&owner, function](Args...) { (owner.*function)(); };
        }
    }

    explicit operator bool() const { return function_ && (!owner_.IsSet() || owner_.IsAlive()); }
    Handle owner() const { return owner_; }

    void operator()(Args... args) const {
        if (!*this) return;
        auto running = function_;  // the call may replace this very callback
        running(std::forward<Args>(args)...);
    }

private:
    template <class F>
    static auto Adapt(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    Handle owner_;
    std::function<void(Args...)> function_;
};

}  // namespace engine
