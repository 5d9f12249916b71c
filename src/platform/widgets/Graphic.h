#pragma once

#include "platform/widgets/Widget.h"

namespace zelto {

class DrawList;

/// What a node of a canvas shows, behind its children. A node has at most one.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& layout);

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Multiplies the colour; buttons use it to show their state.
    Color Tint() const { return tint; }
    /// Fades the tint over `seconds` of real time; at once while the node is inactive.
    void CrossFadeColor(Color target, float seconds);
    void CrossFadeAlpha(float alpha, float seconds) { CrossFadeColor(targetTint.WithAlpha(alpha), seconds); }

    /// Whether it takes touches, and so keeps them from what is behind it.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Paints it in its node's space; `opacity` is that of the canvas groups around it.
    virtual void Draw(DrawList& list, float opacity) = 0;
    /// The size of its content, for the layout.
    virtual float MeasureWidth() { return 0; }
    virtual float MeasureHeight(float /*width*/) { return 0; }

protected:
    void OnAttach() override;
    void OnEnable() override { Redraw(); }
    void OnDisable() override;

private:
    Routine Fade(float seconds);

    Color color, tint, targetTint;
    Routine fade;
    bool raycastTarget = true;
};

}  // namespace zelto
