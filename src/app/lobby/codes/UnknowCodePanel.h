#pragma once

#include <string_view>

#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// Tells that a code names no private game that runs now.
class UnknowCodePanel final : public Component {
public:
    static void Describe(Fields<UnknowCodePanel>& layout);

    void Init(std::string_view name);

private:
    void OnEnable() override;
    void OnButtonOKClick();

    Ref<Label> messageText, gameNameText;
};

}  // namespace zelto
