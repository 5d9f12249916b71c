#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/graphics/Affine.h"
#include "platform/graphics/Batches.h"
#include "platform/graphics/Paint.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

/// A quad of one colour over the whole of its texture; the corners are in pixels, in the order of `CornersOf`.
struct ColoredQuad {
    std::array<Vec2, 4> corners;
    Color color;
};

/// What drawables paint into; later calls cover earlier ones. It needs no drawing context: it turns the calls into
/// `Batches`, dropping whatever is transparent or out of sight.
///
/// Coordinates are local, y up. The transform takes them to the world, and the view takes the world to pixels.
class DrawList {
public:
    /// Empties the list for a target of `pixels`, and resets view, transform and clips.
    void Begin(Vec2 pixels);
    const Batches& Result() const { return batches; }

    /// Covers the whole target.
    void Fill(Color color);

    /// Set before each drawable: its camera's view, or for an overlay the screen's pixels. Resets the transform.
    void SetView(const glm::mat4& worldToPixels);
    const glm::mat4& View() const { return view; }
    void SetTransform(const glm::mat4& localToWorld);
    void SetTransform(const Affine& localToWorld);
    /// View and transform in one.
    const Affine& ToPixels() const { return toPixels; }
    /// False when nothing inside `rect` could show, given the target and the clips.
    bool IsVisible(const Rect& rect) const;

    void DrawRect(const Rect& rect, Color color) { DrawBox({.rect = rect}, {.color = color}); }
    void DrawBox(const Box& box, const Paint& paint = {});
    /// Stretches the part `uv` of the sprite over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, const CornerRadii& radii = {},
                    const Rect& uv = {0, 0, 1, 1});
    /// Draws the sprite's `border` at `unitsPerPixel` and stretches the rest.
    void DrawNineSlice(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, float unitsPerPixel = 1);
    /// The cheapest call, for particles and glyphs: its edges are not smoothed. The texture may be null.
    void DrawQuad(const std::array<QuadCorner, 4>& corners, const TexturePtr& texture, const Paint& paint = {});
    /// The same with corners that are in pixels already, for what snaps itself to them.
    void DrawQuadInPixels(const std::array<QuadCorner, 4>& corners, const TexturePtr& texture, const Paint& paint = {});
    /// Many such quads at once, as calling `DrawQuadInPixels` for each would draw them but at a fraction of the cost.
    void DrawQuadsInPixels(std::span<const ColoredQuad> quads, const TexturePtr& texture, const Paint& paint = {});
    /// A smooth ribbon through the points. A texture is stretched along it, u = 0 at the first point.
    void DrawLine(std::span<const LinePoint> points, bool loop = false, const TexturePtr& texture = nullptr,
                  const Paint& paint = {});

    /// Until the matching `PopClip`, shows only what is inside the shape, as placed by the present transform.
    /// Of nested rounded clips only the innermost keeps its corners, and of nested masks only the innermost its shape.
    void PushClip(const Rect& rect, const CornerRadii& radii = {});
    /// A clip in the shape of the sprite's alpha, stretched over `rect`.
    void PushMask(const Sprite& sprite, const Rect& rect);
    void PopClip();

private:
    void Add(Quad& quad, unsigned features, const TexturePtr& texture, const Paint& paint);
    Clip& PushBounds(const Rect& pixels);
    const Clip& CurrentClip() const { return batches.clips[clipStack.back()]; }
    bool HidesEverything(const Box& box, const Paint& paint) const;

    Batches batches;
    glm::mat4 view{1};
    Affine toPixels;
    /// Indices into the batches' clips, the innermost last; the first stands for the whole target.
    std::vector<int> clipStack;
};

}  // namespace zelto
