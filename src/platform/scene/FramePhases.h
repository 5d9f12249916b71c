#pragma once

#include "platform/core/Event.h"

namespace zelto {

/// The moments of a frame at which the platform's parts and the game engine do their work, in the order they come.
/// Subscribe through `Service<FramePhases>()`.
struct FramePhases {
    /// Replies from the network and from other threads.
    Event<> replies;
    Event<> input;
    /// Once for each physics step: after the components' `PhysicsStep`, before the routines that wait for the step.
    Event<> physicsStep;
    /// After `Start` and `Update`; before routines, tasks and `LateUpdate`.
    Event<> rules;
    Event<> layout;
    /// Followed by end-of-frame waits, destruction and the scene change.
    Event<> draw;
};

}  // namespace zelto
