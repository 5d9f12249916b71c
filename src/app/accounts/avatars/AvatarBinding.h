#pragma once

#include <string>

#include "platform/graphics/Texture.h"
#include "platform/layout/Fields.h"
#include "platform/scene/Node.h"

namespace zelto {

class Image;

/// Shows the player's picture at one address, through the shared avatar cache. Until a picture has come, the row's own
/// layout shows; after a change of address, the old picture stays until the new one has come.
class AvatarBinding final : public Component {
public:
    static void Describe(Fields<AvatarBinding>& layout);

    const std::string& AvatarUrl() const { return avatarUrl; }
    /// While this node itself is inactive, the picture is asked for when it is enabled.
    void SetAvatar(std::string url);
    /// Shows the picture; null hides it again, for a row that is given to another player.
    void ApplyTexture(const TexturePtr& texture);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> placeholder;
    std::string avatarUrl;
};

}  // namespace zelto
