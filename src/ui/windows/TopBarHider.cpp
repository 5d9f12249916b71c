/*
 * Hides the top bar on being enabled and shows it again on being disabled, unless the bar was
 * already inactive.
 */
#include "ui/windows/TopBarHider.h"

#include "ui/windows/QXL_WindowManager.h"
#include "ui/windows/WindowNames.h"

namespace zelto {

void TopBarHider::OnEnable() {
    const QXL_BaseWindow* window = QXL_WindowManager::I().GetWindow(WindowNames::kTopBar);
    if (!window || !window->GetNode().IsActive()) return;
    topBar = window->GetNode();
    topBar->SetActive(false);
}

void TopBarHider::OnDisable() {
    // Emptied as it is read, so a second disable does nothing.
    if (const Ref<Node> hidden = std::exchange(topBar, {})) hidden->SetActive(true);
}

}  // namespace zelto
