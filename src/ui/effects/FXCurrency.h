#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Maths.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ParticleSystem;

/// Puts the icon of a currency on the particles of its node.
class FXCurrencyTexture final : public Component {
public:
    /// A code without a built-in icon leaves the particles as they are.
    void SetCurrencyTexture(std::string_view currency);
};

/// Base of the effects that fly the particles of their node, as icons, to a point of the world.
///
/// An effect is played once. Deactivating it ends the flight without a word; it never destroys itself.
class FXCurrency : public Component {
public:
    /// May be empty.
    using Action = std::function<void()>;

protected:
    struct Order {
        int count;
        float speed;
        Vec3 target;
        float fromScale, toScale;
        Action onCurrencyItemPass, onAllCurrenciesPass;
    };

    ParticleSystem& Particles() const;
    void Emit(int count);
    /// Starts icon i when it is i times `interval` seconds old; it is hidden until then.
    Routine Fly(Order order, float interval);
};

/// Sends its icons off one after another.
class FXCurrencySimple final : public FXCurrency {
public:
    /// `speed` is in world units a second, and the scales are the icons' sizes. `onCurrencyItemPass` runs as each icon
    /// lands, and `onAllCurrenciesPass` in the frame after the last.
    void Play(int countParticles, float speed, Vec3 targetPosition, float fromScale, float toScale,
              Action onCurrencyItemPass = {}, Action onAllCurrenciesPass = {});
    /// Whether the flight is under way.
    bool IsMove() const { return flight.IsRunning(); }

private:
    Routine flight;
};

/// Bursts its icons outwards, holds them for a moment and then sends them off together.
class FXCurrencyExplosion final : public FXCurrency {
public:
    static void Describe(Fields<FXCurrencyExplosion>& layout);

    /// As `FXCurrencySimple::Play`.
    void Play(int countParticles, float speed, Vec3 targetPosition, float fromScale, float toScale,
              Action onCurrencyItemPass = {}, Action onAllCurrenciesPass = {});

private:
    Routine BurstAndFly(Order order);

    // In seconds of real time.
    float explosionDuration = 0.3f;
    float afterExplosionDelay = 0.1f;
};

}  // namespace zelto
