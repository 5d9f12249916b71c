#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/LocalSingletonBehaviour.h"
#include "ui/windows/pages/ZB_WindowPage.h"

namespace zelto {

/// Opens and closes the builder's pages, which are the `ZB_WindowPage`s below its node, by name. It has nothing to do
/// with the app's own windows. A name that no page has does nothing, nor does opening an open page or closing a
/// closed one. An action runs when the page has opened or closed.
class ZB_WindowManager final : public LocalSingletonBehaviour<ZB_WindowManager> {
public:
    /// One trigger for every panel of the page, or one for each.
    using Trigger = std::variant<std::string, ZB_WindowPage::Triggers>;
    using Action = std::function<void()>;

    static void Open(const std::string& name, const Trigger& trigger, Action onAfterOpen = {});
    /// The panels of the pages under a modal one take no touches.
    static void OpenModal(const std::string& name, const Trigger& trigger, Action onAfterOpen = {});
    static void Close(const std::string& name, const Trigger& trigger, Action onBeforeClose = {});
    // The same without animation.
    static void ForceOpen(const std::string& name, const Trigger& trigger, Action onAfterOpen = {});
    static void ForceOpenModal(const std::string& name, const Trigger& trigger, Action onAfterOpen = {});
    static void ForceClose(const std::string& name, const Trigger& trigger, Action onBeforeClose = {});
    static bool IsOpen(const std::string& name);

    ZB_WindowPage* GetPage(const std::string& name) const;
    /// For checking a layout: the name is not empty, and no two pages have it.
    bool CheckValidName(const std::string& name) const;
    void SetInteractiveOpenedPages(bool interactive) const;

private:
    struct ZB_OpenWindowInfo {
        Ref<ZB_WindowPage> page;
        bool isModal;
    };
    struct Manner {
        bool forced = false;
        bool modal = false;
    };

    std::vector<ZB_WindowPage*> Pages() const;
    Task<> OpenPage(Ref<ZB_WindowPage> page, Trigger trigger, Action action, Manner manner);
    Task<> ClosePage(Ref<ZB_WindowPage> page, Trigger trigger, Action action, Manner manner);

    /// Follows the calls, not the animations.
    std::vector<ZB_OpenWindowInfo> openPagesList;
};

}  // namespace zelto
