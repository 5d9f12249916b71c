/*
 * Runs the find-friends screen, which shows two blocks folded or one in full and narrows them as
 * the user types. SetMode is the common reset: it clears the search and arranges both blocks
 * again. Typed text filters the contacts at once, while for players it passes through
 * DelayedSearch and FilterListsAsync to FilterPlayers, where page loads end too. The page loads
 * look at searchDelayCoroutine and listSearch to tell whether an empty list is final or an answer
 * is still to come.
 */
#include "app/accounts/players/PlayersScreen.h"

#include "app/accounts/players/ContactsListContainer.h"
#include "app/accounts/players/OtherPlayersListContainer.h"
#include "app/accounts/players/ZeltoTelephony.h"
#include "app/common/Invitations.h"
#include "app/common/catalogue/CompetitonWexors.h"
#include "app/common/tiles/LobbyTileForm.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "server/UserData.h"
#include "ui/windows/WindowNames.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

using enum PlayersScreen::ContactsBlock;

constexpr float kSearchDelaySeconds = 1;
constexpr int kSecondBannerVersion = 2;

/// Null when the catalogue lacks the one that the A/B value asks for.
WexorPtr BannerCompetition() {
    // Version 2 picks entry 1 and any other version entry 0. With a single entry listed, version 2
    // fails the test 1 < 1 and gives null.
    const WexorList& banners = CompetitonWexors::I().PlayersScreenWexors();
    const std::size_t entry = ZeltoABTweekUtils::GetContactsBannerVersion() == kSecondBannerVersion ? 1 : 0;
    return entry < banners.size() ? banners[entry] : nullptr;
}

void ReportSearch(bool isDetailedMode) {
    const UserData& user = UserData::I();
    if (isDetailedMode) {
        MixpanelWrapper::I().OnFriendsScreenSearchDetailed(user.UserID(), user.PlatformSignIn(), "ZeltoUsers");
    } else {
        MixpanelWrapper::I().OnFriendsScreenSearch(user.UserID(), user.PlatformSignIn());
    }
}

}  // namespace

void PlayersScreen::Describe(Fields<PlayersScreen>& layout) {
    layout.Required("contacts", &PlayersScreen::contacts);
    layout.Required("players", &PlayersScreen::players);
    layout.Required("findBanner", &PlayersScreen::findBanner);
    layout.Required("generalSpinner", &PlayersScreen::generalSpinner);
    layout.Required("closeButton", &PlayersScreen::closeButton);
    layout.Required("backButton", &PlayersScreen::backButton);
    layout.Required("searchCancelButton", &PlayersScreen::searchCancelButton);
    layout.Required("titleLabel", &PlayersScreen::titleLabel);
    layout.Required("filerField", &PlayersScreen::filerField);
    layout.Required("allScroll", &PlayersScreen::allScroll);
    layout.Handler("OnButtonCloseClicked", &PlayersScreen::OnButtonCloseClicked);
    layout.Handler("OnButtonBackClicked", &PlayersScreen::OnButtonBackClicked);
    layout.Handler("OnButtonSeeMoreClicked", &PlayersScreen::OnButtonSeeMoreClicked);
    layout.Handler("OnButtonLoadMoreClicked", &PlayersScreen::OnButtonLoadMoreClicked);
    layout.Handler("OnButtonShareClicked", &PlayersScreen::OnButtonShareClicked);
    layout.Handler("OnButtonFindContactsClicked", &PlayersScreen::OnButtonFindContactsClicked);
    layout.Handler("OnFilterValueChanged", &PlayersScreen::OnFilterValueChanged);
    layout.Handler("OnFilterDone", &PlayersScreen::OnFilterDone);
    layout.Handler("OnFilterCancelClicked", &PlayersScreen::OnFilterCancelClicked);
}

void PlayersScreen::OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("back");
    Windows::Close(WindowNames::kPlayersScreen);
}

void PlayersScreen::OnButtonBackClicked() {
    SetMode(std::nullopt);
}

// The index must be a ContactsBlock value, 0 or 1. It comes from outside as a bare number, so
// reordering the enum would open the wrong block.
void PlayersScreen::OnButtonSeeMoreClicked(int blockIndex) {
    SetMode(static_cast<ContactsBlock>(blockIndex));
}

Task<> PlayersScreen::OnButtonLoadMoreClicked() {
    // A press during a running page load is dropped, so this button never has two loads under way.
    if (pageLoad.IsRunning()) co_return;
    generalSpinner->SetActive(true);
    pageLoad = players->LoadNextPage();
    co_await pageLoad;
    // While the typing pause runs, the search after it will filter the new rows. Otherwise they
    // are filtered now, and a server search under way keeps an empty result waiting.
    if (!searchDelayCoroutine.IsRunning()) FilterPlayers(listSearch.IsRunning());
}

void PlayersScreen::OnButtonShareClicked() {
    AudioWrapper::I().PlaySfx("share");
    Invitations::ShareReferral("SideMenu");
}

void PlayersScreen::OnButtonFindContactsClicked() {
    contacts->MakeFoldedView();
    // MakeFoldedView ends the search mode, so this has to follow it. In the other order the block
    // would not show that it waits for contacts.
    contacts->SetSearchMode(true);
    findBanner->SetActive(false);

    ZeltoTelephony& telephony = ZeltoTelephony::I();
    // Both handlers are in place before the load starts, so either outcome finds its listener.
    telephony.onContactsLoadedEvent.Resubscribe(this, &PlayersScreen::OnContactsLoaded);
    telephony.onContactsErrorEvent.Resubscribe(this, [this] { contacts->SetSearchMode(false); });
    telephony.LoadContacts();
    MixpanelWrapper::I().OnConnectAddressBook(UserData::I().UserID(), UserData::I().PlatformSignIn());
}

void PlayersScreen::OnFilterValueChanged(const std::string& value) {
    if (value == filerString) return;
    filerString = value;
    filteringEnabled = !value.empty();
    searchCancelButton->SetActive(filteringEnabled);
    ReportSearch(IsDetailedMode());

    if (Shows(MyContacts)) contacts->ApplyFilter(value);
    if (!Shows(OtherZeltoPlayers)) return;
    players->SetSearchMode(true);
    // Each change restarts the pause. With changes at 0, 0.4 and 0.8 seconds, the server search
    // starts at about 1.8 seconds, with the last text only.
    searchDelayCoroutine.Stop();
    // An empty text names nobody to look up, so the rows are filtered without a pause. The default
    // argument also ends the search mode that was set above.
    if (value.empty()) return FilterPlayers();
    searchDelayCoroutine = DelayedSearch();
}

void PlayersScreen::OnFilterDone() {
    // Rows on show stay: editing also ends with the press that is about to tap one of them.
    const bool isStillSearching = std::exchange(filteringEnabled, false) && players->SearchMode();
    if (!isStillSearching || !Shows(OtherZeltoPlayers)) return;
    // The end of editing cuts the pause short, so the search starts now and not a second time when
    // the pause would have ended.
    searchDelayCoroutine.Stop();
    listSearch = FilterListsAsync();
}

void PlayersScreen::OnFilterCancelClicked() {
    // The rest relies on the field reporting its change: OnFilterValueChanged then hides the
    // cancel button and filters with the empty text.
    filerField->SetText("");
}

void PlayersScreen::OnEnable() {
    contacts->DeleteAllItems();
    players->DeleteAllItems();
    // This comes before the two loads below because folding the blocks ends their search mode,
    // which those loads switch on.
    SetMode(std::nullopt);
    if (UserData::I().userAllowedContactsReading) OnButtonFindContactsClicked();
    LoadFirstPage();
}

void PlayersScreen::SetMode(std::optional<ContactsBlock> block) {
    activeBlock = block;
    // A pause left running would start a search in the new mode for a text that has been cleared.
    searchDelayCoroutine.Stop();
    // Cleared before the field is, so that if the field reports the change, OnFilterValueChanged
    // finds equal texts and returns early.
    filerString.clear();
    filteringEnabled = false;
    filerField->SetText("");
    searchCancelButton->SetActive(false);
    generalSpinner->SetActive(false);
    closeButton->SetActive(!IsDetailedMode());
    backButton->SetActive(IsDetailedMode());

    titleLabel->SetText(Localization::GetString("lbl_find_friends"));
    const auto arrange = [this](PlayersListContainer& container, ContactsBlock own) {
        if (activeBlock == own) titleLabel->SetText(container.HeaderText());
        activeBlock == own ? container.MakeFullScreen() : container.MakeFoldedView();
        // In the detailed mode this hides the block that is not active. In the general mode it can
        // only hide the contacts, as long as reading them is not allowed.
        if (!Shows(own)) container.Hide();
    };
    arrange(*contacts, MyContacts);
    arrange(*players, OtherZeltoPlayers);
    ShowFindBanner();
    allScroll->SetVerticalNormalizedPosition(1);
}

bool PlayersScreen::Shows(ContactsBlock block) const {
    if (IsDetailedMode()) return block == activeBlock;
    return block != MyContacts || UserData::I().userAllowedContactsReading;
}

void PlayersScreen::ShowFindBanner() {
    // Stopped first, so that a load begun for an earlier mode cannot bring the banner back after
    // it is hidden here.
    bannerLoad.Stop();
    findBanner->SetActive(false);
    const WexorPtr competition = BannerCompetition();
    if (!competition || IsDetailedMode() || UserData::I().userAllowedContactsReading) return;

    // The cover can arrive after this function has returned, so the callback owns a copy of the
    // competition. The mutable keyword lets ApplyForm have that copy as non-const.
    const auto show = [copy = *competition](const std::string&, LobbyTileForm& form, const TexturePtr& cover) mutable {
        form.ApplyGraphics(cover);
        form.SetActive(true);
        form.ApplyForm(copy);
    };
    bannerLoad = findBanner->LoadGraphics(*competition, show);
}

Task<> PlayersScreen::LoadFirstPage() {
    players->SetSearchMode(true);
    co_await players->LoadNextPage();
    if (!searchDelayCoroutine.IsRunning()) FilterPlayers(listSearch.IsRunning());
}

void PlayersScreen::OnContactsLoaded(int count) {
    // Set before Shows is asked below, since in the general mode that answers true for the
    // contacts only with this flag.
    UserData::I().userAllowedContactsReading = true;
    UserData::I().Save();

    // The loaded contacts replace the old rows. Without this, a second load would list each
    // contact twice.
    contacts->DeleteAllItems();
    for (int index = 0; index < count; ++index) contacts->AddContact(ZeltoTelephony::I().RequestContact(index));
    if (!Shows(MyContacts)) return;
    contacts->MakeFoldedView();
    // Folding shows the block without a filter, so a text typed while the contacts were loading is
    // applied again.
    contacts->ApplyFilter(filerString);
}

Routine PlayersScreen::DelayedSearch() {
    generalSpinner->SetActive(IsDetailedMode());
    co_await Seconds(kSearchDelaySeconds);
    // The search runs as a task of its own and this routine ends, so a running
    // searchDelayCoroutine means only that the pause is not over.
    listSearch = FilterListsAsync();
}

Task<> PlayersScreen::FilterListsAsync() {
    // A copy, because filerString can change during the wait. If the answer for "an" comes when
    // the field already holds "ann", the texts differ and the rows are left to the later search.
    const std::string wanted = filerString;
    co_await players->TryLoadUser(wanted);
    if (wanted == filerString) FilterPlayers();
}

void PlayersScreen::FilterPlayers(bool isSearchPending) {
    // Filtering goes first because EnabledItemsCount counts the rows that passed it. With 0 rows
    // and a search pending the block goes on waiting; with 1 row, or nothing pending, the waiting
    // ends.
    players->ApplyFilter(filerString);
    // Once the server has answered, no match is the answer, even while the field is still being edited.
    const bool keepsSearching = isSearchPending && players->EnabledItemsCount() == 0;
    players->SetSearchMode(keepsSearching);
    generalSpinner->SetActive(keepsSearching && activeBlock == OtherZeltoPlayers);
}

}  // namespace zelto
