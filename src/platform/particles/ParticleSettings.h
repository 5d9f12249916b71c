#pragma once

#include <optional>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/graphics/Paint.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

/// A number drawn anew for each particle.
struct FloatRange {
    FloatRange(float constant = 0) : min(constant), max(constant) {}
    FloatRange(float min, float max) : min(min), max(max) {}
    bool operator==(const FloatRange&) const = default;

    float min, max;
};

struct ParticleBurst {
    /// Seconds into each cycle.
    float time = 0;
    int count = 0;
};

/// Where particles are born and which way they leave, in the emitter's local space.
struct EmitterShape {
    enum class Kind {
        /// From a disc, along +z, fanning out by up to `coneAngle`.
        Cone,
        /// From a disc in the xy plane, outwards, within `arc` degrees counter-clockwise from +x.
        Circle,
        /// From a box of size `scale`, along +z.
        Box,
        Sphere,
    };

    Kind kind = Kind::Circle;
    float radius = 0;
    /// The share of the radius, from the rim inwards, in which particles are born.
    float thickness = 1;
    float coneAngle = 0;
    float arc = 360;
    Vec3 scale{1};
    Vec3 offset{0};
    /// If set, particles leave in the xy plane at this many degrees from +x, whatever the kind.
    std::optional<FloatRange> heading;
};

/// How an emitter's scale is found. It scales the shape and the speeds axis by axis, and the particles by its y.
enum class ParticleScaling { Hierarchy, Local };

/// All that a `ParticleSystem` does; any of it may be changed at any time. Times are seconds and angles degrees.
struct ParticleSettings {
    // Playing
    /// The length of one cycle of emission.
    float duration = 1;
    bool loop = true;
    bool playOnActivation = true;
    /// A looping system starts as though it had been running for a while.
    bool prewarm = false;
    int maxParticles = 1000;
    /// Particles stay where they are when the emitter moves.
    bool worldSpace = false;
    ParticleScaling scaling = ParticleScaling::Hierarchy;
    /// The emitter's scale at which the lengths here are world units.
    float referenceScale = 1;

    // Emission
    /// While it is off a playing system goes on playing, but nothing is born.
    bool emissionEnabled = true;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;

    // At birth
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 0;
    FloatRange startSize = 1;
    FloatRange startRotation = 0;
    FloatRange startAngularVelocity = 0;
    /// Each particle takes one of these.
    std::vector<Color> startColors{Color::White()};

    // Over a particle's lifetime
    /// The start colour is multiplied by a blend from the first of these to the second. Their alpha is ignored.
    Color colorAtBirth = Color::White();
    Color colorAtDeath = Color::White();
    /// The shares of the lifetime that it takes to appear and to vanish.
    float fadeIn = 0;
    float fadeOut = 0;
    /// The start size is multiplied by `sizeMultiplier` and by a blend from the first of these to the second.
    float sizeAtBirth = 1;
    float sizeAtDeath = 1;
    float sizeMultiplier = 1;
    /// The size changes quickly at first and then settles, instead of evenly.
    bool easeSize = false;
    /// An acceleration, and a velocity on top of the particle's own; both along the world's axes.
    Vec3 force{0};
    Vec3 velocity{0};
    /// Multiplies the speed at which particles travel.
    float speedModifier = 1;
    /// The share of its velocity that a particle loses in a second.
    float drag = 0;
    /// Degrees a second at which particles in local space circle the emitter's z axis.
    float orbit = 0;

    // Drawing
    /// Without one, particles are plain squares.
    SpritePtr sprite;
    Blend blend = Blend::Alpha;
    /// The greatest size that the effect is meant to be given, for those who set sizes as a share of it.
    float maxParticleSize = 1;
    /// Width over height.
    float aspect = 1;
    /// If set, a particle's x axis points along its travel and is longer by the way it covers in this many seconds.
    std::optional<float> stretch;
    /// Times a second that a particle flips over like a leaf, and that it dims and brightens.
    float tumble = 0;
    float twinkle = 0;
};

}  // namespace zelto
