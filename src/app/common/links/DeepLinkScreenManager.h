#pragma once

#include <functional>
#include <string>

#include "foundation/LocalSingletonBehaviour.h"

namespace zelto {

/// Leads a link such as "mixpanelzelto://screen-shop" to its tab, window or action. The scheme does not matter.
class DeepLinkScreenManager final : public LocalSingletonBehaviour<DeepLinkScreenManager> {
public:
    /// Handles and releases the pending link, and answers whether there was one. A text that is no link stays pending.
    /// `onDone` runs only for a name that the app knows.
    bool CheckDeepLink(const std::function<void()>& onDone = {});
    /// Handles `link` now, in place of the pending one.
    void ForceLink(const std::string& link, const std::function<void()>& onDone = {});

    /// Opens that window shortly, in place of the one that the last link opened.
    void OpenScreen(const std::string& nameScreen);
    void CloseLastScreen();

private:
    void DoAwake() override;
    void OnDeepLink();
    /// False for a name that the app does not know.
    bool Follow(const std::string& name);

    std::string lastScreen;
    Routine opening;
};

}  // namespace zelto
