/*
 * Plays a sound when the window shows and another when the player presses the button, then closes
 * the window and runs `onClose`.
 */
#include "app/competitions/play/SuccessSubmitScore.h"

#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {

void SuccessSubmitScore::Describe(Fields<SuccessSubmitScore>& layout) {
    layout.Handler("OnButtonThanksClicked", &SuccessSubmitScore::OnButtonThanksClicked);
}

void SuccessSubmitScore::OnEnable() {
    AudioWrapper::I().PlaySfx("confirm");
}

void SuccessSubmitScore::OnButtonThanksClicked() {
    AudioWrapper::I().PlaySfx("finish");
    Windows::Close(WindowNames::kSuccessSubmitScore, [this] {
        // The field is emptied before the call, so a later close cannot run the same action again.
        if (const auto action = std::exchange(onClose, {})) action();
    });
}

}  // namespace zelto
