#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/graphics/Affine.h"
#include "platform/graphics/Texture.h"

namespace zelto {

/// What a batch asks of its shader. Each combination is a program of its own, so no pixel pays for what it does not
/// use.
enum ShaderFeature : unsigned {
    kTextured = 1,
    kShaped = 2,
    kGradient = 4,
    kGrey = 8,
    kRoundClip = 16,
    kMasked = 32,
};

/// Lengths are in pixels. Colours are premultiplied; additive ones have no alpha.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Pixel color, gradientColor;
    /// The place relative to the shape's centre, then half the shape's size.
    Vec4 shape{0};
    /// Top left, top right, bottom right, bottom left.
    Vec4 radii{0};
    /// Width of the stroke, sharpness of the edge (1 over its width), greyness, 1 for a radial gradient.
    Vec4 style{0};
    Vec2 gradient{0, 0};
};
using Quad = std::array<Vertex, 4>;

/// The part of the target that may be drawn on, in pixels.
struct Clip {
    Rect bounds;
    /// Whatever lies within this is not affected at all.
    Rect untouched;
    /// `kRoundClip`, `kMasked`, both or neither.
    unsigned features = 0;
    /// From pixels to an upright frame around the rounded shape's centre.
    Affine toShape;
    Vec2 halfSize{0, 0};
    Vec4 radii{0};
    TexturePtr mask;
    Affine toMask;
};

/// Quads that one call can draw.
struct Batch {
    struct State {
        bool operator==(const State&) const = default;

        unsigned features = 0;
        const Texture* texture = nullptr;
        bool repeat = false;
        int clip = 0;
    };

    State state;
    /// Keeps the state's texture alive until it is drawn.
    TexturePtr texture;
    Rect bounds;
    std::vector<Quad> quads;
};

/// A frame's quads, grouped into as few batches as their overlaps allow. Memory is reused from frame to frame.
class Batches {
public:
    /// Drops the quads; the clips stay.
    void Clear(Color newBackground);
    /// Joins an earlier batch of the same state if nothing drawn since lies under `bounds`.
    void Add(const Quad& quad, const Rect& bounds, const Batch::State& state, const TexturePtr& texture) {
        QuadsFor(bounds, state, texture).push_back(quad);
    }
    /// The quads of the batch that `Add` would put a quad into, for the caller to build it there in place.
    std::vector<Quad>& QuadsFor(const Rect& bounds, const Batch::State& state, const TexturePtr& texture) {
        // Most quads join the batch before them, as the quads of a text or of a particle system do.
        if (used > 0 && pool[used - 1].state == state) {
            Batch& batch = pool[used - 1];
            batch.bounds = Union(batch.bounds, bounds);
            return batch.quads;
        }
        return Search(bounds, state, texture);
    }

    std::span<const Batch> All() const { return {pool.data(), used}; }
    std::size_t QuadCount() const;

    Color background = Color::Black();
    /// The first stands for the whole target.
    std::vector<Clip> clips;

private:
    static Rect Union(const Rect& a, const Rect& b) {
        const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
        return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
                std::max(a.y + a.height, b.y + b.height) - bottom};
    }
    std::vector<Quad>& Search(const Rect& bounds, const Batch::State& state, const TexturePtr& texture);

    std::vector<Batch> pool;
    std::size_t used = 0;
};

}  // namespace zelto
