/*
 * Shows one modal error panel whose texts, banner and OK action are replaced at each `Show`.
 * Callers pass localization keys, not finished texts. The action given with the content is kept
 * until OK is pressed or the next `Show` replaces it.
 */
#include "app/accounts/signin/LoginErrorPanel.h"

#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/windows/Windows.h"

namespace zelto {

void LoginErrorPanel::Describe(Fields<LoginErrorPanel>& layout) {
    layout.Required("banners", &LoginErrorPanel::banners);
    layout.Required("bannerImage", &LoginErrorPanel::bannerImage);
    layout.Required("titleText", &LoginErrorPanel::titleText);
    layout.Required("messageText1", &LoginErrorPanel::messageText1);
    layout.Required("messageText2", &LoginErrorPanel::messageText2);
    layout.Required("commitText", &LoginErrorPanel::commitText);
    layout.Handler("OnButtonOKClick", &LoginErrorPanel::OnButtonOKClick);
}

void LoginErrorPanel::Show(Content content) {
    // Filled before it opens, so it never appears with the previous error's texts. The panel must
    // be obtainable while still closed.
    Windows::Get<LoginErrorPanel>(WindowNames::kLoginErrorPanel)->Fill(std::move(content));
    Windows::OpenModal(WindowNames::kLoginErrorPanel);
}

void LoginErrorPanel::ShowUnknownError(std::function<void()> onOKClick) {
    Show({.message1 = "lbl_unknow_confirm_error", .onOKClick = std::move(onOKClick)});
}

void LoginErrorPanel::OnEnable() {
    AudioWrapper::I().PlaySfx("error");
}

void LoginErrorPanel::Fill(Content content) {
    // The enum value is the index, so `banners` in the layout must follow the order of `Banner`;
    // `at` throws if an entry is lacking.
    bannerImage->SetSprite(banners.at(static_cast<std::size_t>(content.banner)));
    titleText->SetText(Localization::GetString(content.title));
    messageText1->SetText(Localization::GetString(content.message1));
    messageText2->SetText(Localization::GetString(content.message2));
    // Compares keys, not translated texts: the same key given twice shows one line.
    messageText2->SetActive(!content.message2.empty() && content.message2 != content.message1);
    commitText->SetText(Localization::GetString(content.commit));
    onOKClick = std::move(content.onOKClick);
}

void LoginErrorPanel::OnButtonOKClick() {
    // Emptied before it runs, so a second press cannot repeat the action.
    if (const auto action = std::exchange(onOKClick, {})) action();
    AudioWrapper::I().PlaySfx("restart");
    Windows::Close(WindowNames::kLoginErrorPanel);
}

}  // namespace zelto
