/*
 * Plays the sounds of a bonus window and shares the referral code under the `inviteType` that its
 * layout sets.
 */
#include "app/rewards/bonuses/BonusPanel.h"

#include "app/common/Invitations.h"
#include "content/sound/AudioWrapper.h"

namespace zelto {

void BonusPanel::Describe(Fields<BonusPanel>& layout) {
    layout.Required("inviteType", &BonusPanel::inviteType);
    layout.Handler("OnButtonOkClick", &BonusPanel::OnButtonOkClick);
    // Only the sound is made here; the plus turns the lambda into a plain function pointer.
    layout.Handler(
        "OnButtonCloseClick", +[] { AudioWrapper::I().PlaySfx("lead-tab"); });
}

void BonusPanel::OnEnable() {
    AudioWrapper::I().PlaySfx("pop-bonus");
}

void BonusPanel::OnButtonOkClick() {
    AudioWrapper::I().PlaySfx("confirm");
    Invitations::ShareReferral(inviteType);
}

}  // namespace zelto
