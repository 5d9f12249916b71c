/*
 * Gives access to the activity and, on waking, sets up deep links before it registers the screen
 * and version properties.
 */
#include "app/services/reporting/ZeltoActivityWrapper.h"

#include "app/services/links/ZeltoDeepLinkUtils.h"
#include "app/services/reporting/ZeltoInAppMessageUtils.h"
#include "foundation/AndroidExtension.h"
#include "platform/core/Log.h"
#include "platform/device/Activity.h"
#include "platform/graphics/Screen.h"

namespace zelto {

Activity& ZeltoActivityWrapper::ActivityClass() const {
    return Service<Activity>();
}

void ZeltoActivityWrapper::DoAwake() {
    ZeltoDeepLinkUtils::I().Setup();
    using ZeltoInAppMessageUtils::Register;
    // Register goes through the analytics client, which calls this wrapper's Init again while
    // DoAwake is still running, so Init has to bear that nested call.
    Register("$screen_width", Screen::I().Width());
    Register("$screen_height", Screen::I().Height());
    Register("$screen_dpi", Screen::I().Dpi());
    Register("$app_build_number", AndroidExtension::GetVersionCode());
    Register("$app_version_string", AndroidExtension::GetVersionName());
    Log::Info("DoAwake activity wrapper");
}

}  // namespace zelto
