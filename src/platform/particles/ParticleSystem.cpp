/*
 * Simulates and draws particles on the CPU. `StartCycle` only raises flags; `LateUpdate` then
 * advances the system by the frame's time, where `Move` ages and shifts the living particles
 * before `RunEmission` has `Emit` add new ones. `Draw` turns the survivors into quads in pixels.
 * Particles are kept in the emitter's local space or, with `worldSpace`, in world space with the
 * emitter's axes applied at birth, and the steps that touch positions or velocities must respect
 * which it is. `lastOrigin` carries the emitter's place from one step to the next.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Services.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

// `RunEmission` goes round once per cycle, so a duration of zero would keep it from ever using up
// its time.
constexpr float kShortestCycle = 0.05f;
constexpr int kPrewarmSteps = 30;

/// Seeds the systems, so that effects neither repeat each other nor disturb the game's own chance.
struct ParticleSeeds {
    // Shared by the systems: each takes one number from it as the seed of its own generator.
    Random random;
};

/// 0 for what is negative or not a number.
float AtMost(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// `Direction` to within a thousandth at a fraction of its cost, by refined parabolas; enough for drawing.
Vec2 RoughDirection(float turns) {
    const auto sine = [](float turn) {
        constexpr float kRounder = 12582912;  // Adding and taking away 1.5 * 2^23 leaves the nearest whole number.
        // Leaves x between -0.5 and 0.5 turns, so whole turns drop out. The trick needs turns
        // below 2^22 in size and strict float arithmetic; under fast-math rules the constant could
        // cancel out and the rounding be lost.
        const float x = turn - ((turn + kRounder) - kRounder);
        // The parabola meets the sine at 0, a quarter and half a turn, and the next line pulls it
        // closer in between: a twelfth of a turn gives 0.556 here and 0.5 after it.
        const float parabola = 8 * x - 16 * x * std::abs(x);
        return parabola + 0.225f * (parabola * std::abs(parabola) - parabola);
    };
    return {sine(turns + 0.25f), sine(turns)};
}

struct Birth {
    Vec3 position, direction;
};

Birth DrawBirth(const EmitterShape& shape, Random& random) {
    const Vec2 outwards = Direction(glm::radians(shape.arc) * random.Value());
    const float inner = 1 - Clamp01(shape.thickness);
    // The root spreads births evenly over the area of the ring instead of crowding them at its
    // inner side. A thickness of 0.25 draws from 0.5625 to 1, which gives 0.75 to 1 of the radius.
    const float out = std::sqrt(random.Range(inner * inner, 1.0f));
    switch (shape.kind) {
        case EmitterShape::Kind::Cone: {
            // The lean grows from the centre to the rim: with a `coneAngle` of 30, a particle born
            // halfway out leaves at 15 degrees from +z.
            const Vec2 lean = Direction(glm::radians(shape.coneAngle) * out);
            return {Vec3(outwards * out * shape.radius, 0), Vec3(outwards * lean.y, lean.x)};
        }
        case EmitterShape::Kind::Circle: return {Vec3(outwards * out * shape.radius, 0), Vec3(outwards, 0)};
        // A unit cube about the origin; `Emit` multiplies it by the shape's `scale`.
        case EmitterShape::Kind::Box: return {Vec3{random.Value(), random.Value(), random.Value()} - 0.5f, {0, 0, 1}};
        case EmitterShape::Kind::Sphere: {
            // An even draw of z gives directions spread evenly over the sphere, where an even draw
            // of the polar angle would bunch them at the poles.
            const float z = random.Range(-1.0f, 1.0f);
            const Vec3 direction(outwards * std::sqrt(1 - z * z), z);
            return {direction * out * shape.radius, direction};
        }
    }
    return {};
}

/// What drawing reads of the settings for each particle, taken once a frame.
struct Looks {
    explicit Looks(const ParticleSettings& settings)
        : colorAtBirth(settings.colorAtBirth),
          colorAtDeath(settings.colorAtDeath),
          fadeIn(settings.fadeIn),
          fadeOut(settings.fadeOut),
          twinkle(settings.twinkle),
          sizeAtBirth(settings.sizeAtBirth),
          sizeAtDeath(settings.sizeAtDeath),
          sizeMultiplier(settings.sizeMultiplier),
          aspect(settings.aspect),
          tumble(settings.tumble),
          easeSize(settings.easeSize) {}

    Color colorAtBirth, colorAtDeath;
    float fadeIn, fadeOut, twinkle;
    float sizeAtBirth, sizeAtDeath, sizeMultiplier, aspect, tumble;
    bool easeSize;
};

Color ColorOf(const Particle& particle, float life, const Looks& looks) {
    float alpha = 1;
    // `life` is clamped to 0 to 1, so neither test can pass with a fade of 0 and divide by it.
    // With a `fadeIn` of 0.2, a life of 0.05 gives an alpha of 0.25. Where the two fades overlap,
    // they multiply.
    if (life < looks.fadeIn) alpha = life / looks.fadeIn;
    if (1 - life < looks.fadeOut) alpha *= (1 - life) / looks.fadeOut;
    // Swings between 0.2 and 1; the phase keeps particles born together from pulsing together.
    if (looks.twinkle != 0) alpha *= 0.6f + 0.4f * RoughDirection(particle.Age() * looks.twinkle + particle.phase).y;
    return particle.startColor * Lerp(looks.colorAtBirth, looks.colorAtDeath, life).WithAlpha(alpha);
}

/// The width and height, before the emitter's scale.
Vec2 SizeOf(const Particle& particle, float life, const Looks& looks) {
    // At half its life a particle has made 0.875 of the change in size.
    const float share = looks.easeSize ? 1 - (1 - life) * (1 - life) * (1 - life) : life;
    Vec2 size(particle.startSize * looks.sizeMultiplier * Lerp(looks.sizeAtBirth, looks.sizeAtDeath, share));
    size.x *= looks.aspect;
    // The cosine runs through zero to negative heights, which turns the quad over.
    if (looks.tumble != 0) size.y *= RoughDirection(particle.Age() * looks.tumble + particle.phase).x;
    return size;
}

}  // namespace

ParticleSystem::ParticleSystem() : random(Service<ParticleSeeds>().random.Next()) {}

void ParticleSystem::Play() {
    // A system that is still emitting is left alone by `StartCycle`, so playing twice does not
    // restart its cycle.
    for (auto* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->StartCycle();
}

void ParticleSystem::Stop() {
    // Only births end here; living particles stay until their lifetime runs out, unless `Clear`
    // removes them.
    for (auto* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (auto* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
    Redraw();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // The exchange uses the flag up, so a later `OnEnable` starts nothing by itself until
    // `OnDisable` has set the flag again.
    if (std::exchange(awaitsActivation, false) && settings.playOnActivation) StartCycle();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Only the component was switched off, not its node: particles and emission are kept, and
    // enabling it again goes on from there.
    if (GetNode().IsActiveInHierarchy()) return;
    awaitsActivation = true;
    emitting = false;
    particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying() || Time::Delta() <= 0) return;
    const Frame frame = CurrentFrame();
    if (std::exchange(justStarted, false)) {
        // Without this, the first births in world space would be strewn along the way from where
        // the emitter last was.
        lastOrigin = frame.origin;
        if (settings.prewarm && settings.loop && particles.empty()) {
            constexpr float kLongestPrewarm = 20;
            // The steps together cover the longest lifetime, up to the limit: 3 seconds make 30
            // steps of 0.1. The system then starts with particles of different ages.
            const float step = AtMost(settings.startLifetime.max, kLongestPrewarm) / kPrewarmSteps;
            for (int i = 0; i < kPrewarmSteps; ++i) Advance(step, frame);
        }
    }
    // Noted before the step, so that the frame in which the last particle dies is redrawn too and
    // does not leave it on screen.
    const bool hadParticles = !particles.empty();
    Advance(Time::Delta(), frame);
    if (hadParticles || !particles.empty()) Redraw();
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    const Placement& world = GetNode().World();
    const Vec3 scale =
        (settings.scaling == ParticleScaling::Local ? GetNode().LocalScale() : world.scale) / settings.referenceScale;
    const glm::mat3 turn = glm::mat3_cast(world.rotation);
    // The columns are the emitter's turned axes, each stretched by its own scale. The size takes
    // the absolute value, so a mirrored node does not give negative sizes.
    return {{turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z}, world.position, std::abs(scale.y)};
}

void ParticleSystem::StartCycle() {
    if (emitting) return;
    // The rest of the start waits for `LateUpdate`, which reads the node's placement.
    emitting = justStarted = true;
    cycleTime = owed = 0;
}

void ParticleSystem::Advance(float seconds, const Frame& frame) {
    // Moving comes before emission because `Emit` already carries newborns forward by their age
    // within the step; the other order would move them twice. `lastOrigin` changes last, since
    // `Emit` still needs the old one.
    Move(seconds, frame);
    if (emitting) RunEmission(seconds, frame);
    lastOrigin = frame.origin;
}

void ParticleSystem::Move(float seconds, const Frame& frame) {
    // Force and velocity are given along the world's axes. For local particles they are turned
    // back by the emitter's rotation, and its scale comes in when drawing; for world-space ones
    // the scale must be applied here.
    const glm::mat3 fromWorld =
        settings.worldSpace ? glm::mat3(frame.sizeScale) : glm::mat3_cast(glm::conjugate(GetNode().Rotation()));
    const Vec3 gain = fromWorld * settings.force * seconds;
    const Vec3 drift = fromWorld * settings.velocity;
    // Exponential decay makes drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step. A drag of 1 leaves about 0.37 of the velocity after a second.
    const float kept = std::exp(-settings.drag * seconds);
    const float travel = settings.speedModifier * seconds;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * kept + gain;
        // The drift moves the particle without entering its velocity, so it neither builds up nor
        // wears off with drag.
        particle.position += (particle.velocity + drift) * travel;
        particle.rotation += particle.angularVelocity * seconds;
    }
    // Written as a negation so that a lifetime that is not a number is removed too. The others
    // keep their order of birth.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });

    if (settings.orbit == 0 || settings.worldSpace) return;
    const glm::mat3 turn = glm::mat3_cast(RotationZ(settings.orbit * seconds));
    for (Particle& particle : particles) {
        // Velocity turns along with position, so that the whole path swings round the axis: an
        // orbit of 90 turns both by 9 degrees in 0.1 seconds.
        particle.position = turn * particle.position;
        particle.velocity = turn * particle.velocity;
    }
}

void ParticleSystem::RunEmission(float seconds, const Frame& frame) {
    // A follower obeys its leader's switch and ignores its own.
    const bool enabled = (leader ? leader->settings : settings).emissionEnabled;
    const float duration = settings.duration > kShortestCycle ? settings.duration : kShortestCycle;
    while (emitting && seconds > 0) {
        // Splits the step where cycles end: with a duration of 1, a step of 0.25 from 0.9 is
        // handled as 0.1 and then 0.15 of the next cycle. The maximum covers a duration shortened
        // below the time already reached, which ends the cycle at once.
        const float left = std::max(duration - cycleTime, 0.0f);
        const float span = std::min(seconds, left);
        if (enabled) {
            for (const ParticleBurst& burst : settings.bursts) {
                // The start counts and the end does not, so a burst on the border between two
                // steps fires once, and one at 0 fires as the cycle begins.
                if (burst.time >= cycleTime && burst.time < cycleTime + span)
                    Emit(static_cast<float>(burst.count), 0, frame);
            }
            // The fraction is carried over: a rate of 10 over 0.125 seconds owes 1.25, so one is
            // born and 0.25 waits. Births that `maxParticles` prevents are not owed later, as the
            // whole part is taken off regardless.
            owed += AtMost(settings.rate * span, static_cast<float>(settings.maxParticles));
            Emit(std::floor(owed), span, frame);
            owed -= std::floor(owed);
        }
        seconds -= span;
        cycleTime += span;
        // Time ran out within the cycle. Otherwise its end was reached, and a system that does not
        // loop stops emitting there.
        if (span < left) break;
        cycleTime = 0;
        emitting = settings.loop;
    }
}

void ParticleSystem::Emit(float count, float spread, const Frame& frame) {
    const EmitterShape& shape = settings.shape;
    const auto& colors = settings.startColors;
    for (float born = 0; born < count && std::ssize(particles) < settings.maxParticles; ++born) {
        Birth birth = DrawBirth(shape, random);
        // Replaces only the direction; the place of birth still follows the kind.
        if (shape.heading) birth.direction = Vec3(Direction(glm::radians(Pick(*shape.heading))), 0);

        Particle& particle = particles.emplace_back(Particle{
            .position = birth.position * shape.scale + shape.offset,
            .velocity = birth.direction * Pick(settings.startSpeed),
            .rotation = Pick(settings.startRotation),
            .angularVelocity = Pick(settings.startAngularVelocity),
            .startSize = Pick(settings.startSize),
            .startColor = colors.empty() ? Color::White() : colors[random.Range(0, static_cast<int>(colors.size()))],
            .startLifetime = Pick(settings.startLifetime),
            .phase = random.Value(),
        });
        // Spreading births over the frame keeps streams and trails even at any frame rate.
        const float earlier = spread > 0 ? 1 - (born + 1) / count : 0;
        // Four births over a step get 0.75, 0.5, 0.25 and 0 for `earlier`, so the first starts
        // three quarters of the way back to `lastOrigin`. Bursts have no spread and start at the
        // present origin.
        if (settings.worldSpace) {
            particle.position = frame.axes * particle.position + Lerp(frame.origin, lastOrigin, earlier);
            particle.velocity = frame.axes * particle.velocity;
        }
        // Makes up for the part of the step that the particle has already lived: with `earlier` at
        // 0.75 and a spread of 0.1, it has travelled and aged 0.075 seconds.
        particle.position += particle.velocity * (earlier * spread * settings.speedModifier);
        particle.remainingLifetime = particle.startLifetime - earlier * spread;
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty()) return;
    const Frame frame = CurrentFrame();
    // World-space particles had the emitter's axes and origin applied at birth, so applying them
    // again would move them twice. The two-row matrix drops z.
    const glm::mat3x2 toWorld(settings.worldSpace ? glm::mat3(1) : frame.axes);
    const Vec2 origin = settings.worldSpace ? Vec2(0) : Vec2(frame.origin);
    // The quads get their placement from `toWorld`, so the list's own transform must not add
    // another.
    list.SetTransform(Affine{});
    const Affine toPixels = list.ToPixels();
    const glm::mat2 axesToPixels(toPixels.x, toPixels.y);

    // The front particle counts too, as it may have been born before `startSize` was lowered.
    const float largest = std::max(settings.startSize.max, particles.front().startSize) * settings.sizeMultiplier *
                          std::max(settings.sizeAtBirth, settings.sizeAtDeath) * frame.sizeScale;
    const TexturePtr texture = settings.sprite ? settings.sprite->TextureFor(toPixels.Scale() * largest) : nullptr;
    const Paint paint{.blend = settings.blend};

    // Everything the loop reads is in locals, so that writing the quads cannot make it read the settings again.
    const Looks looks(settings);
    const std::optional<float> stretch = settings.stretch;
    const float speedModifier = settings.speedModifier, halfScale = frame.sizeScale / 2;
    quads.resize(particles.size());
    ColoredQuad* out = quads.data();
    for (const Particle& particle : particles) {
        const float life = Clamp01(particle.Age() / particle.startLifetime);
        Vec2 half = SizeOf(particle, life, looks) * halfScale;
        Vec2 along(1, 0);
        if (stretch) {
            const Vec2 travel = toWorld * particle.velocity * speedModifier;
            const float speed = glm::length(travel);
            // A particle at rest keeps the x axis, which avoids dividing by zero.
            if (speed > 0) along = travel / speed;
            // Half the extra length goes to each side: a speed of 4 and a stretch of 0.5 make the
            // quad 2 units longer, 1 of them in `half.x`.
            half.x += speed * *stretch / 2;
        } else if (particle.rotation != 0) {
            along = RoughDirection(particle.rotation / 360);
        }
        const Vec2 center = toPixels(toWorld * particle.position + origin);
        // The second vector is `along` turned by a quarter, so the corners form a rectangle before
        // the mapping to pixels.
        const Vec2 x = axesToPixels * along * half.x, y = axesToPixels * Vec2(-along.y, along.x) * half.y;
        *out++ = {{center - x - y, center - x + y, center + x + y, center + x - y}, ColorOf(particle, life, looks)};
    }
    list.DrawQuadsInPixels(quads, texture, paint);
}

}  // namespace zelto
