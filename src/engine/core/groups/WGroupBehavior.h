#pragma once

#include "engine/core/WBehavior.h"

namespace zelto {

struct WObjectGroup;

/// Marks a member of an object group, and stores the group's id in projects.
class WGroupBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    void GroupedTo(const WObjectGroup& group);
    /// Notes that it belongs to no group.
    void MarkUngrouped() { SetProperty("GroupID", "FF"); }
    void Ungroup();
};

}  // namespace zelto
