/*
 * Reports the steps of signing up, from the first onboarding screen to the finished profile.
 * InFlow turns the flow argument into an event name; then Send tracks the event as it is, or
 * SendWithState adds the wallet and state. The outcome of the phone number check also goes into
 * the user's profile through SetProfile, where it outlasts the single event.
 */
#include "app/services/reporting/MixpanelWrapper.h"

namespace zelto {
namespace {

// First keeps the name and V2 puts "V2 " in front, space included: "Signup Page" becomes "V2
// Signup Page".
std::string InFlow(MixpanelWrapper::Flow flow, const std::string& name) {
    return flow == MixpanelWrapper::Flow::V2 ? "V2 " + name : name;
}

}  // namespace

void MixpanelWrapper::OnboardingStart() {
    Send("Onboarding Started");
}

void MixpanelWrapper::OnboardingTutorialViewed(Text screen) {
    Send("Onboarding Tutorial Viewed", {{"Screen", screen}});
}

void MixpanelWrapper::OnboardingGetStartedViewed(Flow flow) {
    Send(InFlow(flow, "Onboarding Get Started Viewed"));
}

void MixpanelWrapper::OnSignupPage(Text userID, Text gameID, Flow flow) {
    Send(InFlow(flow, "Signup Page"), {{"UserID", userID}, {"GameID", gameID}});
}

void MixpanelWrapper::OnPhoneNumberSent(Text userID, Text phoneNumber, Flow flow) {
    Send(InFlow(flow, "PhoneNumber Sent"), {{"UserID", userID}, {"PhoneNumber", phoneNumber}});
}

// Goes out with wallet and state, while the events for a valid or invalid code go out without
// them.
void MixpanelWrapper::OnVerifyCodeEntered(Text userID, Text gameID, Flow flow) {
    SendWithState(InFlow(flow, "VerifyCode Entered"), {{"UserID", userID}, {"GameID", gameID}});
}

void MixpanelWrapper::OnVerifyCodeValid(Text userID, Flow flow) {
    Send(InFlow(flow, "VerifyCode Valid"), {{"UserID", userID}});
}

void MixpanelWrapper::OnVerifyCodeNotValid(Text userID, Text /*verifyCode*/, Text error, Flow flow) {
    Send(InFlow(flow, "VerifyCode Not Valid"), {{"UserID", userID}, {"Error", error}});
}

void MixpanelWrapper::OnGettingTokenSuccess(Text userID, Flow flow) {
    Send(InFlow(flow, "Getting Token Success"), {{"UserID", userID}});
}

void MixpanelWrapper::OnGettingTokenFailure(Text userID, Text error, Flow flow) {
    Send(InFlow(flow, "Getting Token Failure"), {{"UserID", userID}, {"Error", error}});
}

void MixpanelWrapper::OnPhoneNumberValid(Text userID, Text lineType, Text carrier, Flow flow) {
    Send(InFlow(flow, "PhoneNumber Valid"), {{"UserID", userID}, {"LineType", lineType}, {"Carrier", carrier}});
    // Comes after the event, so the event is tracked under the id that was current before
    // SetProfile identifies `userID`. The flush in SetProfile pushes out the queued event as well.
    SetProfile(userID, {{"$payfone_status", "valid"}, {"$line_type", lineType}, {"$carrier", carrier}});
}

void MixpanelWrapper::OnPhoneNumberNotValid(Text userID, Text lineType, Text carrier, Flow flow) {
    Send(InFlow(flow, "PhoneNumber Not Valid"), {{"UserID", userID}, {"LineType", lineType}, {"Carrier", carrier}});
    // Uses the same keys as a valid number, so the latest check replaces the earlier one: valid,
    // then not valid, leaves "not valid".
    SetProfile(userID, {{"$payfone_status", "not valid"}, {"$line_type", lineType}, {"$carrier", carrier}});
}

void MixpanelWrapper::OnPhoneNumberValidationError(Text userID, Text errorMessage, Flow flow) {
    Send(InFlow(flow, "PhoneNumber Validation Error"), {{"UserID", userID}, {"Error", errorMessage}});
    // An error is no verdict on the number, so "$payfone_status" keeps its earlier value.
    SetProfile(userID, {{"$phone_validation_error", errorMessage}});
}

void MixpanelWrapper::OnReturningUserSuccess(Text userID, Flow flow) {
    SendWithState(InFlow(flow, "ReturningUser Success"), {{"UserID", userID}});
}

void MixpanelWrapper::OnSignupSuccess(Text userID, Text gameID, Text platform, Flow flow) {
    SendWithState(InFlow(flow, "Signup Success"), {{"UserID", userID}, {"GameID", gameID}, {"Platform", platform}});
}

void MixpanelWrapper::OnForceAvatarUploadPanelDisplayed(Text userID, Flow flow) {
    SendWithState(InFlow(flow, "ForceAvatarUploadPanel Displayed"), {{"UserID", userID}});
}

void MixpanelWrapper::OnProfileCreated(Text userID, Text userName, Flow flow) {
    SendWithState(InFlow(flow, "Profile Created"), {{"UserID", userID}, {"UserName", userName}});
}

// Belongs to the second flow alone, so the prefix is written out instead of coming from InFlow;
// the two spellings have to stay alike.
void MixpanelWrapper::OnV2SkipVerifyConfirmationDisplayed(Text userID, Text gameID) {
    SendWithState("V2 SkipVerify Confirmation Displayed", {{"UserID", userID}, {"GameID", gameID}});
}

void MixpanelWrapper::OnV2SkipForNowTapped(Text userID, Text gameID) {
    SendWithState("V2 SkipForNow Tapped", {{"UserID", userID}, {"GameID", gameID}});
}

}  // namespace zelto
