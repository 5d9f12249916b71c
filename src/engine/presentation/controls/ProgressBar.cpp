#include "engine/presentation/controls/ProgressBar.h"

#include "platform/layout/Fields.h"
#include "platform/widgets/Image.h"

namespace zelto {

void ProgressBar::Describe(Fields<ProgressBar>& layout) {
    layout.Required("Fill", &ProgressBar::Fill);
    layout.Required("Background", &ProgressBar::Background);
}

void ProgressBar::RefreshUI(float value, float maxValue) {
    const float share = maxValue == 0 ? 0 : Clamp01(value / maxValue);
    Fill->GetNode().SetLocalPosition({(share - 1) * Background->GetRect().Width(), 0, 0});
}

}  // namespace zelto
