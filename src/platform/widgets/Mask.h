#pragma once

#include "platform/widgets/Widget.h"

namespace zelto {

/// Clips the children of its node to the node's rectangle, or to the shape of the node's image: its rounded corners
/// or its sprite's outline. Outside the rectangle they take no touches either.
class Mask final : public Widget {
public:
    static void Describe(Fields<Mask>& layout);

    /// Whether the node's own graphic is drawn.
    bool ShowsGraphic() const { return showsGraphic; }
    void SetShowsGraphic(bool value) { Change(showsGraphic, value); }

private:
    void OnAttach() override {
        Widget::OnAttach();
        GetRect().attached.mask = this;
    }
    void OnEnable() override { Redraw(); }
    void OnDisable() override { Redraw(); }

    bool showsGraphic = true;
};

}  // namespace zelto
