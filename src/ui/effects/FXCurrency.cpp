/*
 * Flies a node's particles as icons along curves to a target and reports the landings. `Emit`
 * starts a single burst, and `Fly` then sets position, size and colour of the icons frame by frame
 * until all have landed. The simple effect runs `Fly` at once with staggered starts, while the
 * explosion first lets the particle system scatter the icons, stops them and launches them
 * together.
 */
#include "ui/effects/FXCurrency.h"

#include <optional>

#include "content/library/ResourceManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "ui/effects/CurvedFlight.h"

namespace zelto {
namespace {

constexpr float kLaunchInterval = 0.1f;
/// What an icon may spend in flight, on top of its wait for its turn.
constexpr float kSpareLifetime = 3600;

ParticleSystem& ParticlesOf(const Component& effect) {
    return *Ref<ParticleSystem>(effect.GetComponent<ParticleSystem>());
}

}  // namespace

void FXCurrencyTexture::SetCurrencyTexture(std::string_view currency) {
    if (SpritePtr icon = ResourceManager::GetArcadeCurrencySprite(currency)) ParticlesOf(*this).settings.sprite = icon;
}

ParticleSystem& FXCurrency::Particles() const {
    return ParticlesOf(*this);
}

void FXCurrency::Emit(int count) {
    ParticleSettings& settings = Particles().settings;
    settings.bursts = {{.count = count}};
    settings.maxParticles = count;
    // `Fly` finds icons by index and waits until all have landed, so none may expire under way.
    // Ten icons get 3600 + 10 * 0.1 = 3601 seconds.
    settings.startLifetime = kSpareLifetime + count * kLaunchInterval;
    Particles().Play();
}

// The order is taken by value because the coroutine outlives the caller's temporary. With a count
// of 0 or less the loop is skipped and only the final callback runs.
Routine FXCurrency::Fly(Order order, float interval) {
    ParticleSystem& system = Particles();
    std::vector<std::optional<CurvedFlight>> flights(std::max(order.count, 0));
    std::vector<bool> landed(flights.size());
    for (int arrivals = 0; arrivals < order.count; co_await NextFrame()) {
        // The smaller size keeps the index valid in both lists, even while the system holds fewer
        // particles than were ordered.
        for (std::size_t i = 0; i < std::min(flights.size(), system.Particles().size()); ++i) {
            Particle& icon = system.Particles()[i];
            // A landed icon is hidden rather than removed, so the others keep their indexes.
            if (landed[i] || icon.Age() < i * interval) {
                icon.startColor = Color::Clear();
                continue;
            }
            // The flight is made only when the icon's turn comes, as it starts from where the icon
            // is at that moment.
            CurvedFlight& flight = flights[i] ? *flights[i] : flights[i].emplace(icon.position, order.target);
            flight.Advance(order.speed * Time::Delta());
            landed[i] = flight.HasArrived();
            icon.position = flight.Position();
            icon.startSize = Lerp(order.fromScale, order.toScale, flight.Progress());
            icon.startColor = landed[i] ? Color::Clear() : Color::White();
            if (!landed[i]) continue;
            ++arrivals;
            if (order.onCurrencyItemPass) order.onCurrencyItemPass();
        }
    }
    // The loop waits for the next frame before it tests the count again, which puts this one frame
    // after the last landing.
    system.Clear();
    if (order.onAllCurrenciesPass) order.onAllCurrenciesPass();
}

void FXCurrencySimple::Play(int countParticles, float speed, Vec3 targetPosition, float fromScale, float toScale,
                            Action onCurrencyItemPass, Action onAllCurrenciesPass) {
    // Keeps the icons unseen from their first frame until `Fly` shows them in turn.
    Particles().settings.startColors = {Color::Clear()};
    Emit(countParticles);
    flight = Fly({countParticles, speed, targetPosition, fromScale, toScale, onCurrencyItemPass, onAllCurrenciesPass},
                 kLaunchInterval);
}

void FXCurrencyExplosion::Describe(Fields<FXCurrencyExplosion>& layout) {
    layout.Optional("explosionDuration", &FXCurrencyExplosion::explosionDuration);
    layout.Optional("afterExplosionDelay", &FXCurrencyExplosion::afterExplosionDelay);
}

void FXCurrencyExplosion::Play(int countParticles, float speed, Vec3 targetPosition, float fromScale, float toScale,
                               Action onCurrencyItemPass, Action onAllCurrenciesPass) {
    Emit(countParticles);
    BurstAndFly({countParticles, speed, targetPosition, fromScale, toScale, onCurrencyItemPass, onAllCurrenciesPass});
}

Routine FXCurrencyExplosion::BurstAndFly(Order order) {
    // Burst and pause run in real time, whereas the flight advances by `Time::Delta()`.
    co_await RealSeconds(explosionDuration);
    // The icons stop where the burst has carried them, and `Fly` takes these places as its starts.
    for (Particle& icon : Particles().Particles()) {
        icon.velocity = Vec3(0);
        icon.angularVelocity = 0;
    }
    co_await RealSeconds(afterExplosionDelay);
    co_await Fly(order, 0);
}

}  // namespace zelto
