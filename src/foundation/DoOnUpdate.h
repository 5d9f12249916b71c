#pragma once

#include <functional>
#include <memory>

namespace zelto::UThen {

/// Calls an action at once, and then at the end of every frame, across scene loads.
class DoOnUpdate {
public:
    explicit DoOnUpdate(std::function<void()> updateAction);

    /// Ends the calls as soon as `predicate`, which is asked before each later one, answers false.
    DoOnUpdate While(std::function<bool()> predicate) const;

private:
    std::shared_ptr<std::function<bool()>> goesOn = std::make_shared<std::function<bool()>>();
};

}  // namespace zelto::UThen
