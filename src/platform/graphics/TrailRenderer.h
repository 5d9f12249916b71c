#pragma once

#include <deque>

#include "platform/graphics/Ribbon.h"

namespace zelto {

/// A ribbon along the way its node has lately come. It starts at the node.
class TrailRenderer final : public Ribbon {
public:
    /// The seconds of game time for which a piece of the trail stays.
    float Lifetime() const { return lifetime; }
    void SetLifetime(float seconds) { lifetime = seconds; }
    std::size_t PointCount() const { return marks.size(); }
    void Clear();

    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override;

    float lifetime = 0.5f;
    /// The newest first.
    std::deque<Mark> marks;
};

}  // namespace zelto
