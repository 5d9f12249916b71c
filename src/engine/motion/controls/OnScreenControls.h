#pragma once

#include <string>
#include <string_view>

#include "engine/core/Prefabs.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "platform/scene/Node.h"

namespace zelto {

class WBehavior;

/// What the joysticks and the jump button share. Each is a world-space canvas under the environment's `UIObjects`,
/// named after its control. They are placed as on a phone, but are see-through and name their keys.
namespace OnScreenControls {

/// From the start of a run, which gives the screen time to turn.
inline constexpr float kSecondsUntilShown = 0.6f;

/// A place in one of the two bottom corners.
struct Spot {
    bool onLeft = false;
    /// Leaves the corner itself to a joystick.
    bool aboveJoystick = false;
    float scale = 1;
    /// How much larger than at the legacy resolution it is, unless the game is in portrait.
    float landscapeEnlargement = 1;
};

/// The control of that kind and name, or null.
template <class T>
T* Find(const WBaseEnviromentManager& environment, std::string_view name) {
    const Node* control = Prefabs::Find(environment.UIObjects(), name);
    return control ? control->GetComponent<T>() : nullptr;
}

/// Makes a control from a prefab, and leaves it inactive.
Node& Create(const WBaseEnviromentManager& environment, std::string_view prefab, std::string name);
void Place(WBaseEnviromentManager& environment, Node& control, const Spot& spot);
void SetScale(Node& control, float scale);
void SetKeyHint(Node& control, std::string_view keys);
/// The tint for the "Color" of the behaviour that uses a control.
Color ColorOf(const WBehavior& behavior);

}  // namespace OnScreenControls
}  // namespace zelto
