#pragma once

#include <utility>

namespace zelto {

/// Turns something that can happen at any moment into a condition that holds for exactly one frame's rules.
class OneFrameFlag {
public:
    void Raise() { pending = true; }
    /// Takes back a `Raise` that has not shown yet.
    void Withdraw() { pending = false; }
    /// Call it once a frame, before the rules.
    void Advance() { current = std::exchange(pending, false); }
    bool IsUp() const { return current; }

private:
    bool pending = false;
    bool current = false;
};

}  // namespace zelto
