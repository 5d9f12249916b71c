#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// A souvenir that a mission asks for, grey until the player owns it. Its layout may leave out the name and the amount.
class SouvenirItem : public Component {
public:
    static void Describe(Fields<SouvenirItem>& layout);

    void Init(SpritePtr icon, const std::string& name, int amount, bool hasItem);

private:
    Ref<Image> iconImage;
    Ref<Label> nameText, amountText;
};

}  // namespace zelto
