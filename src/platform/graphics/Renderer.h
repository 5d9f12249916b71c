#pragma once

#include <memory>

#include "platform/graphics/DrawList.h"

namespace zelto {

class Camera;
class GlContext;
class GlPainter;

/// Turns the scene into pixels. Until it is started it has no drawing context and its pictures are plain black, so
/// that logic never needs one.
class Renderer {
public:
    static Renderer& I();
    Renderer();
    ~Renderer();

    /// Starts on a context that needs no display, unless it is started already. Throws if there is none to be had.
    void StartOffscreen();
    /// Starts on a window's context. It must not be started already.
    void Start(std::unique_ptr<GlContext> newContext);
    void Stop();
    bool IsStarted() const { return painter != nullptr; }

    /// Draws all cameras and overlays into the window's back buffer.
    void DrawToWindow();
    /// Makes the context's copy of `texture` now, so that its first draw does not have to. Answers whether there was
    /// anything to do: there is not until the renderer is started, nor for a copy that is up to date.
    bool Prepare(const TexturePtr& texture);
    /// The whole screen as it would be drawn now, or what `only` sees, scaled to the size given.
    TexturePtr Capture(int width, int height, const Camera* only = nullptr);

private:
    DrawList list;
    std::unique_ptr<GlContext> context;
    std::unique_ptr<GlPainter> painter;
};

}  // namespace zelto
