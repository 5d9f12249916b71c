#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Fields.h"

namespace zelto {

class AvatarBinding;
class Image;
class Label;

/// The `<Avatar>` piece: a coloured disc with a player's initial, their picture over it, and a frame around both.
class AvatarDisc final : public Component {
public:
    static void Describe(Fields<AvatarDisc>& layout);

    /// Shows the name's initial. A name always gets the same colour.
    void SetName(const std::string& name);
    /// The same with other letters.
    void SetName(const std::string& name, const std::string& letters);
    /// The disc shows until the picture at this address has come, and stays if it is empty or fails.
    void SetAvatar(const std::string& url);
    /// Null takes the frame off.
    void SetFrame(SpritePtr sprite);

private:
    Ref<Image> disc, frame;
    Ref<Label> lettersText;
    Ref<AvatarBinding> avatarBinding;
};

}  // namespace zelto
