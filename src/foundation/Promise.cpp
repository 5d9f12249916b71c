/*
 * Builds a chain as a queue of steps: callers append at the back while one coroutine takes them
 * from the front. The first wait starts that coroutine on the runner chosen by then; later steps
 * only join the queue. Copies of a promise share the chain, so a step added through one copy is
 * run for all of them.
 */
#include "foundation/Promise.h"

#include <deque>
#include <stdexcept>
#include <variant>

#include "foundation/CoroutineRunner.h"

namespace zelto::UThen {

struct Promise::Chain {
    using Action = std::function<void()>;
    using Step = std::variant<Wait, Action>;

    /// Every wait really suspends, even one that is over, or the steps appended behind it would be lost.
    static Routine Run(std::shared_ptr<Chain> chain) {
        while (!chain->steps.empty()) {
            // Moved out and popped before it runs, so that the step lives in the coroutine's own
            // frame for as long as it waits.
            Step step = std::move(chain->steps.front());
            chain->steps.pop_front();
            if (Wait* wait = std::get_if<Wait>(&step)) {
                if (wait->kind == Wait::Kind::Condition) co_await NextFrame();
                wait->alwaysSuspends = true;
                co_await *wait;
            } else {
                std::get<Action>(step)();
            }
        }
    }

    Routine OnRunner(Routine started) const {
        return isGlobal ? GlobalCoroutineRunner::RunCoroutine(started) : LocalCoroutineRunner::RunCoroutine(started);
    }

    bool HasStarted() const { return routine.IsValid(); }

    std::deque<Step> steps;
    // Set by the first wait; its validity is what marks the chain as started.
    Routine routine;
    bool isGlobal = false;
};

Promise Promise::Create() {
    return Promise(std::make_shared<Chain>());
}

Promise Promise::Global() const {
    if (chain->HasStarted()) {
        throw std::logic_error("Cannot apply the 'global' modifier to Promise. Coroutine has already been started.");
    }
    chain->isGlobal = true;
    return *this;
}

Promise Promise::ThenDo(std::function<void()> action) const {
    if (!action) throw std::invalid_argument("action");
    if (!chain->HasStarted()) throw std::logic_error("First instruction in a chain can't be an Action.");
    chain->steps.emplace_back(std::move(action));
    return *this;
}

Promise Promise::ThenYield(Wait wait) const {
    if (wait.kind == Wait::Kind::Condition && !wait.condition) throw std::invalid_argument("yieldInstruction");
    chain->steps.emplace_back(std::move(wait));
    // The step is queued before the start, because `Run` ends once it finds the queue empty.
    if (!chain->HasStarted()) chain->routine = chain->OnRunner(Chain::Run(chain));
    return *this;
}

Promise Promise::ThenRun(Routine routine) const {
    if (!routine.IsValid()) throw std::invalid_argument("routine");
    // The routine goes to the runner chosen so far, so `Global` has to be called before this.
    return ThenYield(chain->OnRunner(routine).Ended());
}

bool Promise::KeepWaiting() const {
    return chain->routine.IsRunning();
}

Wait Promise::operator co_await() const {
    // The lambda holds a copy of the promise, which keeps the chain's state alive when a temporary
    // promise is awaited.
    return Until([promise = *this] { return !promise.KeepWaiting(); });
}

}  // namespace zelto::UThen
