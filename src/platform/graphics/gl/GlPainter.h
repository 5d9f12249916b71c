#pragma once

#include "platform/graphics/Batches.h"
#include "platform/graphics/gl/GlPrograms.h"
#include "platform/graphics/gl/GpuTextures.h"

namespace zelto {

/// Draws batches with the current context. What it makes there is freed with the context.
class GlPainter {
public:
    GlPainter();

    /// Draws into the framebuffer that is bound, which is the window's unless `PaintToTexture` is at work.
    void Paint(const Batches& batches);
    TexturePtr PaintToTexture(const Batches& batches);
    /// Brings the copy of `texture` up to date ahead of its draw.
    bool Prepare(const TexturePtr& texture) { return textures.Prepare(texture); }

private:
    void Upload(const Batches& batches);
    void GrowIndices(std::size_t quadCount);
    void Prepare(const Batch& batch, const Clip& clip, Vec2 targetSize);
    /// The driver takes paints as fast as they come and keeps all that each one uses until it has drawn it: with no
    /// window to wait for, as offscreen, hundreds of megabytes. So one paint is drawn while the app makes the next.
    void WaitForLastPaint();

    GlPrograms programs;
    GpuTextures textures;
    std::size_t indexedQuads = 0;
    /// The fence behind the last paint's commands, a `GLsync`; none once it has been waited for.
    void* lastPaint = nullptr;
};

}  // namespace zelto
