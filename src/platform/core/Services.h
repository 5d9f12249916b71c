#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace zelto {

namespace detail {
template <class T>
inline T* serviceSlot = nullptr;

void AddService(void (*end)());
[[noreturn]] void FailMissingService(const std::type_info& type);
}  // namespace detail

/// Installs the process-wide `T`, replacing an earlier one. It ends with the `Runtime`.
template <class T>
T& Provide(std::unique_ptr<T> service) {
    detail::AddService([] {
        const std::unique_ptr<T> ending(detail::serviceSlot<T>);
        detail::serviceSlot<T> = nullptr;
    });
    const std::unique_ptr<T> earlier(detail::serviceSlot<T>);
    detail::serviceSlot<T> = service.release();
    return *detail::serviceSlot<T>;
}

/// The process-wide `T`, made on first use unless it was provided. Main thread only.
/// This is the one home of process-wide state: services end with the `Runtime`, the youngest first.
template <class T>
T& Service() {
    if (detail::serviceSlot<T>) [[likely]]
        return *detail::serviceSlot<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_unique<T>());
    } else {
        detail::FailMissingService(typeid(T));
    }
}

/// The process-wide `T` if there is one. Destructors use this, so as not to revive a service that has ended.
template <class T>
T* FindService() {
    return detail::serviceSlot<T>;
}

/// Ends all services, the youngest first. The `Runtime` calls this.
void EndServices();

}  // namespace zelto
