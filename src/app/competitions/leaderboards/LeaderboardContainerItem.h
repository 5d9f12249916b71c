#pragma once

#include "platform/core/Event.h"
#include "platform/layout/Fields.h"

namespace zelto {

class BoardList;
class ScrollView;
class Toggle;

/// The card of one leaderboard page: a list of all players and a list of followed ones, under two tabs.
class LeaderboardContainerItem final : public Component {
public:
    static constexpr int kAllPlayersTab = 0;
    static constexpr int kFollowedTab = 1;

    static void Describe(Fields<LeaderboardContainerItem>& layout);

    BoardList& Container() const { return *container; }
    BoardList& FollowersContainer() const { return *followersContainer; }

    /// The month's card has the first list only.
    void SetMonth(bool month) { buttonsBackground->SetActive(!month); }
    /// Shows that tab's list from its top.
    void SetTabIndex(int index);
    void Reset() { SetTabIndex(kAllPlayersTab); }
    void OnTabClicked(int index);

    /// With the index of the tab, whenever one is selected.
    Event<int> onTabClickedEvent;

private:
    void ResetScroll();

    Ref<Node> buttonsBackground;
    std::vector<Ref<Toggle>> tabButtons;
    std::vector<Ref<Node>> tabs;
    Ref<ScrollView> scrollRect;
    Ref<BoardList> container, followersContainer;
};

}  // namespace zelto
