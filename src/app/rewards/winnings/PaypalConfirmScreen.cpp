/*
 * Shows the prize and the competition of a win, and saves the payment address that the player
 * confirms. The field is filled by `Init` and again by `OnEnable`, which reads the address from
 * the user record. Confirming checks the address, sends it through `OwnProfile` and then reloads
 * that record; the screen stays open until its close button leads to the lobby.
 */
#include "app/rewards/winnings/PaypalConfirmScreen.h"

#include "app/common/OwnProfile.h"
#include "app/common/tiles/NameTags.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/device/AddressOpener.h"
#include "platform/widgets/InputField.h"
#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

void OnButtonDontHavePaypalClicked() {
    Service<AddressOpener>().Open(ZeltoBuilder::ApiConsts::SupportMailUrl());
}

void OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    Windows::Close(WindowNames::kPaypalConfirmScreen);
    Windows::Open(WindowNames::kLobbyScreen);
}

}  // namespace

void PaypalConfirmScreen::Describe(Fields<PaypalConfirmScreen>& layout) {
    layout.Required("winScoreText", &PaypalConfirmScreen::winScoreText);
    layout.Required("titleText", &PaypalConfirmScreen::titleText);
    layout.Required("paypalEmailInput", &PaypalConfirmScreen::paypalEmailInput);
    layout.Required("emailSavedText", &PaypalConfirmScreen::emailSavedText);
    layout.Handler("OnButtonConfirmEmailClicked", &PaypalConfirmScreen::OnButtonConfirmEmailClicked);
    layout.Handler("OnButtonEmailEditClicked", &PaypalConfirmScreen::OnButtonEmailEditClicked);
    layout.Handler("OnButtonDontHavePaypalClicked", OnButtonDontHavePaypalClicked);
    layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked);
}

void PaypalConfirmScreen::Init(const Json& score, const std::string& email) {
    winScoreText->SetText(Localization::GetMoneyString(score["prize"].AsFloat()));
    // The localized title is a pattern that takes the competition's display name.
    titleText->SetText(
        Format(Localization::GetString("lbl_paypal_win"), NameTags::DisplayName(score["wexor"]["text"].AsString())));
    paypalEmailInput->SetText(email);
}

void PaypalConfirmScreen::OnEnable() {
    AudioWrapper::I().PlaySfx("win");
    // Hides the note of an earlier save, which would otherwise still show when the screen is
    // enabled again.
    emailSavedText->SetActive(false);
    // The address may have changed in the settings since the win was noticed.
    paypalEmailInput->SetText(UserData::I().CurrentUser().payment_email);
}

Task<> PaypalConfirmScreen::OnButtonConfirmEmailClicked() {
    AudioWrapper::I().PlaySfx("confirm");
    // Hidden before any check, so that the note of an earlier save can't stand beside an attempt
    // that fails.
    emailSavedText->SetActive(false);
    const std::string email = paypalEmailInput->Text();
    // An empty field ends the attempt silently, while a malformed address gets a message.
    if (email.empty()) co_return;
    if (!OwnProfile::IsValidEmail(email)) co_return MessagePanel::ShowFailure("dsc_signup_email_error");
    // Waits for the change to go through. If it doesn't, the note stays hidden and neither the
    // report nor the reload below happens.
    if (!co_await OwnProfile::ChangeHandleOrEmail("", email)) co_return;

    emailSavedText->SetActive(true);
    MixpanelWrapper::I().OnPaymentEmailChanged(email);
    // Brings the user record up to date, from which `OnEnable` fills the field next time.
    UserData::I().ReloadUser();
}

void PaypalConfirmScreen::OnButtonEmailEditClicked() {
    AudioWrapper::I().PlaySfx("tap");
    paypalEmailInput->ActivateInputField();
}

}  // namespace zelto
