/*
 * Fills a component registry with the types that layouts may name, and hands it the function that
 * looks up their strings. Nothing is discovered by itself: a type is registered here only by its
 * own line.
 */
#include "ui/UiComponents.h"

#include "content/sound/Sound.h"
#include "foundation/AutoWorldCanvasSetter.h"
#include "foundation/Localization.h"
#include "foundation/LocalizationItem.h"
#include "foundation/ScreenModeSwitcher.h"
#include "platform/layout/ComponentRegistry.h"
#include "ui/effects/FXCurrency.h"
#include "ui/widgets/ZB_Button.h"
#include "ui/widgets/ZB_Dropdown.h"
#include "ui/widgets/ZB_InputField.h"
#include "ui/widgets/ZB_Slider.h"
#include "ui/widgets/ZB_Toggle.h"
#include "ui/windows/FixScrollRect.h"
#include "ui/windows/InputFieldMask.h"
#include "ui/windows/LoadingTextAnimator.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/QXL_Panel.h"
#include "ui/windows/QXL_WindowManager.h"
#include "ui/windows/SmartRectResizer.h"
#include "ui/windows/TopBarHider.h"
#include "ui/windows/demo/DemoWindowManager.h"
#include "ui/windows/demo/QXL_WindowClipScenario.h"
#include "ui/windows/pages/ZB_Window.h"
#include "ui/windows/pages/ZB_WindowManager.h"
#include "ui/windows/pages/ZB_WindowPage.h"

namespace zelto {

void RegisterUiComponents(ComponentRegistry& registry) {
    // The function itself is handed over, not called, so no string is looked up at this point.
    registry.translate = Localization::GetString;
    // This type and the next three come from `content` and `foundation`, not from `ui`, yet they
    // are registered here as well.
    registry.Add<Competition::Audio::Sound>();
    registry.Add<AutoWorldCanvasSetter>();
    registry.Add<LocalizationItem>();
    registry.Add<ScreenModeSwitcher>();
    registry.Add<FixScrollRect>();
    // The base `FXCurrency` has no line of its own, since it has no public `Play` and serves only
    // through the two effects derived from it.
    registry.Add<FXCurrencyExplosion>();
    registry.Add<FXCurrencySimple>();
    registry.Add<FXCurrencyTexture>();
    registry.Add<InputFieldMask>();
    registry.Add<LoadingTextAnimator>();
    registry.Add<MessagePanel>();
    registry.Add<QXL_Panel>();
    registry.Add<QXL_UGUIWindow>();
    registry.Add<QXL_WindowManager>();
    registry.Add<SmartRectResizer>();
    registry.Add<ZB_Button>();
    registry.Add<ZB_Toggle>();
    registry.Add<ZB_ToggleColor>();
    registry.Add<ZB_ToggleGroup>();
    registry.Add<ZB_ToggleImage>();
    registry.Add<TopBarHider>();
    // `ZB_Dropdown::AddItems` gives up on a row without this component, so layouts that describe a
    // row need it besides `ZB_Dropdown`.
    registry.Add<DropdownItem>();
    registry.Add<ZB_Dropdown>();
    registry.Add<ZB_InputField>();
    registry.Add<ZB_Slider>();
    registry.Add<ZB_Window>();
    registry.Add<ZB_WindowEvents>();
    registry.Add<ZB_WindowManager>();
    registry.Add<ZB_WindowPage>();
    registry.Add<DemoWindowManager>();
    registry.Add<QXL_WindowClipScenario>();
    registry.Add<QXL_WindowInspector>();
}

}  // namespace zelto
