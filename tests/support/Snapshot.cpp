/*
 * Runs the check that a test has set, if there is one, and writes a picture of the screen when a
 * gallery folder is given.
 */
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"

namespace zelto {
namespace {

std::function<void(std::string_view)>& SnapshotCheck() {
    static std::function<void(std::string_view)> check;
    return check;
}

}  // namespace

void Snapshot(std::string_view name) {
    if (SnapshotCheck()) SnapshotCheck()(name);
    const char* gallery = std::getenv("ZELTO_GALLERY");
    // An empty variable counts as unset; otherwise the picture would land in the working folder.
    if (!gallery || !*gallery) return;
    const auto file = std::filesystem::path(gallery) / (std::string(name) + ".png");
    EXPECT_TRUE(Files::WriteText(file, DrawScreen()->EncodePng())) << file;
}

void SetSnapshotCheck(std::function<void(std::string_view name)> check) {
    // An empty function takes the check away again.
    SnapshotCheck() = std::move(check);
}

TexturePtr DrawScreen() {
    Renderer::I().StartOffscreen();
    return Renderer::I().Capture(Screen::I().Width(), Screen::I().Height());
}

}  // namespace zelto
