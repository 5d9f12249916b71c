/*
 * Adds the component types of this folder and its subfolders to the registry, so that a layout can
 * name them. Each call passes a type alone, and no component is created here. A new component
 * needs its own line before layouts can use it.
 */
#include "app/services/ServicesComponents.h"

#include "app/services/ClipboardNotice.h"
#include "app/services/inapp/MixpanelInAppScreen.h"
#include "app/services/info/HowItWorksScreen.h"
#include "app/services/info/HowItWorksVideo.h"
#include "app/services/info/RateUsScreen.h"
#include "app/services/theme/ThemeItem.h"
#include "platform/layout/ComponentRegistry.h"

namespace zelto {

void RegisterServicesComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each component of this folder that a layout names.
    registry.Add<CustomThemeItem>();
    registry.Add<ThemeItem>();
    registry.Add<ThemeTextUnderlayItem>();
    registry.Add<MixpanelInAppMiniScreen>();
    registry.Add<MixpanelInAppScreen>();
    registry.Add<ClipboardNotice>();
    registry.Add<HowItWorksScreen>();
    registry.Add<HowItWorksVideo>();
    registry.Add<RateUsScreen>();
}

}  // namespace zelto
