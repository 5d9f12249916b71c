#pragma once

#include <optional>

#include "engine/core/OneFrameFlag.h"
#include "engine/core/WBehavior.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// "Drag": lets the player drag its object. It sits right under the pointer or, with "Physics" on, is pulled towards
/// it, and is then slowed to rest whenever it is not being dragged.
class WDragBehavior final : public WBehavior, public DragHandler {
public:
    static void Describe(BehaviorTable& table);

    /// The object stops following until this drag ends.
    void BreakDrag() { breakDrag = true; }
    bool DraggingStarted() const { return started.IsUp(); }
    bool DraggingEnded() const { return ended.IsUp(); }
    bool IsDragging() const { return pressed; }

    void PropertyUpdated(WName name) override;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    /// What a drag without "Physics" suspends.
    struct Suspended {
        float gravityScale;
        bool kinematic;
    };

    void RuntimeToggledLogic() override;
    void Update() override;
    void PhysicsStep() override;
    void OnDisable() override;

    bool MayFollow() const { return behaviorRunning && GetBool("Active") && !breakDrag; }
    void LetGo();
    void Decelerate();

    OneFrameFlag started, ended;
    bool pressed = false;
    bool breakDrag = false;
    /// Under the pointer.
    Vec2 worldPoint{0};
    /// The state of `Decelerate`'s smoothing: along x, along y and of the spin.
    Vec3 decelerationRate{0};
    std::optional<Suspended> suspended;
};

}  // namespace zelto
