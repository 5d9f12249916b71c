#pragma once

#include "engine/presentation/controls/WControlBehavior.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

class Image;

/// A push button that shrinks its object while it is pressed. Rules hear of it through the object's touch conditions.
class WButtonBehavior final : public WControlBehavior, public PressHandler {
public:
    static void Describe(BehaviorTable& table);

    void ButtonDown();
    void ButtonUp() { TweenTo(onUpScale); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void RuntimeToggledLogic() override;

    /// A tween under way takes the new ends, and keeps the time that it has left.
    void TweenTo(Vec3 scale);
    Routine ScaleTween();

    Ref<Image> image;
    /// The object's scale when the run started.
    Vec3 onUpScale{1};
    Vec3 tweenStartingScale{1}, tweenTargetScale{1};
    Routine tween;
};

}  // namespace zelto
