/*
 * Implements a toggle whose graphics keep the pressed tint while it is on, and two components that
 * follow a toggle's state. A player's toggle goes through `InternalToggle`, which raises the click
 * event last. The two followers hold no state of their own: the layout binds their
 * `OnValueChanged`, and each call rewrites what they show.
 */
#include "ui/widgets/ZB_Toggle.h"

#include "platform/layout/Fields.h"

namespace zelto {

void ZB_Toggle::Describe(Fields<ZB_Toggle>& layout) {
    layout.Include<Toggle>();
    DescribeGraphics(layout);
    layout.Signal("click", &ZB_Toggle::onToggleClick);
}

void ZB_Toggle::InternalToggle() {
    // An unusable toggle neither changes nor raises the click event.
    if (!IsUsable()) return;
    Toggle::InternalToggle();
    onToggleClick.Raise();
}

void ZB_Toggle::PlayEffect(bool instant) {
    Toggle::PlayEffect(instant);
    const Color color = Colors().For(IsOn() ? SelectionState::Pressed : SelectionState::Normal);
    // A fade of 0 seconds makes the tint immediate when `instant` is set.
    CrossFadeGraphics(color, instant ? 0 : Colors().fadeDuration, TargetGraphic(), graphic.Get());
}

// Both are required because the handlers dereference them without a check.
void ZB_ToggleImage::Describe(Fields<ZB_ToggleImage>& layout) {
    layout.Required("toggle", &ZB_ToggleImage::toggle);
    layout.Required("toggleImage", &ZB_ToggleImage::toggleImage);
    layout.Handler("OnValueChanged", &ZB_ToggleImage::OnValueChanged);
}

void ZB_ToggleColor::Describe(Fields<ZB_ToggleColor>& layout) {
    layout.Optional("titleTextMesh", &ZB_ToggleColor::titleTextMesh);
    layout.Optional("yesTextMesh", &ZB_ToggleColor::yesTextMesh);
    layout.Optional("noTextMesh", &ZB_ToggleColor::noTextMesh);
    layout.Optional("titleOnColor", &ZB_ToggleColor::titleOnColor);
    layout.Optional("titleOffColor", &ZB_ToggleColor::titleOffColor);
    layout.Optional("yesOnColor", &ZB_ToggleColor::yesOnColor);
    layout.Optional("yesOffColor", &ZB_ToggleColor::yesOffColor);
    layout.Optional("noOnColor", &ZB_ToggleColor::noOnColor);
    layout.Optional("noOffColor", &ZB_ToggleColor::noOffColor);
    layout.Handler("OnValueChanged", &ZB_ToggleColor::OnValueChanged);
}

// Each label is tested separately, so a layout may name just some of them.
void ZB_ToggleColor::OnValueChanged(bool value) {
    if (titleTextMesh) titleTextMesh->SetColor(value ? titleOnColor : titleOffColor);
    if (yesTextMesh) yesTextMesh->SetColor(value ? yesOnColor : yesOffColor);
    if (noTextMesh) noTextMesh->SetColor(value ? noOnColor : noOffColor);
}

}  // namespace zelto
