/*
 * Looks up a localised text once, then rewrites the node's label on a repeating call with a
 * changing number of dots. Without a label it does nothing.
 */
#include "ui/windows/LoadingTextAnimator.h"

#include "foundation/Localization.h"
#include "platform/layout/Fields.h"

namespace zelto {

void LoadingTextAnimator::Describe(Fields<LoadingTextAnimator>& layout) {
    layout.Required("stringId", &LoadingTextAnimator::stringId);
    layout.Optional("changeStateTime", &LoadingTextAnimator::changeStateTime);
    layout.Optional("maxPeriodsCount", &LoadingTextAnimator::maxPeriodsCount);
}

void LoadingTextAnimator::Start() {
    textMesh = GetComponent<Label>();
    if (!textMesh) return;
    originalText = Localization::GetString(stringId);
    textMesh->SetText(originalText);
    // A count of 0 would make the remainder in `AddPeriod` a division by zero.
    if (maxPeriodsCount > 0) CallEvery(changeStateTime, changeStateTime, [this] { AddPeriod(); });
}

void LoadingTextAnimator::AddPeriod() {
    // The count stays below the maximum: 4 gives 0 to 3 dots.
    currentPeriodsCount = (currentPeriodsCount + 1) % maxPeriodsCount;
    textMesh->SetText(originalText + std::string(currentPeriodsCount, '.'));
}

}  // namespace zelto
