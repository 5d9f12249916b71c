#pragma once

#include "engine/presentation/transitions/WTweenBehavior.h"

namespace zelto {

/// Fades the images, widgets and texts on and below its object. They keep the hues they had when the fade began.
class WFadeBehavior final : public WTweenBehavior {
public:
    static void Describe(BehaviorTable& table);

private:
    void RuntimeToggledLogic() override;

    /// Towards an alpha from 0 to 1. Ignored while a fade is under way.
    void FadeToOpacity(float alpha);
    void FadeIn();
    void FadeOut() { FadeToOpacity(0); }
    /// From the share of the time that is left to the share of the way.
    float Sample(float factor) const;
};

}  // namespace zelto
