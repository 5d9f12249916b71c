#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/protocol/WName.h"

namespace zelto {

class WSceneObject;

/// The objects that the rule being evaluated has picked, by object class, each once and in the order of picking.
/// It keeps its memory from rule to rule, and must be reset before the frame ends.
class ObjectSets {
public:
    enum class Role { Affected, Selected };

    explicit ObjectSets(Role role) : role(role) {}

    void Add(WName className, WSceneObject& object);
    /// Valid until the next `Add` or `Reset`.
    std::span<WSceneObject* const> Get(WName className) const;
    void Reset() {
        used = 0;
        ++generation;
    }

private:
    struct Set {
        WName className;
        std::vector<WSceneObject*> objects;
    };

    Set& SetFor(WName className);

    Role role;
    /// Those from `used` on are spare.
    std::vector<Set> sets;
    std::size_t used = 0;
    /// An object is in a set while it carries this number.
    std::uint64_t generation = 1;
};

}  // namespace zelto
