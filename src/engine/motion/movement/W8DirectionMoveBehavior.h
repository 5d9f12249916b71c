#pragma once

#include <string>
#include <vector>

#include "engine/motion/movement/SteeringBehavior.h"

namespace zelto {

class WVirtualJoystick;

/// "Control Pad": steers its object by an on-screen joystick and by that joystick's four keys. Pads that choose the
/// same joystick share it. The joystick appears, and the body comes free, a moment after the run starts.
class W8DirectionMoveBehavior final : public SteeringBehavior {
public:
    static constexpr const char* LEFT_JOYSTICK = "Left Joystick (WASD)";
    static constexpr const char* RIGHT_JOYSTICK = "Right Joystick (Arrows)";
    static constexpr const char* PRESS_RIGHT = "Right is pressed";
    static constexpr const char* PRESS_LEFT = "Left is pressed";
    static constexpr const char* PRESS_UP = "Up is pressed";
    static constexpr const char* PRESS_DOWN = "Down is pressed";

    static void Describe(BehaviorTable& table);

    W8DirectionMoveBehavior() : SteeringBehavior("JoystickActive") {}

    void PropertyUpdated(WName name) override;

private:
    /// All pads of the scene, this one included.
    static std::vector<W8DirectionMoveBehavior*> Pads();

    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void OnBehaviorDestroyed() override { ReleaseJoystick(); }
    void Update() override;

    /// Each answers its input at a speed of 1, and stops the body when it is let go.
    Vec2 ReadJoystick();
    Vec2 ReadKeys();
    void StopUnlessPhysical();
    bool DirectionPressed(const std::string& direction) const;

    void ChooseJoystick();
    void CreateJoystick();
    /// Destroys the joystick unless another pad holds it.
    void ReleaseJoystick();
    void ConfigureJoystick(WName property);
    void RestartSetup();
    /// Goes on while a clone waits in its pool, since being reused starts no new run.
    Task<> SetupJoystick();
    void FreeBody();

    Ref<WVirtualJoystick> joystick;
    Task<> setupTask;
    /// The joystick's axes or the last held key's direction, whatever "Directions" allows.
    Vec2 rawVector{0};
    bool wasJoystickBeingDragged = false;
};

}  // namespace zelto
