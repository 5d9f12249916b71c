/*
 * Controls which rows, banners and buttons a block of players shows, in a folded or a full view.
 * New rows start hidden, and a filter pass decides which appear and counts them; the banners and
 * buttons then follow from that count and three flags for full view, search and filter. Changing
 * the view resets the filter and ends the search mode.
 */
#include "app/accounts/players/PlayersListContainer.h"

#include "app/accounts/players/PlayersScreenItem.h"
#include "foundation/Localization.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

constexpr float kFullBannerHeight = 500;

}  // namespace

void PlayersListContainer::Describe(Fields<PlayersListContainer>& layout) {
    layout.Required("headerLocaleKey", &PlayersListContainer::headerLocaleKey);
    layout.Required("itemTemplate", &PlayersListContainer::itemTemplate);
    layout.Required("header", &PlayersListContainer::header);
    layout.Required("rows", &PlayersListContainer::rows);
    layout.Required("seeMoreButton", &PlayersListContainer::seeMoreButton);
    layout.Optional("loadMoreButton", &PlayersListContainer::loadMoreButton);
    layout.Required("loadingBanner", &PlayersListContainer::loadingBanner);
    layout.Required("emptyResultBanner", &PlayersListContainer::emptyResultBanner);
    layout.Optional("foldedBannerHeight", &PlayersListContainer::foldedBannerHeight);
}

std::string PlayersListContainer::HeaderText() const {
    return Localization::GetString(headerLocaleKey);
}

void PlayersListContainer::SetSearchMode(bool value) {
    searchMode = value;
    rows->SetActive(!searchMode);
    // During a search the rows are hidden, and only a folded block shows the loading banner.
    loadingBanner->SetActive(searchMode && !maximized);
    ShowButtons();
}

void PlayersListContainer::MakeFoldedView() {
    MakeView(false);
}

void PlayersListContainer::MakeFullScreen() {
    MakeView(true);
}

void PlayersListContainer::ApplyFilter(const std::string& filerString) {
    isFiltered = !Strings::IsBlank(filerString);
    enabledItemsCount = 0;
    for (const auto& item : listItems) {
        // A folded block shows the first matches up to the limit and hides the rest. With a limit
        // of N, match N + 1 finds the count already at N and gets no room.
        const bool hasRoom = maximized || enabledItemsCount < MAX_DISPLAY_IN_GENERAL_SCREEN;
        const bool isShown = hasRoom && item->Matches(filerString);
        item->SetActive(isShown);
        enabledItemsCount += isShown;
    }
    ShowButtons();
}

void PlayersListContainer::DeleteAllItems() {
    rows->DestroyChildren();
    listItems.clear();
    enabledItemsCount = 0;
    // The count is zero by now, so the empty banner appears unless a search is on.
    ShowButtons();
}

PlayersScreenItem& PlayersListContainer::AttachItem() {
    // The row is created inactive and stays hidden until a later ApplyFilter, so rows added in a
    // batch do not appear past the limit or against the filter.
    return *listItems.emplace_back(itemTemplate.InstantiateInactive(rows.Get()).GetComponent<PlayersScreenItem>());
}

void PlayersListContainer::ShowButtons() {
    const bool showsAll = !searchMode && !isFiltered;
    // The count is of rows shown, not rows held, so a filter that matches nobody also brings up
    // this banner.
    emptyResultBanner->SetActive(!searchMode && enabledItemsCount == 0);
    seeMoreButton->SetActive(showsAll && !maximized && enabledItemsCount > 0);
    // The button is optional in the layout, so it may be absent here.
    if (loadMoreButton) loadMoreButton->SetActive(showsAll && maximized);
}

void PlayersListContainer::OnEnable() {
    header->SetText(Strings::ToUpper(HeaderText()));
}

void PlayersListContainer::MakeView(bool full) {
    // This must be set before the filter runs, since it lifts the limit on shown rows.
    maximized = full;
    SetActive(true);
    header->SetActive(!full);
    emptyResultBanner->SetHeight(full ? kFullBannerHeight : foldedBannerHeight);
    // The call is virtual, so a derived block can adjust its own parts at each change of view.
    ApplyFilter("");
    // Shows the rows again if a search had hidden them, and sets the buttons for the new view.
    SetSearchMode(false);
}

}  // namespace zelto
