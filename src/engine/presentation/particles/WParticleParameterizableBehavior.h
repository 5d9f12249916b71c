#pragma once

#include "engine/presentation/particles/WParticleBaseBehavior.h"

namespace zelto {

/// One plain emitter whose looks the game's author sets. Its numbers are percentages of fixed maxima.
class WParticleParameterizableBehavior : public WParticleBaseBehavior {
public:
    using WParticleBaseBehavior::WParticleBaseBehavior;

    /// The colour that particles are born with.
    Color GetStartingColor() const;
    /// While this is on, as it is at first, a new "Color" is also the colour that particles end with.
    void SetEndingColorSameAsStartingColor(bool same);

private:
    void ApplyProperty(WName name, ParticleSystem& root) override;

    bool endingColorSameAsStartingColor = true;
};

}  // namespace zelto
