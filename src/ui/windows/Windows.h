#pragma once

#include <string_view>

#include "ui/windows/QXL_WindowManager.h"
#include "ui/windows/WindowNames.h"

/// The usual calls of the scene's window manager, in short.
namespace zelto::Windows {

inline void Open(std::string_view name, const WindowAction& onFinish = {}) {
    QXL_WindowManager::I().OpenWindow({}, onFinish, name, false, false);
}

/// With the backdrop.
inline void OpenModal(std::string_view name, const WindowAction& onFinish = {}) {
    QXL_WindowManager::I().OpenWindow({}, onFinish, name, false, true);
}

/// With the clip inverted, as most windows close.
inline void Close(std::string_view name, const WindowAction& onFinish = {}) {
    QXL_WindowManager::I().CloseWindow({}, onFinish, name, false, true);
}

inline void CloseForwards(std::string_view name, const WindowAction& onFinish = {}) {
    QXL_WindowManager::I().CloseWindow({}, onFinish, name, false, false);
}

/// Without animation.
inline void CloseAtOnce(std::string_view name) {
    QXL_WindowManager::I().CloseWindow({}, {}, name, true, false);
}

inline bool IsOpen(std::string_view name) {
    return QXL_WindowManager::I().IsOpen(name);
}

/// The component `T` of that window, open or not. It tests false when the scene has no such window.
template <class T>
Ref<T> Get(std::string_view name) {
    const QXL_BaseWindow* window = QXL_WindowManager::I().GetWindow(name);
    return window ? window->GetNode().GetComponentInChildren<T>(Search::IncludeInactive) : nullptr;
}

}  // namespace zelto::Windows
