/*
 * Fills one row with a description, a progress text and a bar; `ExtraLifeScreen` makes such rows
 * from a template and calls `Init` on each.
 */
#pragma once

#include <string>

#include "platform/layout/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace zelto {

/// The `<BonusRow>` piece: the progress towards a bonus.
class BonusElement final : public Component {
public:
    static void Describe(Fields<BonusElement>& layout) {
        // All three are required of the layout, which is why `Init` uses them without a check.
        layout.Required("descText", &BonusElement::descText);
        layout.Required("progressText", &BonusElement::progressText);
        layout.Required("progressFill", &BonusElement::progressFill);
    }

    /// `progressValue` runs from 0 to 1.
    void Init(const std::string& desc, const std::string& progress, float progressValue) {
        descText->SetText(desc);
        progressText->SetText(progress);
        progressFill->SetFillAmount(progressValue);
    }

private:
    Ref<Label> descText, progressText;
    Ref<Image> progressFill;
};

}  // namespace zelto
