#pragma once

#include "app/rewards/items/SouvenirItem.h"

namespace zelto {

/// A souvenir of the collection in the reward window, where it sparkles and shines once it is won.
class RewardSouveinerItem final : public SouvenirItem {
public:
    static void Describe(Fields<RewardSouveinerItem>& layout);

    void Init(const std::string& name, SpritePtr icon, bool isUnlocked);

private:
    /// Both play by themselves whenever they are shown.
    Ref<Node> backgroundEffect, shinyEffect;
};

}  // namespace zelto
