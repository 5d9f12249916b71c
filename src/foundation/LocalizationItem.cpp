/*
 * Puts the text of a required string id on the labels of its node.
 */
#include "foundation/LocalizationItem.h"

#include "foundation/Localization.h"
#include "platform/layout/Fields.h"
#include "platform/text/WorldLabel.h"
#include "platform/widgets/Label.h"

namespace zelto {

void LocalizationItem::Describe(Fields<LocalizationItem>& layout) {
    layout.Required("stringId", &LocalizationItem::stringId);
}

void LocalizationItem::Start() {
    const std::string text = Localization::GetString(stringId);
    // Each label type is tried by itself, so a node may carry either, both or neither.
    if (auto* label = GetComponent<Label>()) label->SetText(text);
    if (auto* label = GetComponent<WorldLabel>()) label->SetText(text);
}

}  // namespace zelto
