#pragma once

// A result that arrives later on the main thread, or an error in its place. Shared by whoever waits on it.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrune::Ads {

template <class T>
class PendingResult {
public:
    bool IsDone() const { return state_->value.has_value() || state_->error; }
    // Rethrows the error in its place; only once done.
    const T& Get() const {
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }
    // Runs now when done, else when it is.
    void Then(std::function<void(const PendingResult&)> next) const {
        if (IsDone()) {
            next(*this);
        } else {
            state_->continuations.push_back(std::move(next));
        }
    }

    void Complete(T value) const {
        state_->value = std::move(value);
        Resume();
    }
    void Fail(std::exception_ptr error) const {
        state_->error = std::move(error);
        Resume();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::function<void(const PendingResult&)>> continuations;
    };

    void Resume() const {
        auto waiting = std::move(state_->continuations);
        for (auto& next : waiting) next(*this);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Completed once, with a value; what waits on it runs then, in the order it began to wait.
using CompletionSignal = PendingResult<bool>;

}  // namespace Kestrune::Ads
