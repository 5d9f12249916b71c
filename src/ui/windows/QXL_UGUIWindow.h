#pragma once

#include "platform/layout/Template.h"
#include "ui/windows/QXL_BaseWindow.h"

namespace zelto {

template <class T>
class Fields;

/// A window of a canvas. Its clips gain two fixed steps each frame, however long the frame is.
class QXL_UGUIWindow final : public QXL_BaseWindow {
public:
    static void Describe(Fields<QXL_UGUIWindow>& layout);

    void Open(bool force, bool modal, bool invertingClip, WindowAction onStart = {},
              WindowAction onFinish = {}) override;
    void Close(bool force, bool invertingClip, WindowAction onStart = {}, WindowAction onFinish = {},
               bool disable = true) override;
    /// For buttons: 0 is animated, 1 inverted, 2 forced, 3 forced and inverted. Anything else counts as 0.
    void Close(int data);
    void UpdateWindow() override;
    Routine PlayAnimation(bool force, bool showShadow, bool invertingClip, WindowAction onStart = {},
                          WindowAction onFinish = {}) override;
    void SetAnimation(bool open) override { currentClip = open ? openClip : closeClip; }
    void SetState(QXL_WindowStates value) override { state = value; }
    void ShowShadow() override;
    void HideShadow() override;
    float GetMaxTimeAnim() const { return MaxTime(); }

private:
    /// Takes its clips as made for the frame rate of its scene.
    void OnCreate() override;
    /// For layouts: opens another window over this one.
    void OpenModal(const std::string& window);
    Routine RunOpen(bool force, bool modal, bool invertingClip, WindowAction onStart, WindowAction onFinish);
    Routine RunClose(bool force, bool invertingClip, WindowAction onStart, WindowAction onFinish, bool disable);

    /// Takes the place of the close clip, which runs from hidden to shown, in a close that is not inverted.
    QXL_ClipPtr forwardCloseClip;
    /// While it fades in, touches reach what lies under it: they were meant for that, as the player could not yet see
    /// this window. For windows that may open by themselves, without the backdrop, over one in use.
    bool touchesOnceShown = false;
    /// The backdrop of a modal open, and the one copy made of it.
    Template shadow;
    Ref<Node> instanceShadow;
    /// Counts the clips played. One that finds another number here was interrupted.
    int playAnimation = 0;
};

}  // namespace zelto
