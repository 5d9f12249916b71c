/*
 * Looks up windows by name in the list given by the layout and passes open and close calls on to
 * the matches whose state allows them. Several windows may share a name: opening and closing reach
 * all of them, while GetWindow takes the first. A window in the middle of a clip can be both
 * opened and closed, so either call may interrupt it.
 */
#include "ui/windows/QXL_WindowManager.h"

#include "platform/layout/Fields.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace zelto {

void QXL_WindowManager::Describe(Fields<QXL_WindowManager>& layout) {
    layout.Part("Windows", &QXL_WindowManager::windows);
}

void QXL_WindowManager::DoAwake() {
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return;
    for (const auto& window : windows) {
        if (window) RectTransform::Of(window->GetNode()).SetColumn(scaler->ReferenceResolution().x);
    }
}

std::vector<QXL_BaseWindow*> QXL_WindowManager::Named(std::string_view name) const {
    std::vector<QXL_BaseWindow*> named;
    for (const auto& window : windows) {
        // An empty name matches nothing, or it would pick out the windows that were given no name.
        if (window && !name.empty() && window->NameWindow() == name) named.push_back(window.Get());
    }
    return named;
}

void QXL_WindowManager::OpenWindow(const WindowAction& onStartOpen, const WindowAction& onFinishOpen,
                                   std::string_view name, bool force, bool modal, bool invertingClip) {
    for (QXL_BaseWindow* window : Named(name)) {
        // A window still opening gets through: its clip carries on from where it is, and the
        // earlier onFinish is dropped.
        if (!CanOpen(*window)) continue;
        // It goes on top first, so that a pop-up that it opens on being enabled ends above it.
        window->GetNode().SetAsLastSibling();
        window->Open(force, modal, invertingClip, onStartOpen, onFinishOpen);
    }
}

Routine QXL_WindowManager::OpenWindowWithDelay(float delay, WindowAction onStartOpen, WindowAction onFinishOpen,
                                               std::string name, bool force, bool modal, bool invertingClip) {
    // The name and callbacks are held by value, as the caller's own may be gone when the delay
    // ends.
    co_await Seconds(delay);
    OpenWindow(onStartOpen, onFinishOpen, name, force, modal, invertingClip);
}

void QXL_WindowManager::CloseWindow(const WindowAction& onStartClose, const WindowAction& onFinishClose,
                                    std::string_view name, bool force, bool invertingClip) {
    for (QXL_BaseWindow* window : Named(name)) {
        if (!CanClose(*window)) continue;
        // An inactive window would skip its clip and both callbacks in Close, so its node is
        // activated first.
        window->SetActive(true);
        window->Close(force, invertingClip, onStartClose, onFinishClose);
    }
}

void QXL_WindowManager::CloseAllWindow() {
    for (const auto& window : windows) {
        if (!window || !CanClose(*window)) continue;
        window->SetActive(true);
        window->Close(false, false);
    }
}

bool QXL_WindowManager::IsOpen(std::string_view name) const {
    return std::ranges::any_of(Named(name), [](const QXL_BaseWindow* window) { return CanClose(*window); });
}

QXL_BaseWindow* QXL_WindowManager::GetWindow(std::string_view name) const {
    const auto named = Named(name);
    return named.empty() ? nullptr : named.front();
}

}  // namespace zelto
