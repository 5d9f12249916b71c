#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ParticleSystem;
class PrizeItem;

/// Presents prizes just won, one after another, and flies each into the backpack button; the piece `PrizeAppear`.
class PrizeAppearAnimation final : public Component {
public:
    static void Describe(Fields<PrizeAppearAnimation>& layout);

    /// The routine usually ends while the last prize is still on its way.
    Routine StartPlayAnimation(Json prizes);
    /// Whether any prize has yet to reach the backpack.
    bool AnimationIsPlaying() const;

private:
    void OnDisable() override;

    PrizeItem& AddHiddenPrize(const Json& prize);
    void OnPrizeArrived(PrizeItem& item);

    /// Grows behind the prizes, with `sunShineParticles` in it.
    Ref<Node> sunShine;
    Ref<ParticleSystem> sunShineParticles, prizeAppearParticles;
    Template prizeTemplate;
    Ref<Node> prizeContent, backpackButtonPoint;
    /// The member under which the prizes given carry their reference.
    std::string prizeItemRefId = "prizeRef";
};

}  // namespace zelto
