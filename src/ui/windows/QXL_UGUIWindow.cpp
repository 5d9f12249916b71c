/*
 * Moves a window through its four states by playing clips in coroutines. Open and Close set the
 * state and the current clip, then RunOpen or RunClose awaits PlayAnimation, which advances the
 * time and so has UpdateWindow write the clip's curves to the node. The counter playAnimation ties
 * them together: a newer clip raises it, and a coroutine that wakes to another number ends without
 * touching the state. A run that is not interrupted sets the final state after onFinish has
 * returned.
 */
#include "ui/windows/QXL_UGUIWindow.h"

#include "platform/core/Services.h"
#include "platform/core/Trace.h"
#include "platform/layout/Fields.h"
#include "platform/scene/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Selectable.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr float kClipStep = 2 * Time::kFixedStep;

template <class Vector>
Vector With(Vector vector, int index, float value) {
    vector[index] = value;
    return vector;
}

void Write(Node& node, QXL_ClipProperty property, float value) {
    using enum QXL_ClipProperty;
    // This needs the first twelve properties to be numbered from 0 in threes, in the order X, Y,
    // Z. Number 7, for example, is in the third group and gives axis 1, Y.
    const int axis = static_cast<int>(property) % 3;
    if (property <= PositionZ) {
        node.SetPosition(With(node.Position(), axis, value));
    } else if (property <= EulerAnglesZ) {
        node.SetRotation(FromEulerAngles(With(ToEulerAngles(node.Rotation()), axis, value)));
    } else if (property <= localPositionZ) {
        node.SetLocalPosition(With(node.LocalPosition(), axis, value));
    } else if (property <= localEulerAnglesZ) {
        node.SetLocalRotation(FromEulerAngles(With(ToEulerAngles(node.LocalRotation()), axis, value)));
    } else if (property == Opasity) {
        if (auto* group = node.GetComponent<CanvasGroup>()) group->SetAlpha(value);
    } else if (property == Scale) {
        node.SetLocalScale({value, value, node.LocalScale().z});
    } else if (auto* rect = node.GetComponent<RectTransform>()) {
        // The comparison serves as the index: 1 for Y, 0 for X.
        rect->SetAnchoredPosition(With(rect->AnchoredPosition(), property == AnchoredPositionY, value));
    }
}

}  // namespace

void QXL_UGUIWindow::Describe(Fields<QXL_UGUIWindow>& layout) {
    layout.Optional("window", &QXL_UGUIWindow::nameWindow);
    layout.Optional("openClip", &QXL_UGUIWindow::openClip);
    layout.Optional("closeClip", &QXL_UGUIWindow::closeClip);
    layout.Optional("forwardCloseClip", &QXL_UGUIWindow::forwardCloseClip);
    layout.Optional("shadow", &QXL_UGUIWindow::shadow);
    layout.Optional("touchesOnceShown", &QXL_UGUIWindow::touchesOnceShown);
    layout.Custom("startsOpen", [](QXL_UGUIWindow& window, std::string_view text) {
        // Sets the state and plays no clip. A window that starts open is passed over by the
        // manager's OpenWindow until it has been closed.
        window.state = ParsedValue<bool>(text) ? QXL_WindowStates::Open : QXL_WindowStates::Close;
    });
    layout.Handler("Close", static_cast<void (QXL_UGUIWindow::*)(int)>(&QXL_UGUIWindow::Close));
    layout.Handler("OpenModal", &QXL_UGUIWindow::OpenModal);
}

void QXL_UGUIWindow::OnCreate() {
    for (QXL_ClipPtr* clip : {&openClip, &closeClip, &forwardCloseClip}) {
        *clip = ForFrameRate(*clip, Time::TargetFrameRate());
    }
}

void QXL_UGUIWindow::OpenModal(const std::string& window) {
    Windows::OpenModal(window);
}

void QXL_UGUIWindow::Open(bool force, bool modal, bool invertingClip, WindowAction onStart, WindowAction onFinish) {
    // Read before the state is overwritten, since it decides whether reopened is raised.
    const bool wasClosing = state == QXL_WindowStates::Closing;
    SetActive(true);  // Its components fill it in as they are enabled.
    Service<Trace>().Mark(Trace::Step::WindowBuilt, nameWindow);
    state = QXL_WindowStates::Opening;
    if (wasClosing) reopened.Raise();
    SetAnimation(true);
    RunOpen(force, modal, invertingClip, std::move(onStart), std::move(onFinish));
}

void QXL_UGUIWindow::Close(bool force, bool invertingClip, WindowAction onStart, WindowAction onFinish, bool disable) {
    // With the node inactive, no clip runs and neither callback is called. The node may be
    // inactive through a parent, so its own flag is still cleared to keep it from coming back with
    // that parent.
    if (!GetNode().IsActiveInHierarchy()) {
        state = QXL_WindowStates::Close;
        HideShadow();
        if (disable) SetActive(false);
        return;
    }
    state = QXL_WindowStates::Closing;
    currentClip = !invertingClip && forwardCloseClip ? forwardCloseClip : closeClip;
    RunClose(force, invertingClip, std::move(onStart), std::move(onFinish), disable);
}

void QXL_UGUIWindow::Close(int data) {
    Close(data == 2 || data == 3, data == 1 || data == 3);
}

Routine QXL_UGUIWindow::RunOpen(bool force, bool modal, bool invertingClip, WindowAction onStart,
                                WindowAction onFinish) {
    // The number that PlayAnimation is about to take. If the counter stands at 4, this run is 5;
    // another clip started during the wait makes it 6, and the state is then left to that one.
    const int clip = playAnimation + 1;
    co_await PlayAnimation(force, modal, invertingClip, onStart, onFinish);
    if (clip != playAnimation) co_return;
    state = QXL_WindowStates::Open;
    // Input is read at the start of a frame, so the next one is the first that reaches it.
    Service<Trace>().Mark(Trace::Step::TakesInput, nameWindow);
}

Routine QXL_UGUIWindow::RunClose(bool force, bool invertingClip, WindowAction onStart, WindowAction onFinish,
                                 bool disable) {
    const int clip = playAnimation + 1;
    co_await PlayAnimation(force, false, invertingClip, onStart, onFinish);
    // Without this test, a close interrupted by an open would deactivate the window just opened.
    // It also covers an onFinish that opens the window again.
    if (clip != playAnimation) co_return;
    state = QXL_WindowStates::Close;
    if (disable) SetActive(false);
}

Routine QXL_UGUIWindow::PlayAnimation(bool force, bool showShadow, bool invertingClip, WindowAction onStart,
                                      WindowAction onFinish) {
    const int clip = ++playAnimation;
    showShadow ? ShowShadow() : HideShadow();
    if (onStart) Contain(onStart);
    // The onStart callback may itself have opened or closed this window, which starts a newer
    // clip.
    if (clip != playAnimation) co_return;

    const float length = MaxTime();
    if (force || !currentClip) {
        // Goes straight to the last pose: the end of the clip, or its start when inverted. Without
        // a clip, UpdateWindow has nothing to apply.
        SetTime(invertingClip ? 0 : length);
    } else {
        // A time of 0 or more was left by an interrupted clip, and this one goes on from there. A
        // window reopened when its inverted close was at 0.2 plays up from 0.2 and does not jump
        // to 0.
        if (time < 0) SetTime(invertingClip ? length : 0);
        for (bool running = true; running;) {
            // Tested before the step, so one more step follows the one that reaches the end.
            // Played forwards with a length of 0.1 and a step of 0.04, the time runs 0.04, 0.08,
            // 0.12, 0.16.
            running = invertingClip ? time > 0 : time < length;
            SetTime(time + (invertingClip ? -kClipStep : kClipStep));
            co_await NextFrame();
            if (clip != playAnimation) co_return;
        }
    }
    // Cleared before onFinish, which may start another clip on this window; clearing afterwards
    // would wipe the clip and time set by that call.
    currentClip = nullptr;
    time = -1;
    if (onFinish) Contain(onFinish);
}

void QXL_UGUIWindow::UpdateWindow() {
    if (!currentClip) return;
    for (const auto& curve : currentClip->animationProperty) Write(GetNode(), curve.property, curve.Evaluate(time));
    if (auto* group = GetComponent<CanvasGroup>(); group && touchesOnceShown) {
        // Comes after the curves, so the alpha is the one just written. At 0.6 an opening window
        // lets touches through, and at 1 it takes them.
        group->SetBlocksRaycasts(state != QXL_WindowStates::Opening || group->Alpha() >= 1);
    }
}

void QXL_UGUIWindow::ShowShadow() {
    if (!shadow) return;
    // A field under the backdrop must not go on taking the keys.
    const Selectable* selected = EventSystem::I().Selected();
    if (selected && !selected->GetNode().IsWithin(GetNode())) EventSystem::I().SetSelected(nullptr);

    if (instanceShadow) {
        instanceShadow->SetActive(true);
        // Moved behind the window in the order first, so that the index read below does not count
        // it. From A, shadow, window this gives A, window, shadow; index 1 then puts the shadow
        // just under the window. Without this step it would go to index 2, above it.
        instanceShadow->SetAsLastSibling();
    } else {
        instanceShadow = shadow.Instantiate(GetNode().Parent());
        RectTransform::Of(*instanceShadow).Stretch();
    }
    instanceShadow->SetSiblingIndex(GetNode().SiblingIndex());
}

void QXL_UGUIWindow::HideShadow() {
    if (instanceShadow) instanceShadow->SetActive(false);
}

}  // namespace zelto
