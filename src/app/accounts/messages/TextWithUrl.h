#pragma once

#include "app/common/links/Links.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEvent.h"

namespace zelto {

/// Opens the link that is tapped in the label beside it.
class TextWithUrl final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        if (auto* text = GetNode().GetComponent<Label>()) Links::Open(text->LinkAt(event.position).value_or(""));
    }
};

}  // namespace zelto
