#pragma once

#include <span>
#include <vector>

#include "platform/core/Random.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Drawable.h"
#include "platform/particles/ParticleSettings.h"

namespace zelto {

template <class T>
class Fields;

/// Position and velocity are in the world for a system in world space, otherwise in the emitter's local space.
struct Particle {
    float Age() const { return startLifetime - remainingLifetime; }

    Vec3 position{0};
    Vec3 velocity{0};
    float rotation = 0;
    float angularVelocity = 0;
    float startSize = 1;
    Color startColor;
    float startLifetime = 1;
    float remainingLifetime = 1;
    /// From 0 to 1; keeps particles from tumbling and twinkling in step.
    float phase = 0;
};

/// Emits, moves and draws particles, in game time, after the frame's updates. They always face the viewer.
/// Deactivating its node stops and clears it; disabling only the component hides and pauses it.
class ParticleSystem final : public Drawable {
public:
    /// As a layout element it is drawn among the widgets: `<ParticleSystem preset="Particles/Windows/Confetti"/>`.
    static void Describe(Fields<ParticleSystem>& layout);

    ParticleSystem();

    // These three act on the systems of all active nodes below this one too.

    /// Starts a cycle of emission, unless one is under way.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();

    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    /// The live particles, oldest first, to read and to change. Valid until the next late update.
    std::span<Particle> Particles() { return particles; }

    /// From now on `other`'s `emissionEnabled` holds here too, in place of this system's own: the layers of one
    /// effect are switched together.
    void FollowEmissionOf(ParticleSystem& other) { leader = other; }

    void Draw(DrawList& list) override;

    ParticleSettings settings;

private:
    /// Takes the emitter's local space to the world.
    struct Frame {
        glm::mat3 axes;
        Vec3 origin;
        float sizeScale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Frame CurrentFrame() const;
    void StartCycle();
    void Advance(float seconds, const Frame& frame);
    void Move(float seconds, const Frame& frame);
    void RunEmission(float seconds, const Frame& frame);
    /// Adds particles, born evenly over the last `spread` seconds.
    void Emit(float count, float spread, const Frame& frame);
    float Pick(FloatRange range) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    /// Reused from frame to frame by `Draw`.
    std::vector<ColoredQuad> quads;
    Random random;
    Ref<ParticleSystem> leader;
    bool emitting = false;
    bool justStarted = false;
    bool awaitsActivation = true;
    float cycleTime = 0;
    /// The part of a particle that the rate has earned so far.
    float owed = 0;
    Vec3 lastOrigin{0};
};

}  // namespace zelto
