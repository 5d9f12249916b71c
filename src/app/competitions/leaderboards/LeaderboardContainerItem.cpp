/*
 * Switches a card between its tabs: a click plays a sound and then takes the same path as a
 * selection from code, which sets the toggle, shows one tab, scrolls to the top and tells the
 * listeners.
 */
#include "app/competitions/leaderboards/LeaderboardContainerItem.h"

#include "app/competitions/leaderboards/BoardList.h"
#include "content/sound/AudioWrapper.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"

namespace zelto {

void LeaderboardContainerItem::Describe(Fields<LeaderboardContainerItem>& layout) {
    layout.Required("buttonsBackground", &LeaderboardContainerItem::buttonsBackground);
    layout.Required("tabButtons", &LeaderboardContainerItem::tabButtons);
    layout.Required("tabs", &LeaderboardContainerItem::tabs);
    layout.Required("scrollRect", &LeaderboardContainerItem::scrollRect);
    layout.Required("container", &LeaderboardContainerItem::container);
    layout.Required("followersContainer", &LeaderboardContainerItem::followersContainer);
    layout.Handler("OnTabClicked", &LeaderboardContainerItem::OnTabClicked);
}

void LeaderboardContainerItem::SetTabIndex(int index) {
    // The at() call throws std::out_of_range for a bad index, before any tab is hidden or the
    // event is raised.
    tabButtons.at(index)->SetIsOn(true);
    for (int tab = 0; tab < std::ssize(tabs); ++tab) tabs[tab]->SetActive(tab == index);
    // The card has one scroll view, so the position left by one tab must not carry over to the
    // next.
    ResetScroll();
    onTabClickedEvent.Raise(index);
}

void LeaderboardContainerItem::OnTabClicked(int index) {
    AudioWrapper::I().PlaySfx("lead-tab-3");
    SetTabIndex(index);
}

void LeaderboardContainerItem::ResetScroll() {
    scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace zelto
