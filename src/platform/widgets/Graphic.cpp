/*
 * Moves a graphic's tint to a target, over time in a routine or at once, and registers the graphic
 * with its node.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/Time.h"

namespace zelto {

void Graphic::CrossFadeColor(Color target, float seconds) {
    // An old fade left running would go on writing `tint` against the new one.
    fade.Stop();
    targetTint = target;
    if (seconds > 0 && tint != target && IsActiveAndEnabled()) {
        fade = Fade(seconds);
    } else {
        Change(tint, target);
    }
}

Routine Graphic::Fade(float seconds) {
    const Color from = tint;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        Change(tint, Lerp(from, targetTint, elapsed / seconds));
        co_await NextFrame();
    }
    Change(tint, targetTint);
}

void Graphic::OnAttach() {
    Widget::OnAttach();
    if (GetRect().attached.graphic)
        throw std::invalid_argument("a node shows one image or label; put one in the other");
    GetRect().attached.graphic = this;
}

void Graphic::OnDisable() {
    // Zero seconds takes the immediate branch, so a half-done fade lands on its target.
    CrossFadeColor(targetTint, 0);
    Redraw();
}

}  // namespace zelto
