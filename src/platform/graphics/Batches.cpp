#include "platform/graphics/Batches.h"

namespace zelto {
namespace {

/// How many batches back a quad looks for one to join.
constexpr std::size_t kLookBack = 12;

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

}  // namespace

void Batches::Clear(Color newBackground) {
    for (Batch& batch : std::span(pool).first(used)) {
        batch.texture.reset();
        batch.quads.clear();
    }
    used = 0;
    background = newBackground;
}

void Batches::Add(const Quad& quad, const Rect& bounds, const Batch::State& state, const TexturePtr& texture) {
    for (std::size_t back = 1; back <= std::min(used, kLookBack); ++back) {
        Batch& batch = pool[used - back];
        if (batch.state == state) {
            batch.bounds = Union(batch.bounds, bounds);
            batch.quads.push_back(quad);
            return;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (used == pool.size()) pool.emplace_back();
    Batch& batch = pool[used++];
    batch.state = state;
    batch.texture = texture;
    batch.bounds = bounds;
    batch.quads.push_back(quad);
}

std::size_t Batches::QuadCount() const {
    std::size_t count = 0;
    for (const Batch& batch : All()) count += batch.quads.size();
    return count;
}

}  // namespace zelto
