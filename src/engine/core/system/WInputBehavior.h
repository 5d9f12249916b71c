#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/WBehavior.h"

namespace zelto {

/// Answers the System behaviour's key, mouse and joystick conditions. During a run it samples, once a frame, the keys
/// and mouse buttons that the rules name.
class WInputBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// Held; went down in this frame; went up in this frame.
    bool KeyPressed(KeyCode key) const { return Has(keysPressed, key); }
    bool KeyDown(KeyCode key) const { return Has(keysPressedDown, key); }
    bool KeyUp(KeyCode key) const { return Has(keysPressedUp, key); }

    bool ScrollUp(float sensitivity) const;
    bool ScrollDown(float sensitivity) const;
    /// "Horizontal Positive", "Vertical Negative", ...
    bool JoyAxis(const std::string& direction) const;
    /// False unless the first joystick is of a supported make.
    bool JoyPressed(const std::string& button) const;
    bool JoyDown(const std::string& button) const;
    bool JoyUp(const std::string& button) const;

private:
    using Keys = std::bitset<kKeyCodeCount>;

    static bool Has(const Keys& keys, KeyCode key) {
        return static_cast<std::size_t>(key) < keys.size() && keys[static_cast<std::size_t>(key)];
    }

    void RuntimeToggledLogic() override;
    void Update() override;
    KeyCode JoystickKey(const std::string& button) const;

    Keys keysPressed, keysPressedDown, keysPressedUp;
    std::vector<KeyCode> keyCodesToCheck;
    /// The supported make of the first joystick, without blanks; empty for none.
    std::string activeJoystick;
};

}  // namespace zelto
