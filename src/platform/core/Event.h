#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace zelto {

/// A list of handlers, called in the order they subscribed. A subscription names its owner and lapses with it.
///
/// While the event is raised its handlers may subscribe (called from the next raise on), unsubscribe (no longer
/// called), raise it again or destroy it. An exception ends only the handler that threw it.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Subscribe(const Tracked* owner, std::function<void(Args...)> handler) {
        Slots changed = Without([](const Slot&) { return false; });
        changed.push_back(std::make_shared<Slot>(Slot{Lifeline(owner), std::move(handler)}));
        slots = std::make_shared<const Slots>(std::move(changed));
    }

    /// Subscribes a member function, which may take all of the event's arguments or none. Its result is dropped.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method]([[maybe_unused]] Args... arguments) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(arguments...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// Subscribes in place of whatever `owner` subscribed before.
    template <class Owner, class Handler>
    void Resubscribe(Owner* owner, Handler handler) {
        Unsubscribe(owner);
        Subscribe(owner, std::move(handler));
    }

    /// Ends all subscriptions of `owner`.
    void Unsubscribe(const Tracked* owner) {
        const Lifeline life(owner);
        slots = std::make_shared<const Slots>(Without([&](const Slot& slot) { return slot.owner == life; }));
    }

    void Clear() {
        slots = std::make_shared<const Slots>(Without([](const Slot&) { return true; }));
    }

    bool HasSubscribers() const {
        return slots && std::any_of(slots->begin(), slots->end(), [](auto& slot) { return slot->owner.IsAlive(); });
    }

    void Raise(Args... arguments) const {
        const auto snapshot = slots;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->owner.IsAlive()) Contain([&] { slot->handler(arguments...); });
        }
    }

private:
    struct Slot {
        Lifeline owner;
        std::function<void(Args...)> handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// Cancels the slots that `ends` picks, also for a raise under way, and answers the live rest.
    template <class Predicate>
    Slots Without(Predicate ends) {
        Slots kept;
        if (!slots) return kept;
        for (const auto& slot : *slots) {
            if (ends(*slot)) slot->owner = {};
            if (slot->owner.IsAlive()) kept.push_back(slot);
        }
        return kept;
    }

    /// Replaced, never edited, so that a raise can walk it without copying.
    std::shared_ptr<const Slots> slots;
};

}  // namespace zelto
