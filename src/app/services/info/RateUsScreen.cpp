/*
 * Asks for a rating and reports to analytics that the question was shown, then whether it was
 * accepted or discarded. Each report carries the user id and sign-in platform, read from the user
 * data at that moment. Both answers close the window.
 */
#include "app/services/info/RateUsScreen.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {

void RateUsScreen::Describe(Fields<RateUsScreen>& layout) {
    layout.Handler("OnPositiveFeedback", &RateUsScreen::OnPositiveFeedback);
    layout.Handler("OnCloseClick", &RateUsScreen::OnCloseClick);
}

void RateUsScreen::Start() {
    GetNode().SetAsLastSibling();
}

void RateUsScreen::OnEnable() {
    AudioWrapper::I().PlaySfx("pop");
    MixpanelWrapper::I().OnReviewShowed(UserData::I().UserID(), UserData::I().PlatformSignIn());
}

void RateUsScreen::OnPositiveFeedback() {
    AudioWrapper::I().PlaySfx("tap");
    MixpanelWrapper::I().OnReviewAgreed(UserData::I().UserID(), UserData::I().PlatformSignIn());
    // Only a positive answer sets the flag; closing the window leaves it as it was.
    UserData::I().SetIsRated(1);
    Windows::Close(WindowNames::kRateUsScreen);
}

void RateUsScreen::OnCloseClick() {
    AudioWrapper::I().PlaySfx("lead-tab");
    MixpanelWrapper::I().OnReviewDiscard(UserData::I().UserID(), UserData::I().PlatformSignIn());
    Windows::Close(WindowNames::kRateUsScreen);
}

}  // namespace zelto
