/*
 * Repeats an action in a routine on the global runner; the routine and the handle share the end
 * condition through one pointer, so While can set it after the start.
 */
#include "foundation/DoOnUpdate.h"

#include <stdexcept>

#include "foundation/CoroutineRunner.h"

namespace zelto::UThen {
namespace {

Routine DoEveryFrame(std::function<void()> action, std::shared_ptr<std::function<bool()>> goesOn) {
    // An unset predicate counts as true, so the calls go on without end until While supplies one.
    while (!*goesOn || (*goesOn)()) {
        action();
        co_await EndOfFrame();
    }
}

}  // namespace

DoOnUpdate::DoOnUpdate(std::function<void()> updateAction) {
    if (!updateAction) throw std::invalid_argument("updateAction");
    GlobalCoroutineRunner::RunCoroutine(DoEveryFrame(std::move(updateAction), goesOn));
}

DoOnUpdate DoOnUpdate::While(std::function<bool()> predicate) const {
    if (!predicate) throw std::invalid_argument("predicate");
    *goesOn = std::move(predicate);
    return *this;
}

}  // namespace zelto::UThen
