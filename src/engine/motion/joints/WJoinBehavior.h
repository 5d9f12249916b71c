#pragma once

#include <optional>

#include "engine/core/WBehavior.h"

namespace zelto {

/// "Join": makes the object named in "Join To" a child of its own, during a run and outside one, so that it moves,
/// turns and scales along. The two do not collide meanwhile.
class WJoinBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    void PropertyUpdated(WName name) override;

private:
    /// A child's placement under this node.
    struct Seat {
        Ref<WSceneObject> child;
        Vec3 position, scale;
        Quat rotation;
    };

    void BehaviorSetup() override;
    void OnBehaviorRemoved() override;
    void Update() override;

    void UnJoin() { SetProperty("Join To", {}); }
    /// The object named in "Join To", or null; never its own, nor one that it hangs under.
    WSceneObject* Target() const;
    void Adopt(WSceneObject& child);
    void Release(WSceneObject& child);
    /// Takes the child back, since a Base behaviour moves its node to the root whenever a run starts or stops.
    void Hold();
    /// Has every run begin with the child where the first one did.
    void OnToggleRunningState(bool running);

    Ref<WSceneObject> joinObj;
    std::optional<Seat> firstSeat;
};

}  // namespace zelto
