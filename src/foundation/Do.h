#pragma once

#include <stdexcept>

#include "foundation/DoOnUpdate.h"
#include "foundation/Promise.h"

namespace zelto::UThen {

/// Starts chains on one of the two runners.
template <bool IsGlobal>
struct DoInstruction {
    using Local = DoInstruction<false>;
    using Global = DoInstruction<true>;

    static Promise WaitForEndOfFrame() { return Begin().ThenWaitForEndOfFrame(); }
    static Promise WaitForFixedUpdate() { return Begin().ThenWaitForFixedUpdate(); }
    static Promise WaitFor(float seconds) { return Begin().ThenWaitForSeconds(seconds); }
    static Promise Yield(Wait wait) { return Begin().ThenYield(std::move(wait)); }
    /// Takes a `Routine` or a `Task`.
    static Promise Run(const auto& routine) { return Begin().ThenRun(routine); }

    /// Always on the global runner.
    static DoOnUpdate OnUpdate(std::function<void()> action) {
        if (!action) throw std::invalid_argument("action");
        return DoOnUpdate(std::move(action));
    }

private:
    static Promise Begin() { return IsGlobal ? Promise::Create().Global() : Promise::Create(); }
};

/// `Do::WaitFor(1).ThenDo(action)` ends with the scene; `Do::Global::WaitFor(1).ThenDo(action)` outlives it.
using Do = DoInstruction<false>;

}  // namespace zelto::UThen
