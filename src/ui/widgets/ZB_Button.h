#pragma once

#include "platform/widgets/Button.h"
#include "ui/widgets/ChildGraphics.h"

namespace zelto {

/// A button that tints all the graphics in it by its state, so that frame, icon and caption dim as one.
class ZB_Button : public Button, public ChildGraphics {
public:
    static void Describe(Fields<ZB_Button>& layout);

    /// Whether it is active and all its corners lie in that rectangle of the world.
    bool IsWithinRect(const Rect& area) const;

protected:
    void OnCreate() override { CollectGraphics(GetNode()); }
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace zelto
