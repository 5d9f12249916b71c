#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

namespace zelto {

/// Thrown when an empty `Ref`, or one whose target is gone, is used.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("Use of an object that is absent or was destroyed") {}
};

class Tracked;

/// Tells whether one `Tracked` object is still alive; it may outlive that object. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Tracked* target);
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state && --state->holders == 0) delete state;
    }

    bool IsAlive() const { return state && state->alive; }
    /// True when there was a target and it is gone; false when there never was one.
    bool HasEnded() const { return state && !state->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* state = nullptr;
};

/// Base of whatever a `Ref` can point at, and of whatever can own a subscription or a task.
class Tracked {
public:
    Tracked() { lifeline.state = new Lifeline::State; }
    Tracked(const Tracked&) : Tracked() {}  // A copy is another object, with a life of its own.
    Tracked& operator=(const Tracked&) { return *this; }

    bool IsAlive() const { return lifeline.state->alive; }

protected:
    ~Tracked() { Expire(); }

    /// Makes every reference test false now, ahead of the destructor.
    void Expire() { lifeline.state->alive = false; }

private:
    friend class Lifeline;
    Lifeline lifeline;
};

inline Lifeline::Lifeline(const Tracked* target) {
    if (target) *this = target->lifeline;
}

/// A pointer that tests false once its target is destroyed, and throws `DeadReference` if it is used after that.
/// `T` may be incomplete wherever a `Ref` is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifeline(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.Life()) {}
    /// Refers to an interface of `owner`, for as long as `owner` lives.
    Ref(T* part, const Tracked* owner) : target(part), lifeline(part ? owner : nullptr) {}

    /// The target, or null when it is gone.
    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifeline.IsAlive(); }
    T& operator*() const {
        if (!lifeline.IsAlive()) throw DeadReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// References compare by what `Get` answers, so all dead ones equal null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const Lifeline& Life() const { return lifeline; }

private:
    T* target = nullptr;
    Lifeline lifeline;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
    return [life = Lifeline(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (life.IsAlive()) std::invoke(callback, std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace zelto
