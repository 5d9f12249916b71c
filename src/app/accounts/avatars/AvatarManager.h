#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/graphics/Texture.h"

namespace zelto {

class AvatarBinding;

/// Knows which bindings show which avatar address, and shares one texture among them.
class AvatarManager final : public GlobalSingletonBehaviour<AvatarManager> {
public:
    /// With more entries than this, one that loses its last binding is dropped.
    static constexpr std::size_t MAX_UNUSED_AVATARS_COUNT = 20;

    /// The picture at an address that another player wrote; null when it is not http(s) or the load fails.
    static Task<TexturePtr> LoadAvatar(std::string avatarUrl);

    /// Moves the binding to that address, and hands it the picture now or when it has come.
    void RequestAvatar(AvatarBinding& binding, const std::string& avatarUrl);
    void ReleaseAvatar(AvatarBinding& binding, const std::string& avatarUrl);

private:
    struct AvatarData {
        TexturePtr avatarTexture;
        std::vector<Ref<AvatarBinding>> bindings;
    };

    Task<> Deliver(Ref<AvatarBinding> binding, std::string avatarUrl);

    std::map<std::string, AvatarData> loadedAvatars;
};

}  // namespace zelto
