#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics/Texture.h"

namespace zelto {

/// Draws the screen as it stands and writes it to $ZELTO_GALLERY/<name>.png. Does nothing without that variable.
/// It runs no frame, so step one first if a layout is still to settle.
void Snapshot(std::string_view name);
/// Runs at each `Snapshot`, with its name, also when there is no gallery: a journey checks the texts of the screen.
void SetSnapshotCheck(std::function<void(std::string_view name)> check);

/// Draws the screen as it stands, for a test that looks at pixels.
TexturePtr DrawScreen();

}  // namespace zelto
