/*
 * Extends the platform slider so that a changed value is also written, through a format string,
 * into an optional label.
 */
#include "ui/widgets/ZB_Slider.h"

#include "platform/core/Format.h"
#include "platform/layout/Fields.h"

namespace zelto {

void ZB_Slider::Describe(Fields<ZB_Slider>& layout) {
    layout.Include<Slider>();
    layout.Optional("valueTextMesh", &ZB_Slider::valueTextMesh);
    layout.Optional("stringFormat", &ZB_Slider::stringFormat);
    layout.Optional("autoUpdateValueText", &ZB_Slider::autoUpdateValueText);
    layout.Signal("dragEnded", &ZB_Slider::onDragEnded);
}

bool ZB_Slider::Set(float input, bool sendCallback) {
    const bool changed = Slider::Set(input, sendCallback);
    // Reads the value back from the base instead of using `input`; with the format "{0}%", 42.9
    // gives "42%".
    if (changed && autoUpdateValueText && valueTextMesh) valueTextMesh->SetText(Format(stringFormat, ToInt(Value())));
    return changed;
}

}  // namespace zelto
