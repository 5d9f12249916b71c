#pragma once

#include <string>

#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace zelto {

/// A slider that can write its value into a label, and tells when a drag ends.
class ZB_Slider final : public Slider {
public:
    static void Describe(Fields<ZB_Slider>& layout);

    bool Set(float input, bool sendCallback) override;
    void OnEndDrag(const PointerEvent&) override { onDragEnded.Raise(*this); }

    /// Raised at the end of every drag that began on it, whether or not that changed the value, with itself as sender.
    Event<ZB_Slider&> onDragEnded;
    /// May be absent. It is written only when the value changes, so its first text is the layout's.
    Ref<Label> valueTextMesh;
    /// Its {0} is the value without its fraction.
    std::string stringFormat = "{0}";
    bool autoUpdateValueText = false;
};

}  // namespace zelto
