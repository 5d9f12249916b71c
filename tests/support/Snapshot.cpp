#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"

namespace zelto {

void Snapshot(std::string_view name) {
    const char* gallery = std::getenv("ZELTO_GALLERY");
    if (!gallery || !*gallery) return;
    const auto file = std::filesystem::path(gallery) / (std::string(name) + ".png");
    EXPECT_TRUE(Files::WriteText(file, DrawScreen()->EncodePng())) << file;
}

TexturePtr DrawScreen() {
    Renderer::I().StartOffscreen();
    return Renderer::I().Capture(Screen::I().Width(), Screen::I().Height());
}

}  // namespace zelto
