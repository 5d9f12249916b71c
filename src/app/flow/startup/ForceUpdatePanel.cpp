/*
 * Plays a sound when the window appears; its button plays another and opens the store address
 * given by `ApiConsts`, and nothing here closes the window.
 */
#include "app/flow/startup/ForceUpdatePanel.h"

#include "content/sound/AudioWrapper.h"
#include "platform/core/Services.h"
#include "platform/device/AddressOpener.h"
#include "server/rest/ApiConsts.h"

namespace zelto {

void ForceUpdatePanel::Describe(Fields<ForceUpdatePanel>& layout) {
    layout.Handler("OnForceUpdate", &ForceUpdatePanel::OnForceUpdate);
}

void ForceUpdatePanel::OnEnable() {
    AudioWrapper::I().PlaySfx("save");
}

void ForceUpdatePanel::OnForceUpdate() {
    AudioWrapper::I().PlaySfx("restart");
    Service<AddressOpener>().Open(ZeltoBuilder::ApiConsts::Store());
}

}  // namespace zelto
