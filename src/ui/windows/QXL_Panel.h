#pragma once

#include <string>

#include "ui/windows/QXL_UGUIWindow.h"

namespace zelto {

/// Base of a window made of two sub-windows, a background and a body, which open whenever it is shown.
class QXL_Panel : public Component {
public:
    static void Describe(Fields<QXL_Panel>& layout);

    /// Closes the sub-windows and, once the body has closed, the window called `title`.
    void OnButtonCancelClick();
    void OpenAnotherPanel(const std::string& panelTitle);

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// The name of the window to close; its own unless the layout gives another.
    std::string title;
    /// Either may be absent.
    Ref<QXL_UGUIWindow> backgroundPanel, windowPanel;
};

}  // namespace zelto
