#pragma once

#include "platform/widgets/Widget.h"

namespace zelto {

/// Fades, disables or makes untouchable its node and all below it.
class CanvasGroup final : public Widget {
public:
    /// A layout adds one to a node that is bound to a field of this type.
    static constexpr bool kAddedOnDemand = true;
    static void Describe(Fields<CanvasGroup>& layout);

    /// At 0 nothing is drawn, but touches are still taken.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    void OnAttach() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace zelto
