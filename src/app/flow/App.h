#pragma once

namespace zelto {

/// Puts the app together in the current `Runtime`, whose settings and folders are set, and asks for the splash scene.
void StartApp();

}  // namespace zelto
