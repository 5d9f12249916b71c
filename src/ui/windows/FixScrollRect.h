#pragma once

#include "platform/layout/Fields.h"
#include "platform/widgets/ScrollView.h"

namespace zelto {

/// Passes the drags and wheel turns that land on its node on to a scroll view.
class FixScrollRect final : public Component, public DragHandler, public ScrollHandler {
public:
    static void Describe(Fields<FixScrollRect>& layout) { layout.Required("scroll", &FixScrollRect::scroll); }

    void OnBeginDrag(const PointerEvent& event) override { scroll->OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { scroll->OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { scroll->OnEndDrag(event); }
    void OnScroll(const PointerEvent& event) override { scroll->OnScroll(event); }

private:
    Ref<ScrollView> scroll;
};

}  // namespace zelto
