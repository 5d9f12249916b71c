#pragma once

#include "platform/scene/Component.h"

namespace zelto {

class Label;
template <class T>
class Fields;

/// Says and shows whether the app's sounds are on, such as "Sounds: Off" beside a silent speaker. The screen that
/// holds it does the switching; this follows the stored setting wherever it is changed.
class SoundsSwitch final : public Component {
public:
    static void Describe(Fields<SoundsSwitch>& layout);

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateSoundsSwitchText(bool muted);

    Ref<Label> switchText;
    Ref<Node> iconOn, iconOff;
};

}  // namespace zelto
