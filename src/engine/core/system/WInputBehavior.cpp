/*
 * Samples the keys that the rules' conditions name and answers queries about keys, scrolling and
 * joysticks. `RuntimeToggledLogic` fixes the list of keys and the joystick make; `Update` then
 * refreshes the three key sets in each frame of a run. Scroll and joystick queries bypass those
 * sets and ask `Input` directly.
 */
#include "engine/core/system/WInputBehavior.h"

#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/rules/WEventManager.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"

namespace zelto {
namespace {

constexpr float kDeadZone = 0.01f;
constexpr std::string_view kScrollAxis = "Mouse ScrollWheel";
constexpr std::string_view kSupportedJoysticks[] = {"Xbox 360", "Xbox One", "PLAYSTATION(R)3", "PLAYSTATION(R)4"};

// Looks at the first joystick alone. The blanks are removed because the result becomes part of a
// button name: "Xbox 360" gives "Xbox360".
std::string MakeOfFirstJoystick() {
    const auto& joysticks = Input::I().JoystickNames();
    for (const std::string_view make : kSupportedJoysticks) {
        if (!joysticks.empty() && Strings::ContainsIgnoreCase(joysticks.front(), make))
            return Strings::Replace(make, " ", "");
    }
    return {};
}

}  // namespace

void WInputBehavior::Describe(BehaviorTable& table) {
    table.Identity("Input", BehaviorAttribute::ObjectBase);
    table.AddCategoryIcon("Keyboard", "Behaviors/b_rotate.png");
    table.AddCategoryIcon("Mouse", "Behaviors/b_rotate.png");
}

void WInputBehavior::RuntimeToggledLogic() {
    // Taken when the run is toggled, so a key that a rule added later names is not sampled until
    // the next toggle. The same holds for a joystick that is plugged in later.
    keyCodesToCheck = Environment().EventManager().EventKeys();
    activeJoystick = MakeOfFirstJoystick();
}

void WInputBehavior::Update() {
    if (!behaviorRunning) return;
    const Input& input = Input::I();
    // Emptied first, since the loop below only sets bits and a released key would otherwise stay
    // pressed. A key listed twice just sets its bit again.
    keysPressed = keysPressedDown = keysPressedUp = {};
    for (const KeyCode key : keyCodesToCheck) {
        const auto bit = static_cast<std::size_t>(key);
        if (input.Key(key)) keysPressed.set(bit);
        if (input.KeyDown(key)) keysPressedDown.set(bit);
        if (input.KeyUp(key)) keysPressedUp.set(bit);
    }
}

bool WInputBehavior::ScrollUp(float sensitivity) const {
    return Input::I().Axis(kScrollAxis) > sensitivity;
}

bool WInputBehavior::ScrollDown(float sensitivity) const {
    // The comparison is strict and mirrored: with a sensitivity of 0.1, an axis value of -0.2
    // counts and -0.1 does not.
    return Input::I().Axis(kScrollAxis) < -sensitivity;
}

bool WInputBehavior::JoyAxis(const std::string& direction) const {
    const Input& input = Input::I();
    if (direction == "Horizontal Positive") return input.Axis("HorizontalAxis") > kDeadZone;
    if (direction == "Horizontal Negative") return input.Axis("HorizontalAxis") < -kDeadZone;
    if (direction == "Vertical Positive") return input.Axis("VerticalAxis") > kDeadZone;
    // An unknown direction falls through to here and gives false.
    return direction == "Vertical Negative" && input.Axis("VerticalAxis") < -kDeadZone;
}

KeyCode WInputBehavior::JoystickKey(const std::string& button) const {
    // The make is appended to the button: "A" with "Xbox360" asks for "AXbox360". Without a
    // supported joystick there is no name to look up, so the key is `None`.
    return activeJoystick.empty() ? KeyCode::None : Input::VirtualButton(button + activeJoystick);
}

bool WInputBehavior::JoyPressed(const std::string& button) const {
    return Input::I().Key(JoystickKey(button));
}

bool WInputBehavior::JoyDown(const std::string& button) const {
    return Input::I().KeyDown(JoystickKey(button));
}

bool WInputBehavior::JoyUp(const std::string& button) const {
    return Input::I().KeyUp(JoystickKey(button));
}

}  // namespace zelto
