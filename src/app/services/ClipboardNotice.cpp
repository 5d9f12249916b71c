/*
 * Shows the toast whenever the share sheet reports a share; `Hide` is also a layout handler.
 */
#include "app/services/ClipboardNotice.h"

#include "platform/core/Services.h"
#include "platform/device/ShareSheet.h"
#include "platform/layout/Fields.h"

namespace zelto {

void ClipboardNotice::Describe(Fields<ClipboardNotice>& layout) {
    layout.Required("toast", &ClipboardNotice::toast);
    layout.Handler("Hide", &ClipboardNotice::Hide);
}

void ClipboardNotice::OnCreate() {
    Service<ShareSheet>().shared.Subscribe(this, &ClipboardNotice::Show);
}

void ClipboardNotice::Show() {
    // Switched off first, so that a toast still on show starts its clip over.
    Hide();
    toast->SetActive(true);
}

void ClipboardNotice::Hide() {
    toast->SetActive(false);
}

}  // namespace zelto
