#pragma once

#include "engine/core/WBehavior.h"

namespace zelto {

/// "Jump Through": makes its object a platform that is solid only from above, however it is turned when the run
/// starts. An object with a dynamic body stays solid all round.
class WJumpThroughBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    void PrepareForOutOfPool(WBehavior&) override { ResetColliders(); }

private:
    void RuntimeToggledLogic() override;
    void OnBehaviorRemoved() override;

    /// Waits a frame, by which time the other behaviours have settled whether the body is dynamic.
    Task<> BecomePlatform();
    void ResetColliders();
    void SetUsedByEffector(bool used);
};

}  // namespace zelto
