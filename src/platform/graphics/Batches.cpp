/*
 * Sorts incoming quads into batches that share a drawing state, reusing a pool whose first `used`
 * entries belong to the current frame.
 */
#include "platform/graphics/Batches.h"

namespace zelto {
namespace {

/// How many batches back a quad looks for one to join.
constexpr std::size_t kLookBack = 12;

}  // namespace

void Batches::Clear(Color newBackground) {
    for (Batch& batch : std::span(pool).first(used)) {
        // A pooled batch would otherwise keep its texture alive.
        batch.texture.reset();
        batch.quads.clear();
    }
    used = 0;
    background = newBackground;
}

std::vector<Quad>& Batches::Search(const Rect& bounds, const Batch::State& state, const TexturePtr& texture) {
    for (std::size_t back = 1; back <= std::min(used, kLookBack); ++back) {
        Batch& batch = pool[used - back];
        if (batch.state == state) {
            batch.bounds = Union(batch.bounds, bounds);
            return batch.quads;
        }
        // Going further back would put this quad under one it may overlap, so a new batch starts
        // instead.
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (used == pool.size()) pool.emplace_back();
    Batch& batch = pool[used++];
    batch.state = state;
    batch.texture = texture;
    batch.bounds = bounds;
    return batch.quads;
}

std::size_t Batches::QuadCount() const {
    std::size_t count = 0;
    for (const Batch& batch : All()) count += batch.quads.size();
    return count;
}

}  // namespace zelto
