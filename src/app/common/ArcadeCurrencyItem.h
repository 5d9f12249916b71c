#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// An amount with the icon of its currency; the piece `CurrencyItem`.
class ArcadeCurrencyItem final : public Component {
public:
    static void Describe(Fields<ArcadeCurrencyItem>& layout);

    /// A code without a built-in icon shows none.
    void Init(std::string code, int amount);
    Image& IconImage() const { return *iconImage; }

    // Writing these does not change what is shown.
    std::string currency;
    int value = 0;

private:
    Ref<Image> iconImage;
    Ref<Label> valueText;
};

}  // namespace zelto
