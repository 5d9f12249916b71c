#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/Task.h"

namespace zelto {

/// Lets a fixed number of tasks through at a time, first come first served:
///
///     const auto permit = co_await semaphore.Acquire();
///
/// The slot is free again when the permit ends, so also when a waiting or a holding task is dropped.
class Semaphore {
public:
    /// A place in the line; the first `slots` places hold the semaphore.
    using Permit = std::shared_ptr<const void>;

    explicit Semaphore(std::size_t slots) : line(std::make_shared<Line>(slots)) {}

    auto Acquire() {
        auto permit = std::make_shared<char>();
        line->places.emplace_back(permit);
        return Turn{Until([line = line, place = permit.get()] { return line->Admits(place); }), std::move(permit)};
    }

private:
    struct Line {
        explicit Line(std::size_t slots) : slots(slots) {}

        bool Admits(const void* place) {
            std::erase_if(places, [](const auto& other) { return other.expired(); });
            const auto end = places.begin() + static_cast<std::ptrdiff_t>(std::min(slots, places.size()));
            return std::any_of(places.begin(), end, [&](const auto& other) { return other.lock().get() == place; });
        }

        std::size_t slots;
        std::vector<std::weak_ptr<const void>> places;
    };

    struct Turn : Wait {
        [[nodiscard]] Permit await_resume() { return std::move(permit); }
        Permit permit;
    };

    std::shared_ptr<Line> line;
};

}  // namespace zelto
