/*
 * Shows and hides a panel by setting an animator trigger and waiting for a named state. Show and
 * Hide stop the change in progress and start PlayShow or PlayHide, which raise their events around
 * Animate and update isShowed once it has ended. Disabling the node puts the animator back in its
 * entry state, ready for the next showing.
 */
#include "ui/windows/pages/ZB_Window.h"

#include "platform/widgets/Animator.h"
#include "platform/widgets/CanvasGroup.h"

namespace zelto {
namespace {

void Announce(ZB_Window& window, ZB_WindowEvents::ZB_WindowEvent ZB_WindowEvents::*event) {
    if (const auto* events = window.GetComponent<ZB_WindowEvents>()) (events->*event).Raise(window);
}

}  // namespace

void ZB_Window::Describe(Fields<ZB_Window>& layout) {
    layout.Optional("entryPointState", &ZB_Window::entryPointState);
    layout.Optional("openState", &ZB_Window::openState);
    layout.Optional("useOpenStateAnimation", &ZB_Window::useOpenStateAnimation);
    layout.Optional("needForceActive", &ZB_Window::needForceActive);
}

void ZB_WindowEvents::Describe(Fields<ZB_WindowEvents>& layout) {
    layout.Signal("beforeOpen", &ZB_WindowEvents::onBeforeOpen);
    layout.Signal("afterOpen", &ZB_WindowEvents::onAfterOpen);
    layout.Signal("beforeClose", &ZB_WindowEvents::onBeforeClose);
    layout.Signal("afterClose", &ZB_WindowEvents::onAfterClose);
}

void ZB_Window::OnCreate() {
    if (auto* animator = GetComponent<Animator>()) animator->JumpTo(entryPointState);
    if (!needForceActive || wasAskedToShow) return;
    SetInteractive(false);
    SetActive(false);
}

void ZB_Window::OnDisable() {
    if (auto* animator = GetComponent<Animator>()) animator->JumpTo(entryPointState);
}

void ZB_Window::SetInteractive(bool blocksRaycasts) {
    if (auto* group = GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(blocksRaycasts);
}

void ZB_Window::Show(const std::string& trigger, bool forced) {
    // The flag turns when a change ends. A Hide during the showing or a Show during the hiding is
    // therefore passed over, while a repeat of the same call starts that change over.
    if (isShowed) return;
    // Set before the activation, as OnCreate may run inside it and would deactivate the node
    // again.
    wasAskedToShow = true;
    SetActive(true);
    if (trigger.empty()) return;
    change.Stop();
    change = PlayShow(trigger, forced);
}

void ZB_Window::Hide(const std::string& trigger, bool forced) {
    if (!isShowed || trigger.empty()) return;
    change.Stop();
    change = PlayHide(trigger, forced);
}

Routine ZB_Window::PlayShow(std::string trigger, bool forced) {
    Announce(*this, &ZB_WindowEvents::onBeforeOpen);
    GetNode().SetAsLastSibling();
    co_await Animate(trigger, openState, forced);
    isShowed = true;
    Announce(*this, &ZB_WindowEvents::onAfterOpen);
    // Stops the animator on the shown pose; Animate enables it again before the next trigger.
    if (auto* animator = GetComponent<Animator>(); animator && !useOpenStateAnimation) animator->SetEnabled(false);
}

Routine ZB_Window::PlayHide(std::string trigger, bool forced) {
    Announce(*this, &ZB_WindowEvents::onBeforeClose);
    co_await Animate(trigger, entryPointState, forced);
    isShowed = false;
    Announce(*this, &ZB_WindowEvents::onAfterClose);
    // Comes last, so the listeners of onAfterClose run while the node is still active.
    if (needForceActive) SetActive(false);
}

Routine ZB_Window::Animate(std::string trigger, std::string targetState, bool forced) {
    const Ref<Animator> animator = GetComponent<Animator>();
    // Without an animator the caller goes straight on to its closing event.
    if (!animator) co_return;
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
    if (forced) {
        animator->JumpTo(targetState);
        co_await NextFrame();
    }
    // The wait ends on an exact match of names, so the trigger must lead to the target state.
    // Until it does, isShowed keeps its old value.
    co_await Until([&] { return animator->CurrentState() == targetState; });
}

}  // namespace zelto
