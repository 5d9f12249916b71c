/*
 * Keeps no state of its own: enabling it plays the error sound, and its one handler plays another
 * sound and closes the window by name.
 */
#pragma once

#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "ui/windows/Windows.h"

namespace zelto {

/// "PaypalWarningScreen": the server has refused a payment e-mail address.
class PaypalScreen final : public Component {
public:
    static void Describe(Fields<PaypalScreen>& layout) { layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked); }

private:
    void OnEnable() override { AudioWrapper::I().PlaySfx("error-pop"); }

    static void OnButtonCloseClicked() {
        AudioWrapper::I().PlaySfx("restart");
        Windows::Close(WindowNames::kPaypalWarningScreen);
    }
};

}  // namespace zelto
