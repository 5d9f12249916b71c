#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/layout/Fields.h"

namespace zelto {

class ZB_IWindow {
public:
    virtual bool IsShowed() const = 0;
    virtual void Show(const std::string& trigger) = 0;
    virtual void Hide(const std::string& trigger) = 0;

protected:
    ~ZB_IWindow() = default;
};

/// A panel of the builder's pages. The `Animator` on its node plays its showing and hiding, set off by a trigger;
/// without one it shows and hides at once. Its `CanvasGroup` and `ZB_WindowEvents` are optional too.
class ZB_Window final : public Component, public ZB_IWindow {
public:
    static void Describe(Fields<ZB_Window>& layout);

    /// True from the end of the showing to the end of the hiding.
    bool IsShowed() const override { return isShowed; }
    /// With an empty trigger it only activates the node.
    void Show(const std::string& trigger) override { Show(trigger, false); }
    void ForceShow(const std::string& trigger) { Show(trigger, true); }
    /// With an empty trigger it does nothing.
    void Hide(const std::string& trigger) override { Hide(trigger, false); }
    void ForceHide(const std::string& trigger) { Hide(trigger, true); }
    /// Whether the panel takes touches.
    void SetInteractive(bool blocksRaycasts);

    /// The animator's states for a hidden and for a shown panel.
    std::string entryPointState = "Entry point";
    std::string openState = "Open state";
    /// Whether the animator keeps running while the panel is shown.
    bool useOpenStateAnimation = false;
    /// Whether the node is inactive while the panel is hidden.
    bool needForceActive = true;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Show(const std::string& trigger, bool forced);
    void Hide(const std::string& trigger, bool forced);
    Routine PlayShow(std::string trigger, bool forced);
    Routine PlayHide(std::string trigger, bool forced);
    Routine Animate(std::string trigger, std::string targetState, bool forced);

    bool isShowed = false;
    /// Keeps `OnCreate` from hiding a panel whose first activation is its showing.
    bool wasAskedToShow = false;
    Routine change;
};

/// Tells of the changes of the `ZB_Window` beside it.
class ZB_WindowEvents final : public Component {
public:
    using ZB_WindowEvent = Event<ZB_Window&>;

    static void Describe(Fields<ZB_WindowEvents>& layout);

    ZB_WindowEvent onBeforeOpen, onAfterOpen, onBeforeClose, onAfterClose;
};

}  // namespace zelto
