#pragma once

#include <optional>

#include "platform/graphics/Texture.h"

namespace zelto {

enum class Blend { Alpha, Additive };

/// How a picture or shape is coloured and laid over what is behind it.
struct Paint {
    /// Multiplies the picture, the gradient or the corners' colours.
    Color color = Color::White();
    Blend blend = Blend::Alpha;
    /// From 0 (full colour) to 1 (fully grey).
    float grey = 0;
    /// Texture coordinates outside [0, 1] wrap round.
    bool repeat = false;
};

/// Two colours across a box. Points are shares of the box: (0, 0) is its bottom left, (1, 1) its top right.
struct Gradient {
    enum class Kind { Linear, Radial };

    static Gradient Vertical(Color top, Color bottom) { return {Kind::Linear, top, bottom, {0, 1}, {0, 0}}; }
    static Gradient Horizontal(Color left, Color right) { return {Kind::Linear, left, right, {0, 0}, {1, 0}}; }
    static Gradient Radial(Color inner, Color outer, Vec2 center = {0.5f, 0.5f}, Vec2 radii = {0.5f, 0.5f}) {
        return {Kind::Radial, inner, outer, center, center + radii};
    }
    bool operator==(const Gradient&) const = default;

    Kind kind = Kind::Linear;
    Color from, to;
    /// Linear: where the two colours are reached. Radial: the centre, and a corner of the box around the ellipse.
    Vec2 start{0, 1}, end{0, 0};
};

/// Radii too large for their box are cut to half its shorter side, so a huge one makes a pill or a circle.
struct CornerRadii {
    CornerRadii(float all = 0) : CornerRadii(all, all, all, all) {}
    CornerRadii(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    float Largest() const { return std::max(std::max(topLeft, topRight), std::max(bottomRight, bottomLeft)); }
    bool operator==(const CornerRadii&) const = default;

    float topLeft, topRight, bottomRight, bottomLeft;
};

/// A rectangle with smooth edges, filled with a colour, a gradient, a picture or their product.
struct Box {
    Rect rect;
    CornerRadii radii;
    /// Above 0, only a border this wide, inside the edge, is drawn.
    float stroke = 0;
    /// The edge fades over this distance to either side: a shadow or a glow.
    float blur = 0;
    std::optional<Gradient> gradient;
    TexturePtr texture;
    /// The part of the texture that is shown.
    Rect uv{0, 0, 1, 1};
};

/// A corner of a freely shaped quad.
struct QuadCorner {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color;
};

/// A point of a line, whose width and colour may vary along it.
struct LinePoint {
    Vec2 position{0, 0};
    float width = 1;
    Color color;
};

}  // namespace zelto
