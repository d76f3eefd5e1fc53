#pragma once

// A value that tells its listeners when it changes. The owner keeps it; handlers may subscribe from any thread.

#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::Utils {

template <class T>
class Observable {
public:
    Observable(T initial = {}) : privateValue(std::move(initial)) {}

    const T& Value() const { return privateValue; }
    // An equal value changes nothing and raises nothing.
    void SetValue(T value) {
        if (value == privateValue) return;
        privateValue = std::move(value);
        OnValueChanged.Invoke(privateValue);
    }

    ConcurrentEvent<const T&> OnValueChanged;

private:
    T privateValue;
};

}  // namespace Kestrune::Utils
