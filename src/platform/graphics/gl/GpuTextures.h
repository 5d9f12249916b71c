#pragma once

#include <unordered_map>

#include "platform/graphics/Texture.h"

namespace zelto {

/// The context's premultiplied copies of the textures that were drawn.
class GpuTextures {
public:
    /// Binds the copy to the active unit, bringing it up to date first.
    void Bind(const TexturePtr& texture, bool repeat);
    /// Brings the copy up to date ahead of a draw, as the first copy of a picture can be slow. Answers whether there
    /// was anything to do.
    bool Prepare(const TexturePtr& texture);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        bool repeats = true;
    };

    void Upload(Texture& texture);

    std::unordered_map<const Texture*, Copy> copies;
};

}  // namespace zelto
