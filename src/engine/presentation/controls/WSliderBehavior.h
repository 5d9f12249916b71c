#pragma once

#include <utility>

#include "engine/core/protocol/ILinkableBehavior.h"
#include "engine/presentation/controls/WControlBehavior.h"

namespace zelto {

class Image;
class Slider;

/// A slider that the player drags during a run. It bears its object's name, and rules can pass it as an argument.
class WSliderBehavior final : public WControlBehavior, public ILinkableBehavior {
public:
    static void Describe(BehaviorTable& table);

    float CurrentValue() const;
    WValue RawValue() override { return CurrentValue(); }
    /// Whether the value has changed, by whatever cause, since anyone last asked.
    bool SliderTouched() { return std::exchange(isValueChanged, false); }

private:
    void BehaviorSetup() override;
    void ApplyProperty(WName name) override;
    void RuntimeToggledLogic() override;

    /// Gives the control both bounds and the value together, and stores what it makes of them.
    void ApplyValue();
    void OnSliderValueChanged(float value);

    Ref<Slider> slider;
    Ref<Image> sliderBackground, sliderKnob;
    float previousSliderValue = 0;
    bool isValueChanged = false;
};

}  // namespace zelto
