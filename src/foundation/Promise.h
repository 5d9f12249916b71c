#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Routine.h"
#include "platform/scene/Task.h"

namespace zelto::UThen {

/// A handle to a chain of waits and actions, which run in order on the scene's runner. `Do` starts one.
///
/// The chain starts with its first step and ends when it runs out of steps, so append them all in one expression:
/// later ones never run. Nothing cancels a chain, so wrap an action that uses `this` in `WhileAlive`. An action that
/// throws ends it. An empty action or routine throws `std::invalid_argument`.
class Promise {
public:
    static Promise Create();

    /// Moves an empty promise to the runner that survives scene loads; throws `std::logic_error` once it has started.
    Promise Global() const;

    /// Throws `std::logic_error` as the first step.
    Promise ThenDo(std::function<void()> action) const;
    Promise ThenYield(Wait wait) const;
    /// Waits for the end of a routine or task. That runs from when it was called, alongside the earlier steps.
    Promise ThenRun(Routine routine) const;
    template <class T>
    Promise ThenRun(const Task<T>& task) const {
        return ThenYield(task.Ended());
    }

    Promise ThenWaitForEndOfFrame() const { return ThenYield(EndOfFrame()); }
    Promise ThenWaitForFixedUpdate() const { return ThenYield(NextPhysicsStep()); }
    Promise ThenWaitForSeconds(float seconds) const { return ThenYield(Seconds(seconds)); }
    Promise ThenWaitForSecondsRealtime(float seconds) const { return ThenYield(RealSeconds(seconds)); }

    /// True from the first step until the chain has ended.
    bool KeepWaiting() const;
    /// Resumes when the chain has ended; at once for an empty promise.
    Wait operator co_await() const;

private:
    struct Chain;
    explicit Promise(std::shared_ptr<Chain> chain) : chain(std::move(chain)) {}

    std::shared_ptr<Chain> chain;
};

}  // namespace zelto::UThen
