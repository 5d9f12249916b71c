#pragma once

#include "platform/widgets/Toggle.h"
#include "ui/widgets/ChildGraphics.h"

namespace zelto {

/// A toggle that tints all the graphics in it: in the pressed colour while it is on, in the normal one while it is off.
class ZB_Toggle : public Toggle, public ChildGraphics {
public:
    static void Describe(Fields<ZB_Toggle>& layout);

    /// Raised when the player toggles it, after `onValueChanged`; never for writes from code.
    Event<> onToggleClick;

protected:
    void OnCreate() override { CollectGraphics(GetNode()); }
    void InternalToggle() override;
    void PlayEffect(bool instant) override;
};

class ZB_ToggleGroup final : public ToggleGroup {};

/// Shows an image while a toggle is off. The layout binds `OnValueChanged` to the toggle.
class ZB_ToggleImage final : public Component {
public:
    static void Describe(Fields<ZB_ToggleImage>& layout);

    void OnValueChanged(bool value) { toggleImage->SetEnabled(!value); }

private:
    void OnEnable() override { OnValueChanged(toggle->IsOn()); }

    Ref<ZB_Toggle> toggle;
    Ref<Image> toggleImage;
};

/// Colours up to three labels by a toggle's state. The layout binds `OnValueChanged` to the toggle.
class ZB_ToggleColor final : public Component {
public:
    static void Describe(Fields<ZB_ToggleColor>& layout);

    void OnValueChanged(bool value);

private:
    Ref<Label> titleTextMesh, yesTextMesh, noTextMesh;
    Color titleOnColor, titleOffColor, yesOnColor, yesOffColor, noOnColor, noOffColor;
};

}  // namespace zelto
