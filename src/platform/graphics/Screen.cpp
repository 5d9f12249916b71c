/*
 * Holds the size and orientation of the drawing surface, and announces a change of size only once
 * both sides are stored, so handlers read the new ones.
 */
#include "platform/graphics/Screen.h"

#include "platform/core/Services.h"
#include "platform/scene/Scene.h"

namespace zelto {

Screen& Screen::I() {
    return Service<Screen>();
}

float Screen::Dpi() const {
    // At 576 x 1024 the diagonal is about 1175 pixels, which over six inches gives about 196.
    return glm::length(Size()) / diagonalInches;
}

void Screen::Resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || (newWidth == width && newHeight == height)) return;
    width = newWidth;
    height = newHeight;
    Scene::MarkChanged();
    resized.Raise();
}

void Screen::SetOrientation(ScreenOrientation wanted) {
    if (std::exchange(orientation, wanted) == wanted) return;
    if ((width > height) != (wanted == ScreenOrientation::Landscape)) Resize(height, width);
}

}  // namespace zelto
