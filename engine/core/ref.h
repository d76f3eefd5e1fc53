#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// Names one Tracked thing. It never comes to name another, even after the memory is reused.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool IsSet() const { return generation != 0; }
    friend auto operator<=>(Handle, Handle) = default;
};

namespace detail {
// The live generation of each slot, kept by ref.cpp: read inline, since every Ref asks it at every use.
struct Generations {
    const std::uint32_t* data = nullptr;
    std::size_t size = 0;
};
extern Generations generations;
}  // namespace detail

inline bool Handle::IsAlive() const {
    return generation != 0 && slot < detail::generations.size && detail::generations.data[slot] == generation;
}

// Base of whatever a Ref may point to or a callback may be bound to: objects, components, and any plain class that
// wants the same safety. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle handle() const { return handle_; }

protected:
    ~Tracked() { Retire(); }

    // Turns every Ref to this false, ahead of the destructor.
    void Retire();

private:
    Handle handle_;
};

[[noreturn]] void ThrowDeadRef();

// The one way to keep hold of an object or component. False once its target is destroyed; dereferencing it then
// throws. T may be only forward-declared where the Ref is declared. Dead and empty refs compare equal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? target->handle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    // Null when empty or dead. For immediate use, never for storing.
    T* get() const { return handle_.IsAlive() ? target_ : nullptr; }
    Handle handle() const { return handle_; }

    explicit operator bool() const { return handle_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle_.IsAlive()) ThrowDeadRef();
        return target_;
    }

    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Handle handle_;
};

}  // namespace engine
