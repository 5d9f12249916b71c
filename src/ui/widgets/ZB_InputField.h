#pragma once

#include "platform/widgets/InputField.h"

namespace zelto {

/// An input field that a press alone leaves untouched; only a whole click gives it the focus.
class ZB_InputField final : public InputField {
public:
    void OnPointerDown(const PointerEvent&) override {}
};

}  // namespace zelto
