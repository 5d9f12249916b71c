#pragma once

#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// One prize: its picture and, where the layout has them, its name, the amount owned and a "new" badge; the piece
/// `PrizeTile`.
class PrizeItem final : public Component {
public:
    using Callback = std::function<void(PrizeItem&)>;

    static void Describe(Fields<PrizeItem>& layout);

    /// The amount shows from 2 on; at 0 the picture is grey.
    void Init(const Json& prizeJson, const std::string& name, int amount);
    void Init(const Json& prizeJson, SpritePtr iconSprite, const std::string& name, int amount);
    Task<> LoadIcon(std::string prizeRef);
    void SetFlagNewActive(bool active);
    const Json& PrizeJSON() const { return prizeJSON; }

    // Each of these ends the animation before it.

    Routine StartScaleAnimation(float from, float to, float duration);
    /// Flies to a point of the world at `speed` units a second, changing its scale on the way, and calls back there.
    Routine StartOutAnimation(Vec3 toPosition, float from, float to, float speed, Callback callback);

private:
    Routine IEStartOutAnimation(Vec3 toPosition, float scaleFrom, float scaleTo, float speed, Callback callback);

    Ref<Image> iconImage;
    Ref<Label> nameText, valueText;
    Ref<Node> flagNew, scaleRoot;
    /// How grey a prize is that the player does not own.
    float grayscale = 1;
    Json prizeJSON;
};

}  // namespace zelto
