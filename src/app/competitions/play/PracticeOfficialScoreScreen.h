#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Task.h"

namespace zelto {

class Button;
class Label;
template <class T>
class Fields;

/// Confirms and sends the submission of a practice score as official.
class PracticeOfficialScoreScreen final : public Component {
public:
    static void Describe(Fields<PracticeOfficialScoreScreen>& layout);

    void Init(float score) { value = score; }

    /// Whether a submission that was sent succeeded, and else why not.
    Event<bool, const std::string&> onResult;
    /// Called once the player has dismissed the news of a success.
    std::function<void()> onClosePopUp;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Sends the submission by its paid road; the player is told when it was not taken.
    Task<> OnButtonConfirmClicked();
    void OnButtonCancelClicked();
    void SetButtonsInteractable(bool interactable);
    /// Tells that the score is official now: by this submission, or by an earlier one that went through.
    void TellSubmitted(bool isEarlier);

    Ref<Button> buttonConfirm, buttonCancel;
    Ref<Label> descriptionText;
    float value = 0;
};

}  // namespace zelto
