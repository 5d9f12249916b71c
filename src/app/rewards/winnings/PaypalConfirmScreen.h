#pragma once

#include <string>
#include "platform/core/Json.h"
#include "platform/scene/Component.h"

namespace zelto {

/// Claims the prize of a score.
class PaypalConfirmScreen final : public Component {
public:
    void Init(const Json& /*score*/, const std::string& /*email*/) {}
};

}  // namespace zelto
