#pragma once

namespace zelto {

class WEnvironmentManager;

/// Adds to the current scene everything that a game needs, ready for `WSavedStateManager::LoadWexor`:
///
///     Environment                  the environment, the rules and the loader
///     Root                         tag "Root", scale 10
///       Camera                     layers 0, 11, 12 and 13; a `ColliderRaycaster`
///         Background               tag "Background"
///       Runtime Scene UI Camera    layer 8; a `ColliderRaycaster`
///         UIRoot                   tag "UIRoot"
///     Canvas                       the covers
WEnvironmentManager& BuildPlayScene();

}  // namespace zelto
