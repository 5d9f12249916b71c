/*
 * Recolours graphics and label shadows from the theme controller. The base class handles the
 * subscription, and the derived classes decide what gets the colour and which of the two it is.
 */
#include "app/services/theme/ThemeItem.h"

#include "platform/widgets/Label.h"

namespace zelto {
namespace {

constexpr char kTypeNames[] = "usually dark";

}  // namespace

void ThemeFollower::OnEnable() {
    // Catches up with changes made while the component was disabled and unsubscribed.
    UpdateThemeItem();
    ThemeColorController::I().onColorsUpdate.Subscribe(this, &ThemeFollower::UpdateThemeItem);
}

void ThemeFollower::OnDisable() {
    // The controller may already be gone at shutdown, and then there is nothing to unsubscribe
    // from.
    if (ThemeColorController::Inited()) ThemeColorController::I().onColorsUpdate.Unsubscribe(this);
}

void ThemeItem::Describe(Fields<ThemeItem>& layout) {
    layout.Choice("type", &ThemeItem::type, kTypeNames);
    layout.Required("targetGraphics", &ThemeItem::targetGraphics);
}

void ThemeItem::UpdateThemeItem() {
    targetGraphics->SetColor(ThemeColorController::I().GetColor(type));
}

void ThemeTextUnderlayItem::Describe(Fields<ThemeTextUnderlayItem>& layout) {
    layout.Choice("type", &ThemeTextUnderlayItem::type, kTypeNames);
    layout.Required("targetText", &ThemeTextUnderlayItem::targetText);
}

void ThemeTextUnderlayItem::UpdateThemeItem() {
    targetText->SetShadow(ThemeColorController::I().GetColor(type).WithAlpha(1));
}

void CustomThemeItem::Describe(Fields<CustomThemeItem>& layout) {
    layout.Required("targetGraphics", &CustomThemeItem::targetGraphics);
}

void CustomThemeItem::UpdateThemeItem() {
    // The function is asked at each update, so when its answer changes, UpdateThemeItem has to be
    // called.
    if (customThemeTypeFunc) targetGraphics->SetColor(ThemeColorController::I().GetColor(customThemeTypeFunc(*this)));
}

}  // namespace zelto
