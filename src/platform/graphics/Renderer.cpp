/*
 * Makes a picture in two steps: the stage records the scene into a reused list, then the painter
 * draws that list's batches to the window or into a texture. `DrawToWindow` needs a started
 * renderer, while `Prepare` and `Capture` also answer without one.
 */
#include "platform/graphics/Renderer.h"

#include "platform/core/Services.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/gl/GlContext.h"
#include "platform/graphics/gl/GlPainter.h"

namespace zelto {

Renderer& Renderer::I() {
    return Service<Renderer>();
}

// Defined here because the header only declares the types that the `unique_ptr` members must
// destroy.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::StartOffscreen() {
    if (!IsStarted()) Start(GlContext::Offscreen());
}

void Renderer::Start(std::unique_ptr<GlContext> newContext) {
    context = std::move(newContext);
    painter = std::make_unique<GlPainter>();
}

void Renderer::Stop() {
    // The painter goes first, while the context it was made on still exists.
    painter.reset();
    context.reset();
}

void Renderer::DrawToWindow() {
    Stage::I().Record(list, Screen::I().Size());
    painter->Paint(list.Result());
}

bool Renderer::Prepare(const TexturePtr& texture) {
    return painter && texture && painter->Prepare(texture);
}

TexturePtr Renderer::Capture(int width, int height, const Camera* only) {
    if (!IsStarted()) return Texture::Create(width, height, Pixel::From(Color::Black()));
    if (only) {
        Stage::I().Record(list, Vec2(width, height), *only);
    } else {
        Stage::I().Record(list, Vec2(width, height));
    }
    return painter->PaintToTexture(list.Result());
}

}  // namespace zelto
