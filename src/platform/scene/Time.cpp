/*
 * Keeps the game's clocks: BeginFrame moves them on once per call, and TakePhysicsStep then pays
 * out the game time gathered in `unsimulated` in steps of 0.02, answering false once less than a
 * step is left.
 */
#include "platform/scene/Time.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/scene/Wait.h"

namespace zelto {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr double kExactStep = 0.02;
constexpr double kRoundingTolerance = 1e-7;
constexpr float kHighestScale = 100;

}  // namespace

void Time::SetScale(float scale) {
    Get().scale = scale > 0 ? std::min(scale, kHighestScale) : 0;
}

double Time::ExactRealNow() {
    return Service<Clock>().Seconds();
}

double Time::ExactNow() {
    const Time& time = Get();
    return time.now + std::min(ExactRealNow() - time.realNow, kLongestFrame) * time.scale;
}

Wait NextBeat(double& beat, double period) {
    beat += period;
    return RealSeconds(beat - Time::ExactRealNow());
}

void Time::BeginFrame(double clockSeconds) {
    const double real = clockSeconds - realNow;
    // After a 2 s stall at scale 1, `game` is 1/3 while `real` stays 2.
    const double game = std::min(real, kLongestFrame) * scale;
    unscaledDelta = static_cast<float>(real);
    delta = static_cast<float>(game);
    realNow = clockSeconds;
    now += game;
    unsimulated += game;
    ++frameCount;
}

bool Time::TakePhysicsStep() {
    // The tolerance makes 0.0199999999 count as a step, though `unsimulated` then falls just below
    // zero.
    inPhysicsStep = unsimulated + kRoundingTolerance >= kExactStep;
    if (inPhysicsStep) unsimulated -= kExactStep;
    return inPhysicsStep;
}

}  // namespace zelto
