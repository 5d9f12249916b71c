#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

class InputField;

/// Takes the code of a private game. A good one is stored, and the app starts again with that game's competitions.
class EnterCodePanel final : public Component {
public:
    static void Describe(Fields<EnterCodePanel>& layout);

private:
    void OnEnable() override;
    Task<> OnButtonOkClicked();
    void OnButtonCloseClicked();

    Ref<InputField> codeInputField;
    Ref<Node> spinner;
};

}  // namespace zelto
