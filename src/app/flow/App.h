#pragma once

#include <string>

namespace zelto {

/// Puts the app together in the current `Runtime`, whose settings and folders are set, and asks for the splash scene.
void StartApp();

/// Reads the layout of a scene now, so that loading the scene later only builds it.
void PrepareScene(const std::string& name);

}  // namespace zelto
