#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// One souvenir of a collection: it sparkles and shines once it is won, and is grey until then.
class RewardSouveinerItem final : public Component {
public:
    static void Describe(Fields<RewardSouveinerItem>& layout);

    void Init(const std::string& name, SpritePtr icon, bool isUnlocked);

private:
    Ref<Label> nameText;
    Ref<Image> iconImage;
    /// Both play by themselves whenever they are shown.
    Ref<Node> backgroundEffect, shinyEffect;
};

}  // namespace zelto
