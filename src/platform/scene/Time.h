#pragma once

#include <cstdint>

#include "platform/core/Services.h"

namespace zelto {

/// Frame time, in seconds. It stands still within a frame; the calendar is `Clock`'s.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game time that this frame covers; `kFixedStep` inside a physics step. A long stall counts as a third of a
    /// second.
    static float Delta() { return Get().inPhysicsStep ? kFixedStep : Get().delta; }
    /// Real time that this frame covers.
    static float UnscaledDelta() { return Get().unscaledDelta; }
    /// Game time since the start of the process.
    static double Now() { return Get().now; }
    /// Real time since the start of the process.
    static double RealNow() { return Get().realNow; }
    /// The same at this moment, which goes on within a frame: a wait that begins late in a long frame counts from
    /// here, so as to last its whole length.
    static double ExactRealNow();
    /// Game time at this moment: `Now` and the part of this frame gone by, as the next frame will count it.
    static double ExactNow();
    static std::uint64_t FrameCount() { return Get().frameCount; }

    /// Game seconds per real second. At 0 there are no physics steps, but updates go on.
    static float Scale() { return Get().scale; }
    /// Clamped to [0, 100]. It holds from the next frame on, and across scene loads.
    static void SetScale(float scale);

    /// The frames per second that the main loop aims at.
    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate > 0 ? rate : 60; }

private:
    friend class Runtime;

    static Time& Get() { return Service<Time>(); }

    void BeginFrame(double clockSeconds);
    /// Takes one step's worth of the game time that physics has not covered yet, if there is that much.
    bool TakePhysicsStep();

    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    std::uint64_t frameCount = 0;
    float scale = 1;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
};

}  // namespace zelto
