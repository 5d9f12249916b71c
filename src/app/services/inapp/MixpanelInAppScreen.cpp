/*
 * Puts in-app messages on screen, as a window or as a strip, and opens their web addresses on
 * dismissal. Show copies the message into the widgets and keeps the addresses in the component.
 * The layout's buttons then reach the private close handlers by the names given in Describe, and
 * each handler passes its address to one shared helper that uses it up.
 */
#include "app/services/inapp/MixpanelInAppScreen.h"

#include "platform/device/AddressOpener.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

// The member is emptied before its address is opened, so a second tap finds an empty string and
// does nothing. A message without an address ends the same way.
void OpenOnce(std::string& url) {
    if (!url.empty()) Service<AddressOpener>().Open(std::exchange(url, {}));
}

}  // namespace

void InAppText::ShowIn(Label& label) const {
    label.SetText(text);
    label.SetColor(color);
}

void MixpanelInAppScreen::Describe(Fields<MixpanelInAppScreen>& layout) {
    layout.Required("titleTextMesh", &MixpanelInAppScreen::titleTextMesh);
    layout.Required("messageTextMesh", &MixpanelInAppScreen::messageTextMesh);
    layout.Required("buttonTextMesh", &MixpanelInAppScreen::buttonTextMesh);
    layout.Required("secondButtonTextMesh", &MixpanelInAppScreen::secondButtonTextMesh);
    layout.Required("secondButtonObject", &MixpanelInAppScreen::secondButtonObject);
    layout.Required("image", &MixpanelInAppScreen::image);
    layout.Required("background", &MixpanelInAppScreen::background);
    layout.Handler("Close", &MixpanelInAppScreen::Close);
    layout.Handler("SecondClose", &MixpanelInAppScreen::SecondClose);
}

void MixpanelInAppScreen::Show(const Message& message) {
    Windows::Open(WindowNames::kMixpanelInAppScreen);
    message.title.ShowIn(*titleTextMesh);
    message.body.ShowIn(*messageTextMesh);
    message.button.ShowIn(*buttonTextMesh);
    message.secondButton.ShowIn(*secondButtonTextMesh);
    secondButtonObject->SetActive(!message.secondButton.text.empty());
    image->SetSprite(message.sprite);
    // A null sprite switches off the whole image node, so a message without a picture shows no
    // blank image.
    image->GetNode().SetActive(message.sprite != nullptr);
    background->SetColor(message.backgroundColor);
    // Both addresses are overwritten, even by empty ones. Dismissing with one button leaves the
    // other's address in place, and without this it could open with the next message.
    currUrl = message.url;
    currSecondUrl = message.secondUrl;
}

void MixpanelInAppScreen::Close() {
    Windows::Close(WindowNames::kMixpanelInAppScreen);
    OpenOnce(currUrl);
}

void MixpanelInAppScreen::SecondClose() {
    Windows::Close(WindowNames::kMixpanelInAppScreen);
    OpenOnce(currSecondUrl);
}

void MixpanelInAppMiniScreen::Describe(Fields<MixpanelInAppMiniScreen>& layout) {
    layout.Required("titleTextMesh", &MixpanelInAppMiniScreen::titleTextMesh);
    layout.Required("image", &MixpanelInAppMiniScreen::image);
    layout.Required("background", &MixpanelInAppMiniScreen::background);
    layout.Handler("Close", &MixpanelInAppMiniScreen::Close);
}

void MixpanelInAppMiniScreen::Show(const InAppText& title, Color backgroundColor, SpritePtr icon, Color iconColor,
                                   std::string url) {
    GetNode().SetActive(true);
    title.ShowIn(*titleTextMesh);
    background->SetColor(backgroundColor);
    image->SetSprite(std::move(icon));
    image->SetColor(iconColor);
    currUrl = std::move(url);
}

// The strip is not a window, so it is dismissed by switching off its own node, which Show switches
// on again.
void MixpanelInAppMiniScreen::Close() {
    OpenOnce(currUrl);
    GetNode().SetActive(false);
}

}  // namespace zelto
