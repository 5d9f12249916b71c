/*
 * Shows how many extra lives the player has and a row for each bonus that `ActiveBonusesManager`
 * holds, with buttons to share the code or go to the store. `Open` notes the source and opens the
 * window; `OnEnable` then reports the view and fills in the texts and rows. The bonuses are only
 * read here, never loaded, so the window shows what the last load left.
 */
#include "app/rewards/bonuses/ExtraLifeScreen.h"

#include <algorithm>

#include "app/accounts/players/Invitations.h"
#include "app/lobby/LobbyScreen.h"
#include "app/rewards/bonuses/ActiveBonusesManager.h"
#include "app/rewards/bonuses/BonusElement.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

/// Every bonus is a life that has been given already.
constexpr float kGranted = 1;

// Any type other than `empty_extra_lives` gets the title of a referral.
std::string TitleOf(BonusType type) {
    return Localization::GetString(type == BonusType::empty_extra_lives ? "lbl_bonus_life_empty"
                                                                        : "lbl_bonus_life_referral");
}

void OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    Windows::Close(ExtraLifeScreen::kWindow);
}

/// A friend who signs up with the player's code brings them both a life.
void OnButtonShareClicked() {
    AudioWrapper::I().PlaySfx("share");
    Invitations::ShareReferral("ExtraLife");
}

}  // namespace

void ExtraLifeScreen::Describe(Fields<ExtraLifeScreen>& layout) {
    layout.Required("extraLivesText", &ExtraLifeScreen::extraLivesText);
    layout.Required("bonusContainer", &ExtraLifeScreen::bonusContainer);
    layout.Required("bonusTemplate", &ExtraLifeScreen::bonusTemplate);
    layout.Required("noBonusText", &ExtraLifeScreen::noBonusText);
    layout.Handler("OnButtonStoreClicked", &ExtraLifeScreen::OnButtonStoreClicked);
    // This handler and the next need nothing from the screen, so they are free functions.
    layout.Handler("OnButtonCloseClicked", OnButtonCloseClicked);
    layout.Handler("OnButtonShareClicked", OnButtonShareClicked);
}

// The names go to analytics. The switch has no default, so that a compiler can warn when a new
// `Source` has no name; the empty text after it is for a value outside the enum.
std::string ExtraLifeScreen::NameOf(Source source) {
    switch (source) {
        case Source::ProfileScreen: return "ProfileScreen";
        case Source::SideMenu: return "SideMenu";
        case Source::LobbyScreen: return "LobbyScreen";
        case Source::DeepLink: return "DeepLink";
    }
    return "";
}

void ExtraLifeScreen::Open(Source source) {
    const auto screen = Windows::Get<ExtraLifeScreen>(kWindow);
    if (!screen) return;
    // Set before the window opens, because `OnEnable` sends it with the view event.
    screen->extraLifeScreenSource = source;
    Windows::OpenModal(kWindow);
}

void ExtraLifeScreen::OnEnable() {
    UserData& user = UserData::I();
    AudioWrapper::I().PlaySfx("life-screen");
    MixpanelWrapper::I().OnExtraLifeScreenViewed(NameOf(extraLifeScreenSource), user.UserID(), user.PlatformSignIn());
    // A count below zero is shown as 0, so -1 reads "0" and 3 reads "3".
    extraLivesText->SetText(ToText(std::max(user.CurrentUser().extraLives, 0)));
    ShowBonuses();
}

void ExtraLifeScreen::ShowBonuses() {
    // The window can be opened again, and the rows of the last time would otherwise stay above the
    // new ones.
    bonusContainer->DestroyChildren();
    // Those that the lobby read last; reading them here would count them as told before the lobby tells of them.
    const auto& bonuses = ActiveBonusesManager::I().Bonuses();
    for (const ActiveBonusesManager::Bonus& bonus : bonuses) {
        bonusTemplate.Instantiate<BonusElement>(*bonusContainer)
            .Init(TitleOf(bonus.type), Localization::GetString("lbl_bonus_life_given"), kGranted);
    }
    // The text stands in for the list, so exactly one of the two is seen.
    noBonusText->SetActive(bonuses.empty());
}

void ExtraLifeScreen::OnButtonStoreClicked() {
    AudioWrapper::I().PlaySfx("tap");
    Windows::Close(kWindow);
    // The window is closed by now, so without a lobby the press just closes it.
    if (const auto lobby = LobbyScreen::Find()) lobby->OnClickTab(LobbyScreen::kStoreTab);
}

}  // namespace zelto
