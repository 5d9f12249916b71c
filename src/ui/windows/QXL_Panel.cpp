/*
 * Opens a background and a body together when the panel's node is enabled. On cancel it plays both
 * closed, and the end of the body's clip then starts the close of the named window around them.
 */
#include "ui/windows/QXL_Panel.h"

#include "platform/layout/Fields.h"
#include "ui/windows/Windows.h"

namespace zelto {

void QXL_Panel::Describe(Fields<QXL_Panel>& layout) {
    layout.Optional("title", &QXL_Panel::title);
    layout.Optional("backgroundPanel", &QXL_Panel::backgroundPanel);
    layout.Optional("windowPanel", &QXL_Panel::windowPanel);
    layout.Handler("OnButtonCancelClick", &QXL_Panel::OnButtonCancelClick);
    layout.Handler("OpenAnotherPanel", &QXL_Panel::OpenAnotherPanel);
}

void QXL_Panel::OnButtonCancelClick() {
    if (backgroundPanel) backgroundPanel->Close(false, false);
    // The title is copied into the callback, which therefore reads nothing from this panel when
    // the clip ends.
    if (windowPanel) windowPanel->Close(false, false, {}, [name = title] { Windows::CloseForwards(name); });
}

void QXL_Panel::OpenAnotherPanel(const std::string& panelTitle) {
    Windows::Open(panelTitle);
}

void QXL_Panel::OnCreate() {
    if (const auto* window = GetComponent<QXL_UGUIWindow>(); window && title.empty()) title = window->NameWindow();
}

void QXL_Panel::OnEnable() {
    if (backgroundPanel) backgroundPanel->Open(false, false, false);
    if (windowPanel) windowPanel->Open(false, false, false);
}

}  // namespace zelto
